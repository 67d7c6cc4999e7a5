/*
 * Prepares a run from the typed choices and does the counting behind the weekly probabilities.
 * prepareRun() checks the choices and loads the rain table; countTransitions() then takes that
 * table with one limit and one week, and markov() turns its counts into probabilities. The
 * precision chosen at loading travels in the table, so the later comparisons follow it. Unfit
 * choices end in BeyondTable, faults in the file in FileFault.
 */
#include "shared/transition_core.h"

#include <cfloat>
#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/records.h"
#include "frame/text/single_value.h"
#include "shared/daily_file.h"

namespace shared::transition {

namespace {

std::string withoutCommas(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ',') out += c;
    return out;
}

double yearOf(std::string_view field, bool roundYear) {
    std::string t = frame::trim(field);
    std::string_view last = t;
    if (last.size() > 4) last = last.substr(last.size() - 4);
    double y = frame::valueOf(last);
    return roundYear ? std::round(y) : y;
}

// A value in single precision. The rain of a single-precision table was checked when read
// and the limits when the run was prepared; a value beyond the range still compares as the
// infinity of its sign rather than through an undefined conversion.
float asSingle(double v) {
    if (v > FLT_MAX) return INFINITY;
    if (v < -FLT_MAX) return -INFINITY;
    return static_cast<float>(v);
}

}  // namespace

// A value gets its week from its place among the chosen records alone; the second field is not
// read. The chosen records must therefore run in week order, 52 to a year.
RainTable loadYearRange(std::string content, const std::string& name, double sy, double ey,
                        Precision precision, bool roundYear) {
    frame::RecordReader reader(std::move(content), name);
    RainTable table;
    table.precision = precision;
    table.station = withoutCommas(reader.line());
    reader.line();   // header line
    std::array<double, kWeeks> block{};
    int filled = 0;
    while (!reader.atEnd()) {
        const auto& f = reader.record(3);
        double year = yearOf(f[0], roundYear);
        // Skipped before the value is parsed, so a bad value outside the chosen years does not
        // stop the run.
        if (year < sy || year > ey) continue;
        double v = 0;
        if (!frame::parseNumber(f[2], v))
            reader.fail("the weekly value \"" + std::string(f[2]) + "\" is not a number");
        if (precision == Precision::Single) v = frame::toSingle(v, f[2], name, reader.lineNumber());
        block[static_cast<std::size_t>(filled++)] = v;
        if (filled == kWeeks) {
            // Tested when a block is complete: 200 blocks fit, and the 52nd record of the next one
            // throws.
            if (table.blocks.size() == kMaxBlocks)
                throw BeyondTable("More than " + std::to_string(kMaxBlocks) +
                                  " years in the chosen range ");
            table.blocks.push_back(block);
            filled = 0;
        }
    }
    // 130 chosen records make two blocks and leave 26, the number the message gives.
    if (filled != 0)
        throw frame::FileFault(name, reader.lineNumber(),
                               "the chosen years end with a year of " + std::to_string(filled) +
                                   " weekly records instead of 52");
    return table;
}

RainTable loadYearRange(const std::string& path, double sy, double ey, Precision precision,
                        bool roundYear) {
    return loadYearRange(frame::fs::readText(path), path, sy, ey, precision, roundYear);
}

// loadYearRange() returns an empty table when no record falls in the range, so this check has to
// follow it.
void requireBlocks(const RainTable& rain, const std::string& name) {
    if (rain.n() == 0) throw BeyondTable("No year of the chosen range in " + name + " ");
}

std::vector<std::string> blockYears(std::string content, const std::string& name) {
    frame::RecordReader reader(std::move(content), name);
    reader.line();
    reader.line();
    std::vector<std::string> years;
    while (!reader.atEnd()) {
        for (int k = 1; k <= kWeeks; ++k) {
            // k - 1 is at least 1 here, because the outer loop has already seen a record. A file
            // with head lines alone gives an empty list.
            if (reader.atEnd())
                reader.fail("the last year holds " + std::to_string(k - 1) +
                            " weekly records instead of 52");
            const auto& f = reader.record(3);
            if (k == kWeeks) years.push_back(frame::digits(frame::valueOf(f[0])));
        }
    }
    return years;
}

std::vector<std::string> blockYears(const std::string& path) {
    return blockYears(frame::fs::readText(path), path);
}

std::vector<double> readLimits(std::string_view text) {
    std::vector<double> limits;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        std::string_view field =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        double v = 0;
        if (!frame::parseNumber(field, v))
            throw BeyondTable("Limit \"" + frame::trim(field) + "\" is NOT a number ");
        // The number test comes first, so an eleventh field that is no number is reported as such.
        if (limits.size() == kMaxLimits)
            throw BeyondTable("More than " + std::to_string(kMaxLimits) + " limits ");
        limits.push_back(v);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return limits;
}

