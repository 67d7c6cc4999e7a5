/*
 * Turns the text of a daily rainfall file into a drought report. One pass over the records sums
 * each year into a slot and the finished years into a grand total. Only then is the mean known, so
 * a second loop over the slots works out the deviations, rates them with classOf and counts the
 * classes for the summary. writeDroughtReport wraps this with the reading of the input and the
 * writing of the report.
 */
#include "SW/rainshortfall/deficit.h"

#include <array>
#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_text.h"
#include "frame/text/print_line.h"
#include "shared/daily_file.h"
#include "shared/single_variable_file.h"

namespace rainshortfall {

namespace {

struct YearSlot {
    int year = 0;
    float total = 0;   // mm, single precision as the totals are kept
};

std::string r(float v, std::string_view pattern, std::size_t w) {
    return frame::rightField(frame::formatPattern(v, pattern), w);
}
std::string r(double v, std::string_view pattern, std::size_t w) {
    return frame::rightField(frame::formatPattern(v, pattern), w);
}

// The year is the tail of the date text: 1/2/1998 gives 1998. Shorter text comes back whole, since
// size() - 4 would wrap round and make substr throw.
std::string lastFour(std::string_view s) { return std::string(s.size() > 4 ? s.substr(s.size() - 4) : s); }

const std::string kBlanks5(5, ' ');
const std::string kBlanks10(10, ' ');
const std::string kRule = kBlanks5 + std::string(43, '=');

}  // namespace

DroughtClass classOf(float d) {
    if (d >= 0) return DroughtClass::None;
    // Half up on the size of the deficit: 25.4 gives floor(25.9) = 25, No Drought; 25.5 gives 26,
    // Moderate; 50.5 gives 51, Severe.
    const float m = std::floor(std::fabs(d) + 0.5f);
    if (m <= 25) return DroughtClass::None;
    if (m <= 50) return DroughtClass::Moderate;
    return DroughtClass::Severe;
}

std::string_view classText(DroughtClass c) {
    switch (c) {
        case DroughtClass::None: return "No Drought";
        case DroughtClass::Moderate: return "Moderate";
        case DroughtClass::Severe: return "Severe";
    }
    return {};
}

std::string reportPath(const std::string& outputFolder, const std::string& input) {
    const std::string name = frame::fs::fileName(frame::trim(input));
    if (name.size() < 4)
        throw frame::FileFault(input, 0, "the file name is too short to name a report (fewer than four characters)");
    // outputFolder must end with its separator, as none is put between: /r/output/ and rf.csv give
    // /r/output/rf.txt.
    return outputFolder + name.substr(0, name.size() - 4) + ".txt";
}

std::string droughtReport(std::string content, const std::string& name) {
    shared::SingleVariableReader in(std::move(content), name);
    in.heading(1);   // line 2 must be two fields; its texts are not used
    const std::string station = shared::stationWithoutCommas(in.station());

    frame::TextOut out;
    out.line("");
    out.line(kBlanks5 + "             rainshortfall");
    out.line("");
    out.line(kBlanks5 + " Station : " + station);
    out.line(kRule);
    out.line(kBlanks5 + "   Sn. Year  Annual Deviation   Drought");
    out.line(kBlanks5 + "             RF(mm) (%)         Condition");
    out.line(kRule);

    std::array<YearSlot, kMaxYears + 1> slots{};   // 1-based
    int n = 0;
    float grand = 0;
    std::string key;
    while (in.next()) {
        const std::string year = lastFour(in.dateText());
        // A slot opens whenever the year differs from the record before, not once per distinct
        // year: 2000, 2001, 2000 fills three.
        if (key.empty() || year != key) {
            if (n > 0) grand += slots[n].total;
            // Tested before n grows, so the highest index used is 200, the last of the 201
            // elements.
            if (n == kMaxYears)
                in.fail("more than " + std::to_string(kMaxYears) + " years in one file (year " + year + ")");
            key = year;
            ++n;
            slots[n] = {static_cast<int>(frame::valueOf(key)), 0.0f};
        }
        // Compared as text, so -99.9 is skipped while -99 is added as a value. The slot is already
        // open, so a year of missing days still counts in n.
        if (in.field(1) == kMissingText) continue;
        // The value as read is added to the single-precision total, rounded once per day:
        // rounding each value to single first would drift the totals and the deviations.
        slots[n].total = static_cast<float>(static_cast<double>(slots[n].total) + in.value(1));
    }
    // The loop adds a year only when the next one begins, which leaves the last year for here.
    if (n > 0) grand += slots[n].total;
    // An input without years, or whose years sum to 0, has no mean to compare with: every
    // deviation is then taken as 0 rather than a division by zero.
    const float mean = n > 0 ? grand / static_cast<float>(n) : 0.0f;

    // Indexed by the value of DroughtClass, so the order None, Moderate, Severe must match the
    // three summary rows below.
    std::array<int, 3> counts{};
    for (int i = 1; i <= n; ++i) {
        const YearSlot& s = slots[i];
        std::string row = kBlanks5 + frame::rightField(std::to_string(i), 5) + ". " + r(static_cast<float>(s.year), "####", 4);
        if (s.total > 0) {
            // With a mean of 820.15, a total of 612.4 gives 100 * -207.75 / 820.15 = -25.33.
            const float d = mean != 0 ? 100.0f * (s.total - mean) / mean : 0.0f;
            const DroughtClass c = classOf(d);
            ++counts[static_cast<int>(c)];
            row += r(s.total, "####0.#0", 8) + r(d, "###0.###0", 10) + "   " + std::string(classText(c));
        } else {
            row += "  ---  NO DATA  ---";
        }
        out.line(row);
    }
    out.line(kRule);
    out.line("");
    // Shares are of all n years, NO DATA ones included, so they can add up to less than 100: two
    // classed years of three give 67 %.
    auto share = [&](int c) { return n > 0 ? 100.0 * c / n : 0.0; };
    out.line(std::string(15, ' ') + "Drought Information");
    out.line(kBlanks10 + "------------------------------");
    out.line(kBlanks10 + "Drought        No. of  Drought");
    out.line(kBlanks10 + "Condition       years");
    out.line(kBlanks10 + "------------------------------");
    out.line(kBlanks10 + "No Drought       " + r(static_cast<double>(counts[0]), "####", 4) + r(share(counts[0]), "###0", 4) + "%");
    out.line(kBlanks10 + "Moderate Drought " + r(static_cast<double>(counts[1]), "###0", 4) + r(share(counts[1]), "###0", 4) + "%");
    out.line(kBlanks10 + "Severe Drought   " + r(static_cast<double>(counts[2]), "###0", 4) + r(share(counts[2]), "###0", 4) + "%");
    out.line(kBlanks10 + "                 ----");
    out.line(std::string(19, ' ') + "Total   " + r(static_cast<double>(n), "###0", 4));
    out.line(kBlanks10 + "-----------------------------");
    out.line("");
    out.line(kBlanks10 + "       Drought Criteria");
    out.line(kBlanks10 + " -------------------------------");
    out.line(kBlanks10 + " Deviation (%)  Drought type");
    out.line(kBlanks10 + " -------------------------------");
    out.line(kBlanks10 + " -25 and above  No Drought");
    out.line(kBlanks10 + " -26 to -50     Moderate Drought");
    out.line(kBlanks10 + " Less than -50  Severe Drought");
    out.line(kBlanks10 + " -------------------------------");
    return out.take();
}

std::string writeDroughtReport(const std::string& input, const std::string& outputFolder) {
    const std::string report = reportPath(outputFolder, input);
    // The whole report is composed before writeReport is entered, so a fault in the input leaves
    // no report behind. The input's path goes along to keep it from being overwritten.
    frame::fs::writeReport(report, droughtReport(frame::fs::readText(input), input), {input});
    return report;
}

}  // namespace rainshortfall
