/*
 * Turns a daily rainfall file into four CSV reports of rainy-day counts and rainfall totals by
 * week, month, year and season. readRainFile checks and splits every record into a Day, so the
 * later steps use the dates without checking them again. countPasses then runs passReport over the
 * same days once per Pass, and each run builds a whole report in memory from per-year rows
 * followed by statistics over the years. countFile writes only after all four texts exist, so a
 * fault in reading or in one pass leaves no partial set of reports.
 */
#include "SW/Wetcounter/counting.h"

#include <algorithm>
#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/records.h"
#include "shared/daily_file.h"
#include "shared/season.h"
#include "shared/standard_week.h"

namespace wetcounter {

namespace {

// An empty string gives false, so a date such as "12//2000", whose day part is empty, is refused
// before std::stoi could throw on it.
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Number right-aligned in w characters after its pattern.
std::string field(double v, std::size_t w, std::string_view pattern) {
    return frame::rightField(frame::formatPattern(v, pattern), w);
}

// The fixed texts of one pass and its number of periods, which sizes all the totals in passReport.
// The views point at string literals, so they stay valid after shapeOf returns.
struct PassShape {
    std::string_view title;
    std::vector<std::string_view> heading;     // column heading line(s)
    std::string_view statHead1, statHead2;
    int periods;
};

// The Seasonal case leaves the switch and takes the return at the end, so a value is returned
// after the switch as well. The spacing inside the headings lines up with the field widths used in
// blockRows and passReport; change them together.
PassShape shapeOf(Pass pass) {
    switch (pass) {
    case Pass::Weekly:
        return {"Weekly wetcounter", {"Year,week,Wetcounter,Rainfall"},
                "    ,Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter",
                "Week,    Mean,      SD,      CV,      Mean,        SD,        CV", shared::kWeeks};
    case Pass::Monthly:
        return {"Monthly wetcounter", {"Year,Month,Wetcounter,Rainfall"},
                "Month,Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter",
                "     ,    Mean,      SD,      CV,      Mean,        SD,        CV", 12};
    case Pass::Annual:
        return {"Annual wetcounter", {"Year,Wetcounter,Rainfall"},
                "Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter",
                "    Mean,      SD,      CV,      Mean,        SD,        CV", 1};
    case Pass::Seasonal:
        break;
    }
    return {"Seasonal wetcounter",
            {"    ,    Winter,  Winter,   Summmer, Summmer,South West,South West,Norht East,Norht East",
             "Year,Wetcounter,Rainfall,Wetcounter,Rainfall,Wetcounter,  Rainfall,Wetcounter,  Rainfall"},
            "Season              ,Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter",
            "                    ,    Mean,      SD,      CV,      Mean,        SD,        CV",
            shared::kSeasons};
}

// Period (from 1) of a day in a pass.
int periodOf(Pass pass, const Day& d) {
    switch (pass) {
    case Pass::Weekly: return d.week;
    case Pass::Monthly: return d.month;
    case Pass::Annual: return 1;
    case Pass::Seasonal: break;
    }
    // The optional is dereferenced without a test. This relies on the month being 1 to 12, which
    // readRainFile ensures by refusing any date that is no calendar day.
    return *shared::seasonOfMonth(d.month);
}

// The rows of one year block; r and c hold periods 1..P at indices 0..P-1, -99 in both for
// a period the block did not observe.
void blockRows(std::string& out, Pass pass, int year, const std::vector<double>& r,
               const std::vector<double>& c) {
    // The rows put the count before the rainfall, while the statistics lines in passReport put
    // rainfall first; each order follows its own heading.
    const std::string y = field(year, 4, "####");
    switch (pass) {
    case Pass::Weekly:
        for (std::size_t p = 0; p < r.size(); ++p)
            out += y + "," + field(double(p + 1), 4, "####") + "," + field(c[p], 10, "#########0") + "," +
                   field(r[p], 8, "#####0.0") + "\r\n";
        return;
    case Pass::Monthly:
        for (std::size_t p = 0; p < r.size(); ++p)
            out += y + "," + field(double(p + 1), 5, "#####") + "," + field(c[p], 10, "#######0.0") + "," +
                   field(r[p], 8, "#####0.0") + "\r\n";
        return;
    case Pass::Annual:
        out += y + "," + field(c[0], 10, "####0.#0") + "," + field(r[0], 8, "####0.#0") + "\r\n";
        return;
    case Pass::Seasonal:
        // The seasons share one row per year, where weeks and months get a row each. The rainfall
        // cells are 8 wide for the first two seasons and 10 for the last two, as in the second
        // heading line.
        out += y;
        for (std::size_t p = 0; p < r.size(); ++p)
            out += "," + field(c[p], 10, "####0.#0") + "," + field(r[p], p < 2 ? 8 : 10, "####0.#0");
        out += "\r\n";
        return;
    }
}

// The leading cell of a statistics line, with its comma. The annual pass has a single unlabelled
// line, so its lead is empty. The period counts from 1, hence the index period - 1 into the
// labels.
std::string statLead(Pass pass, int period) {
    static constexpr const char* kSeasonLabels[] = {"Winter (Jan-Feb)    ,", "Summer (Mar-May)    ,",
                                                    "South West (Jun-Sep),", "North East (Oct-Dec),"};
    switch (pass) {
    case Pass::Weekly: return field(period, 4, "####") + ",";
    case Pass::Monthly: return field(period, 5, "#####") + ",";
    case Pass::Annual: return "";
    case Pass::Seasonal: break;
    }
    return kSeasonLabels[period - 1];
}

std::string passReport(const RainFile& file, Pass pass) {
    const PassShape shape = shapeOf(pass);
    const std::size_t P = static_cast<std::size_t>(shape.periods);
    std::string out;
    out += "\r\n";
    out += shape.title;
    out += "\r\n\r\n" + file.station + "\r\n";
    for (std::string_view h : shape.heading) {
        out += h;
        out += "\r\n";
    }

    // r and c hold the rainfall and rainy days of the block being read. sr and sc add up those
    // block totals, and qr and qc their squares, so no block has to be kept for the statistics.
    std::vector<double> r(P, 0.0), c(P, 0.0), sr(P, 0.0), qr(P, 0.0), sc(P, 0.0), qc(P, 0.0);
    // seen: the current block holds an observed day of the period; n: the blocks that did.
    std::vector<bool> seen(P, false);
    std::vector<int> n(P, 0);
    int firstYear = 0, lastYear = 0;
    // Closes a year block, in an order that matters: gaps are marked first so the row shows them,
    // the sums then take only the periods seen, and the reset comes last so that neither a total
    // nor a -99 leaks into the next block. Blocks of 10 and 20 mm leave sr = 30, qr = 500 and n =
    // 2.
    auto endBlock = [&](int year) {
        // A period without an observed day is a gap of the record, not a dry spell: it shows
        // -99 and stays out of the statistics.
        for (std::size_t p = 0; p < P; ++p)
            if (!seen[p]) r[p] = c[p] = shared::kMissing;
        blockRows(out, pass, year, r, c);
        for (std::size_t p = 0; p < P; ++p) {
            if (seen[p]) {
                sr[p] += r[p];
                qr[p] += r[p] * r[p];
                sc[p] += c[p];
                qc[p] += c[p] * c[p];
                ++n[p];
            }
            r[p] = c[p] = 0.0;
            seen[p] = false;
        }
    };
    const std::string* current = nullptr;
    int currentYear = 0;
    for (const Day& d : file.days) {
        lastYear = d.year;
        if (firstYear == 0) firstYear = d.year;
        // A block is a run of records with the same year text, not a calendar year: records of
        // 2001, 2002, 2001 give three blocks, and the statistics take n = 3. The pointer refers
        // into file.days, which does not change during the pass.
        if (current && d.yearText != *current) endBlock(currentYear);
        current = &d.yearText;
        currentYear = d.year;
        // A day without a value still opens or continues its year's block and counts for the year
        // span, but leaves its period unseen.
        if (d.rain) {
            const std::size_t p = static_cast<std::size_t>(periodOf(pass, d) - 1);
            r[p] += *d.rain;
            // The limit is inclusive: 2.5 mm counts as a rainy day, 2.4 mm only adds to the
            // rainfall.
            if (*d.rain >= kRainyDay) c[p] += 1.0;
            seen[p] = true;
        }
    }
    // A block is otherwise closed only by the next year's first record, so the last one has to be
    // closed here.
    if (current) endBlock(currentYear);
    // Sums of squares beyond double precision would print as figures that are not there.
    for (std::size_t p = 0; p < P; ++p)
        if (!std::isfinite(qr[p]) || !std::isfinite(sr[p]))
            throw frame::FileFault(file.name, 0, "the rainfall values are too large to be summed");

    out += "\r\n";
    out += shape.statHead1;
    out += "\r\n";
    out += shape.statHead2;
    out += "\r\n";
    for (std::size_t p = 0; p < P; ++p) {
        const Stats rain = periodStats(sr[p], qr[p], n[p]);
        const Stats days = periodStats(sc[p], qc[p], n[p]);
        out += statLead(pass, int(p + 1)) + field(rain.mean, 8, "####0.#0") + "," + field(rain.sd, 8, "####0.#0") +
               "," + field(rain.cv, 8, "####0.#0") + "," + field(days.mean, 10, "####0.#0") + "," +
               field(days.sd, 10, "####0.#0") + "," + field(days.cv, 10, "####0.#0") + "\r\n";
    }
    // These are the years of the first and last records in file order, not the smallest and
    // largest: 2001, 2002, 2001 prints 2001-2001.
    out += "\r\nData base :" + std::to_string(firstYear) + "-" + std::to_string(lastYear) + "\r\n";
    return out;
}

}  // namespace

std::string stationText(std::string_view line1) {
    const auto comma = line1.find(',');
    if (comma == std::string_view::npos || comma == 0) return std::string(line1);
    return std::string(line1.substr(0, comma));
}

RainFile readRainFile(const std::string& path) {
    frame::RecordReader in = frame::RecordReader::open(path);
    RainFile file;
    file.name = path;
    if (in.atEnd()) in.fail("no station line");
    file.station = stationText(in.line());
    if (in.atEnd()) in.fail("no header line");
    in.line();
    while (!in.atEnd()) {
        const auto& f = in.record(2);
        const std::string date = frame::trim(f[0]);
        const std::string_view value = f[1];
        Day d;
        // month/day/year: the year is the last four characters, behind a "/".
        const auto slash = date.find('/');
        // The length test comes first because the others subtract 5 from the size, which would
        // wrap round for a shorter text. For "2/29/2000" the size is 9, so the second slash must
        // be at index 4, and the first, at 1, must lie before it.
        if (date.size() < 8 || date[date.size() - 5] != '/' || slash == std::string::npos ||
            slash >= date.size() - 5)
            in.fail("date \"" + date + "\" is not month/day/year");
        const std::string_view text(date);
        const std::string_view m = text.substr(0, slash);
        // Takes what stands between the two slashes: in "2/29/2000" that is 9 - 5 - 1 - 1 = 2
        // characters, "29". A further slash would end up in this part and fail the digit test
        // below.
        const std::string_view dd = text.substr(slash + 1, date.size() - 5 - slash - 1);
        d.yearText = date.substr(date.size() - 4);
        if (!allDigits(m) || !allDigits(dd) || !allDigits(d.yearText) || m.size() > 2 || dd.size() > 2)
            in.fail("date \"" + date + "\" is not month/day/year with a four-digit year");
        // std::stoi cannot overflow here, as the checks above leave at most two digits for month
        // and day and four for the year.
        d.month = std::stoi(std::string(m));
        d.day = std::stoi(std::string(dd));
        d.year = std::stoi(d.yearText);
        // The week table holds 29 February for every year; the date must still be a day of
        // its own year.
        const auto week = shared::standardWeek(d.month, d.day);
        if (!week || !frame::isCalendarDay(d.month, d.day, d.year))
            in.fail("date \"" + date + "\" is no calendar day");
        d.week = *week;
        if (!value.empty()) {
            double v = 0;
            if (!frame::parseNumber(value, v))
                in.fail("value \"" + std::string(value) + "\" is not a number");
            // The marker leaves rain empty but the day is still stored, so a year holding nothing
            // but -99 keeps its row in the reports.
            if (!shared::isMissing(v)) d.rain = v;
        }
        file.days.push_back(std::move(d));
    }
    // With at least one day guaranteed, passReport has a block to close and real years for its
    // last line.
    if (file.days.empty()) throw frame::FileFault(path, 0, "no records after the two header lines");
    return file;
}

Stats periodStats(double s, double q, int n) {
    Stats st;
    if (n < 1) return st;
    st.mean = s / n;
    // Rounding can bring the difference slightly below 0, and the square root of that would be
    // NaN. For s = 30, q = 500, n = 2 it is 500 - 450 = 50, so the SD is 7.07 and the CV 100 *
    // 7.07 / 15 = 47.14.
    if (n > 1) st.sd = std::sqrt(std::max(q - s * s / n, 0.0) / (n - 1));
    st.cv = st.mean != 0 ? 100.0 * st.sd / st.mean : 0.0;
    return st;
}

// Returns the list's own spelling, as a view of a literal that outlives boxText. The text is not
// trimmed, so "Annual " with a trailing space matches nothing.
std::optional<std::string_view> periodItem(std::string_view boxText) {
    static constexpr std::string_view kItems[] = {"Annual", "Monthly", "Seasonal", "Weekly"};
    for (std::string_view item : kItems)
        if (frame::upper(boxText) == frame::upper(item)) return item;
    return std::nullopt;
}

Reports countPasses(const RainFile& file) {
    return {passReport(file, Pass::Weekly), passReport(file, Pass::Monthly), passReport(file, Pass::Annual),
            passReport(file, Pass::Seasonal)};
}

std::string reportBase(const std::string& outputFolder, const std::string& inputPath) {
    const std::string name = frame::fs::fileName(inputPath);
    // The folder is joined as it stands, so it must end with its separator. Four characters go
    // whatever they are: "s1.csv" gives "s1", "rain.data" gives "rain.", and a name shorter than
    // four leaves just the folder.
    return outputFolder + name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
}

std::string reportPath(const std::string& outputFolder, const std::string& inputPath, std::string_view period) {
    return reportBase(outputFolder, inputPath) + " " + std::string(period) + " wetcounter.csv";
}

void countFile(const std::string& inputPath, const std::string& outputFolder) {
    const Reports reports = countPasses(readRainFile(inputPath));
    // The four reports are written all or none.
    frame::fs::writeReports({{reportPath(outputFolder, inputPath, "Weekly"), reports.weekly},
                             {reportPath(outputFolder, inputPath, "Monthly"), reports.monthly},
                             {reportPath(outputFolder, inputPath, "Annual"), reports.annual},
                             {reportPath(outputFolder, inputPath, "Seasonal"), reports.seasonal}},
                            {inputPath});
}

}  // namespace wetcounter