// The reversed range is tested first, so the next test needs only the lower bound of sw and the
// upper bound of ew. Fractions are refused because prepareRun() later casts the weeks to int. The
// last message speaks of one week and so fits a `least` of 2.
void checkWeeks(double sw, double ew, int least) {
    // A range without a week (or, for spells, without a second week) would give tables of
    // heads and rules alone.
    if (sw > ew)
        throw BeyondTable("Starting week " + frame::digits(sw) + " is after Ending week " + frame::digits(ew) +
                          ": no week lies between them ");
    if (sw < 1 || ew > kWeeks || sw != std::floor(sw) || ew != std::floor(ew))
        throw BeyondTable("Weeks must lie between 1 and 52 ");
    if (ew - sw + 1 < least)
        throw BeyondTable("Starting week " + frame::digits(sw) + " and Ending week " + frame::digits(ew) +
                          " hold one week: a spell runs over two weeks or more ");
}

bool isWet(double rain, double limit, Precision precision) {
    // The table holds a single 2.3 as about 2.29999995, which is below the double 2.3. Rounding
    // the limit as well makes the difference 0, and a difference of 0 is wet.
    if (precision == Precision::Single) return !(asSingle(rain) - asSingle(limit) < 0.0f);
    return !(rain - limit < 0.0);
}

Counts countTransitions(const RainTable& rain, double limit, int week) {
    Counts c;
    auto add = [&](double prev, double cur) {
        if (isMissing(prev) || isMissing(cur)) return;   // a week not observed is neither wet nor dry
        bool p = isWet(prev, limit, rain.precision), w = isWet(cur, limit, rain.precision);
        (p ? (w ? c.ww : c.wd) : (w ? c.dw : c.dd)) += 1;
    };
    const auto& b = rain.blocks;
    // Neighbouring blocks are taken as successive years: three blocks give two pairs for week 1.
    // Writing k + 1 < size keeps an empty table from wrapping round.
    if (week == 1) {
        for (std::size_t k = 0; k + 1 < b.size(); ++k) add(b[k][kWeeks - 1], b[k + 1][0]);
    } else {
        const auto i = static_cast<std::size_t>(week - 1);
        for (const auto& blk : b) add(blk[i - 1], blk[i]);
    }
    return c;
}

// The letters swap order: Counts names the previous week first, Markov the current one, so pdw
// rests on wd and pwd on dw. With ww 3, wd 1, dw 2, dd 4: pw = 5/10, pww = 3/4, pdw = 1/4, pwd =
// 2/6, pdd = 4/6.
Markov markov(const Counts& c) {
    Markov m;
    const int tw = c.ww + c.wd, td = c.dw + c.dd, total = tw + td;
    if (total == 0) return m;   // no pair: an undefined ratio counts as 0
    m.pw = static_cast<double>(c.ww + c.dw) / total;
    m.pd = 1 - m.pw;
    if (tw > 0) {
        m.pww = static_cast<double>(c.ww) / tw;
        m.pdw = 1 - m.pww;
    }
    if (td > 0) {
        m.pwd = static_cast<double>(c.dw) / td;
        m.pdd = 1 - m.pwd;
    }
    return m;
}

// The typed choices are checked before the file is read, so an unfit week or limit costs no
// loading. A start year after the end year has no check of its own: it selects no record and ends
// in requireBlocks().
RunChoice prepareRun(const std::string& path, std::string_view startWeek, std::string_view endWeek,
                     std::string_view startYear, std::string_view endYear, std::string_view limits,
                     Precision precision, bool roundYear, int leastWeeks) {
    const double swv = frame::valueOf(startWeek), ewv = frame::valueOf(endWeek);
    RunChoice run;
    run.sy = frame::valueOf(startYear);
    run.ey = frame::valueOf(endYear);
    checkWeeks(swv, ewv, leastWeeks);
    run.limits = readLimits(limits);
    if (precision == Precision::Single)
        for (double limit : run.limits)
            if (!(std::fabs(limit) <= FLT_MAX))
                throw BeyondTable("Limit " + frame::digits(limit) + " is too large ");
    run.rain = loadYearRange(path, run.sy, run.ey, precision, roundYear);
    requireBlocks(run.rain, path);
    // The casts lose nothing, since checkWeeks() has let only whole weeks from 1 to 52 through.
    run.sw = static_cast<int>(swv);
    run.ew = static_cast<int>(ewv);
    return run;
}

}  // namespace shared::transition
