#include "SW/rainshortfall/deficit.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "frame/text/single_value.h"
#include "shared/daily_file.h"
#include "shared/single_variable_file.h"

namespace rainshortfall {

namespace {

struct YearSlot {
    int year = 0;
    float total = 0;         // mm, single precision as the totals are kept
    bool observed = false;   // the year holds a value that is not missing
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
    int slotsOpen = 0;
    float grand = 0;
    std::string key;
    // The grand total takes a year's total when the year closes; a sum beyond single
    // precision stops the run rather than turning infinite.
    auto closeYear = [&](long line) {
        if (slotsOpen == 0) return;
        const double sum = static_cast<double>(grand) + static_cast<double>(slots[slotsOpen].total);
        if (!(std::fabs(sum) <= FLT_MAX))
            throw frame::FileFault(name, line, "the rainfall of all years is too large to be summed");
        grand = static_cast<float>(sum);
    };
    while (in.next()) {
        if (!frame::parseDate(in.dateText()))
            in.fail("the date \"" + std::string(in.dateText()) +
                    "\" is not a calendar date written month/day/four-digit year");
        const std::string year = lastFour(in.dateText());
        if (key.empty() || year != key) {
            closeYear(in.lineNumber());
            if (slotsOpen == kMaxYears)
                in.fail("more than " + std::to_string(kMaxYears) + " years in one file (year " + year + ")");
            key = year;
            ++slotsOpen;
            slots[slotsOpen] = {static_cast<int>(frame::valueOf(key)), 0.0f, false};
        }
        if (in.field(1) == kMissingText) continue;
        const double value = in.value(1);
        if (shared::isMissing(value)) continue;
        // A value single precision cannot hold stops the run. The value as read is added to
        // the single-precision total, rounded once per day: rounding each value to single
        // first would drift the totals and the deviations.
        (void)frame::toSingle(value, in.field(1), name, in.lineNumber());
        YearSlot& slot = slots[slotsOpen];
        const double total = static_cast<double>(slot.total) + value;
        if (!(std::fabs(total) <= FLT_MAX)) in.fail("the year's rainfall total is too large to be summed");
        slot.total = static_cast<float>(total);
        slot.observed = true;
    }
    closeYear(in.lineNumber());
    // Only years with an observed value count: a year of nothing but missing values is
    // listed as NO DATA and left out of n, the mean, the classes and the Total.
    int n = 0;
    for (int i = 1; i <= slotsOpen; ++i) n += slots[i].observed ? 1 : 0;
    if (n == 0) throw frame::FileFault(name, 0, "the file holds no observed rainfall value: no year can be rated");
    // Years that sum to 0 have no mean to compare with: every deviation is then taken as 0
    // rather than a division by zero.
    const float mean = grand / static_cast<float>(n);

    std::array<int, 3> counts{};
    for (int i = 1; i <= slotsOpen; ++i) {
        const YearSlot& s = slots[i];
        std::string row = kBlanks5 + frame::rightField(std::to_string(i), 5) + ". " + r(static_cast<float>(s.year), "####", 4);
        if (s.observed && s.total > 0) {
            // Worked in double and rounded once to single: 100 x (T - mean) may pass the
            // largest single value although the deviation itself is small.
            const float d = mean != 0 ? static_cast<float>(100.0 * (static_cast<double>(s.total) - mean) / mean)
                                      : 0.0f;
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
    auto share = [&](int c) { return 100.0 * c / n; };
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
