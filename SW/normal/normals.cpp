#include "SW/normal/normals.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "frame/text/single_value.h"
#include "shared/daily_file.h"
#include "shared/normals_file.h"
#include "shared/season.h"
#include "shared/standard_week.h"

namespace normal {

namespace {

constexpr const char* kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* kSeasonLabels[4] = {"Winter (Jan-Feb)", "Summer (Mar-May)",
                                          "Southwest (Jun-Sep)", "Northeast (Oct-Dec)"};
constexpr int kLeapDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The normal of a day or period that rests on no observed value.
constexpr float kGap = static_cast<float>(shared::kMissing);

// The match is case-sensitive and may fall anywhere in the name, so callers pass names already
// upper-cased.
bool contains(const std::string& name, const char* key) { return name.find(key) != std::string::npos; }

// How one value column is computed and printed. Rounding and print pattern are decided separately:
// a column named RH is rounded to whole numbers but printed as 66.0, while RH1 is printed as 66.
struct Variable {
    std::string name;
    bool whole = false;          // normals brought to whole numbers
    bool total = false;          // period normal is the mean total per year
    // Points at a string literal, so it stays valid when the Variable is moved or copied.
    std::string_view pattern;
};

// The header of a daily data file: names with every blank removed, upper-cased.
std::vector<Variable> variablesOf(const shared::DailyReader& in) {
    if (in.valueColumns() > shared::kMaxValueColumns)
        throw frame::FileFault(in.name(), 2, "the header names " + std::to_string(in.valueColumns()) +
                                                 " value columns; at most 8 can be used");
    std::vector<Variable> vars;
    // Heading 0 is the date column, so the value columns start at 1 while the resulting list
    // starts at 0.
    for (int j = 1; j <= in.valueColumns(); ++j) {
        Variable v;
        for (char c : in.headings()[j])
            if (c != ' ') v.name += c;
        v.name = frame::upper(v.name);
        v.whole = contains(v.name, "RH");
        // A key inside a longer word counts too: SURFACE contains RF and is treated as a total.
        v.total = contains(v.name, "RF") || contains(v.name, "EVP") || contains(v.name, "PET");
        // rfind with start position 0 is a prefix test, narrower than the search for RH above.
        bool wholePattern = v.name.rfind("RH1", 0) == 0 || v.name.rfind("RH2", 0) == 0;
        v.pattern = wholePattern ? "#######0" : "#######0.0";
        vars.push_back(std::move(v));
    }
    return vars;
}

// The records, read once and held for the passes: each record's calendar day and its
// value of every column as single precision (the missing-value marker included).
struct Held {
    struct Day {
        int month = 0, day = 0;
        int year = 0;   // the index of the record's year among the distinct years, 0..
    };
    std::vector<Day> days;
    std::vector<float> values;   // n per record, in record order
    Years years;
    int distinctYears = 0;
};

Held readRecords(shared::DailyReader& in, int n) {
    Held held;
    std::map<int, int> yearIndex;
    while (in.next()) {
        const shared::DateParts d = in.date();
        held.years.see(d.year);
        const int index = yearIndex.emplace(d.year, static_cast<int>(yearIndex.size())).first->second;
        held.days.push_back({d.month, d.day, index});
        for (int j = 1; j <= n; ++j)
            held.values.push_back(frame::toSingle(in.value(j), in.field(j), in.name(), in.lineNumber()));
    }
    if (held.days.empty()) frame::noDailyRecords(in.name());
    held.distinctYears = static_cast<int>(yearIndex.size());
    return held;
}

// Every value of the held records that is not the missing-value marker goes to
// `take(variable index 0.., record index, value)`.
template <class Take>
void eachValue(const Held& held, int n, Take take) {
    const float missing = static_cast<float>(shared::kMissing);
    const float* v = held.values.data();
    for (std::size_t r = 0; r < held.days.size(); ++r, v += n)
        for (int j = 0; j < n; ++j)
            if (v[j] != missing) take(j, r, v[j]);
}

}  // namespace

// Counts a year when it exceeds the largest seen so far: 1990, 1990, 1991, 1993 gives 3. After
// 2000, the year 1999 changes neither count nor first. A largest of 0 means that no year has been
// seen yet.
void Years::see(int year) {
    if (largest == 0) {
        largest = year;
        count = 1;
        first = year;
    }
    if (year > largest) {
        ++count;
        largest = year;
    }
}

NormalsPaths normalsPaths(const std::string& outputFolder, const std::string& input) {
    std::string name = frame::fs::fileName(input);
    // Four characters are dropped without looking for a dot, and a name shorter than four leaves
    // an empty base. The folder is joined as it stands, so it must end with its separator.
    std::string base = outputFolder + name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
    return {base + "_Daily.csv", base + "_week.csv", base + "_Month.csv", base + "_season.csv"};
}

float cutDown(float mean, bool whole) {
    // The mean's decimal form at seven significant digits, as the suite writes it (halves
    // away from zero): its digits as a whole number and a power of ten.
    const std::string text = frame::digits(mean);      // "-.25", "12.5", "1.5E+20"
    const bool negative = !text.empty() && text.front() == '-';
    long long mantissa = 0;
    int after = 0;                                     // digits after the point
    bool point = false;
    std::size_t i = negative ? 1 : 0;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        mantissa = mantissa * 10 + (text[i] - '0');
        if (point) ++after;
    }
    const int exponent = (i < text.size() ? std::atoi(text.c_str() + i + 1) : 0) - after;   // value = mantissa * 10^exponent
    // floor(value * 10^places) in exact decimal arithmetic.
    int places = whole ? 0 : 1;
    int shift = exponent + places;
    long long scaled;
    if (shift >= 0) {
        // Already whole at the cut's place; beyond 10^11 the digits would not fit a long long.
        if (shift > 11) return mean;
        scaled = mantissa;
        for (int i = 0; i < shift; ++i) scaled *= 10;
    } else {
        long long div = 1;
        for (int i = 0; i < -shift && div <= mantissa; ++i) div *= 10;
        bool exact = mantissa % div == 0;
        scaled = mantissa / div;
        if (-shift > 18 || div > mantissa) exact = mantissa == 0;
        if (negative && !exact) ++scaled;                     // toward minus infinity
    }
    double result = static_cast<double>(negative ? -scaled : scaled);
    return static_cast<float>(whole ? result : result / 10.0);
}

float roundHalfUp(float normal, bool whole) {
    if (whole) return static_cast<float>(std::floor(normal + 0.5f));
    // The product is deliberately held as a float: 0.35f lies just below 0.35, but its tenfold
    // rounds to 3.5 and gives 0.4. In double it would stay below the half and give 0.3.
    float tenfold = normal * 10.0f;
    return static_cast<float>(std::floor(tenfold + 0.5f) / 10.0);
}

NormalsFiles computeNormals(std::string content, const std::string& name) {
    shared::DailyReader in(std::move(content), name);
    const std::vector<Variable> vars = variablesOf(in);
    const int n = static_cast<int>(vars.size());
    const std::string station = shared::stationBeforeLaterComma(in.station());
    std::vector<std::string> names;
    std::vector<std::string_view> patterns;
    for (const auto& v : vars) {
        names.push_back(v.name);
        patterns.push_back(v.pattern);
    }
    const Held held = readRecords(in, n);
    const Years& years = held.years;
    NormalsFiles files;

    // Daily pass: means by calendar day, cut down.
    {
        struct Cell { float sum = 0, count = 0; };
        std::vector<Cell> cells(static_cast<std::size_t>(n) * 12 * 31);
        auto at = [&](int v, int m, int d) -> Cell& { return cells[(v * 12 + (m - 1)) * 31 + (d - 1)]; };
        eachValue(held, n, [&](int v, std::size_t r, float x) {
            Cell& c = at(v, held.days[r].month, held.days[r].day);
            c.sum += x;
            c.count += 1.0f;
        });
        frame::TextOut out;
        out.reserve(station.size() + 64 + static_cast<std::size_t>(n + 2) * 12 * 366);
        out.line(station);
        out.text("Month,Date");
        for (const auto& nm : names) out.text(",").text(nm);
        out.endLine();
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= kLeapDays[m - 1]; ++d) {
                out.text(kMonths[m - 1]).text(",").text(std::to_string(d));
                for (int v = 0; v < n; ++v) {
                    const Cell& c = at(v, m, d);
                    // A calendar day without an observed value has no normal: -99.
                    float normal = c.count > 0 ? cutDown(c.sum / c.count, vars[v].whole) : kGap;
                    out.text(',').pattern(normal, vars[v].pattern);
                }
                out.endLine();
            }
        files.daily = out.take();
    }

    // Period passes: weekly, monthly, seasonal, each over the held records in their order.
    // A total column's normal is its sum over the years that observed the period (at least
    // one value in it), divided by the number of those years.
    auto periodPass = [&](int periods, auto periodOf, std::string heading,
                          std::vector<std::string> labels, std::string_view dbLabel) {
        struct Cell { float sum = 0; int count = 0; int years = 0; };
        std::vector<Cell> cells(static_cast<std::size_t>(periods) * n);
        // Whether a cell has counted a year yet: one flag per cell and distinct year.
        std::vector<char> yearSeen(cells.size() * static_cast<std::size_t>(held.distinctYears));
        std::vector<int> period(held.days.size());
        for (std::size_t r = 0; r < held.days.size(); ++r) period[r] = periodOf(held.days[r].month, held.days[r].day);
        eachValue(held, n, [&](int v, std::size_t r, float x) {
            const std::size_t cell = static_cast<std::size_t>((period[r] - 1) * n + v);
            Cell& c = cells[cell];
            c.sum += x;
            c.count += 1;
            char& seen = yearSeen[cell * static_cast<std::size_t>(held.distinctYears) +
                                  static_cast<std::size_t>(held.days[r].year)];
            if (!seen) {
                seen = 1;
                ++c.years;
            }
        });
        shared::PeriodNormals t;
        t.station = station;
        t.periodHeading = std::move(heading);
        t.names = names;
        t.patterns = patterns;
        t.labels = std::move(labels);
        t.dataBaseLabel = dbLabel;
        t.firstYear = years.first;
        t.lastYear = years.largest;
        for (int p = 0; p < periods; ++p) {
            std::vector<float> row;
            for (int v = 0; v < n; ++v) {
                const Cell& c = cells[p * n + v];
                // A period without an observed value has no normal: -99.
                if (c.count == 0) {
                    row.push_back(kGap);
                    continue;
                }
                float normal = vars[v].total ? c.sum / static_cast<float>(c.years)
                                             : c.sum / static_cast<float>(c.count);
                row.push_back(roundHalfUp(normal, vars[v].whole));
            }
            t.values.push_back(std::move(row));
        }
        return shared::periodNormalsText(t);
    };
    auto numbers = [](int count) {
        std::vector<std::string> labels;
        for (int i = 1; i <= count; ++i) labels.push_back(std::to_string(i));
        return labels;
    };
    files.week = periodPass(shared::kWeeks, [](int m, int d) { return *shared::standardWeek(m, d); },
                            "Week", numbers(shared::kWeeks), "data base : ");
    files.month = periodPass(12, [](int m, int) { return m; }, "Month", numbers(12), "data base : ");
    files.season = periodPass(shared::kSeasons, [](int m, int) { return *shared::seasonOfMonth(m); },
                              "Season", std::vector<std::string>(std::begin(kSeasonLabels), std::end(kSeasonLabels)),
                              "Data base : ");
    return files;
}

void normalsOfFile(const std::string& input, const std::string& outputFolder) {
    NormalsFiles files = computeNormals(frame::fs::readText(input), input);
    NormalsPaths paths = normalsPaths(outputFolder, input);
    const std::vector<std::string> inputs = {input};
    // Refuse before anything is written, so that no file of the run is half done.
    for (const std::string* p : {&paths.daily, &paths.week, &paths.month, &paths.season})
        if (frame::fs::sameFile(*p, input))
            throw frame::FileFault(*p, 0, "this normals file would replace its own input; move the input out of the output folder");
    // The four files are written all or none.
    frame::fs::writeReports({{paths.daily, files.daily},
                             {paths.week, files.week},
                             {paths.month, files.month},
                             {paths.season, files.season}},
                            inputs);
}

}  // namespace normal
