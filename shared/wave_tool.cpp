#include "shared/wave_tool.h"

#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "shared/daily_file.h"

namespace wave {

namespace {

// A temperature in whole tenths of a degree. The rules compare their bounds in tenths, so
// an inclusive bound holds for one-decimal data (12.3 - 6 is not 6.3 in binary).
double tenths(double v) { return std::round(v * 10); }

}  // namespace

Input::Input(const std::string& path) : in_(frame::RecordReader::open(path)) {
    if (in_.atEnd()) in_.fail("the station line is missing");
    station_ = in_.line();
    if (in_.atEnd()) in_.fail("the header line is missing");
    code_ = std::string(in_.record(2)[1]);
}

bool Input::next(Record& r) {
    if (in_.atEnd()) return false;
    const auto& f = in_.record(2);
    const auto date = frame::parseDate(f[0]);
    if (!date) in_.fail("the date \"" + std::string(f[0]) + "\" is no month/day/year date");
    if (!frame::parseNumber(f[1], r.value)) in_.fail("the value \"" + std::string(f[1]) + "\" is no number");
    r.date = *date;
    return true;
}

Normals buildNormals(const std::string& path) {
    double sum[13][32] = {};
    int count[13][32] = {};
    Input in(path);
    Record r;
    bool any = false;
    while (in.next(r)) {
        any = true;
        if (r.value > 0) {
            sum[r.date.month][r.date.day] += r.value;
            ++count[r.date.month][r.date.day];
        }
    }
    if (!any) frame::noRecordsAfterHead(path);   // no day to judge, no year to count
    Normals n;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            if (count[m][d] > 0)
                n.cell[m][d] = frame::valueOf(frame::formatPattern(sum[m][d] / count[m][d], "##0.0"));
    return n;
}

Kind kindOf(std::string_view headerCode, Tool tool) {
    const std::string c = frame::upper(headerCode);
    const bool hasMax = c.find("MAXT") != std::string::npos, isMax = c == "MAXT";
    const bool hasMin = c.find("MINT") != std::string::npos, isMin = c == "MINT";
    if (tool == Tool::Heat) return hasMax ? Kind::Heat : isMin ? Kind::Cold : Kind::Neither;
    return isMax ? Kind::Heat : hasMin ? Kind::Cold : Kind::Neither;
}

Kind kindOfFile(const Input& in, Tool tool) {
    const Kind kind = kindOf(in.headerCode(), tool);
    if (kind != Kind::Neither) return kind;
    const std::string takes = tool == Tool::Heat
                                  ? "hotspell takes a code that contains MAXT (daily maxima, such as MAXT(C)) "
                                    "or the code MINT (daily minima)"
                                  : "chillspell takes a code that contains MINT (daily minima, such as MINT(C)) "
                                    "or the code MAXT (daily maxima)";
    throw frame::FileFault(in.name(), 2, "the header code \"" + in.headerCode() +
                                             "\" names neither kind of file: " + takes);
}

int regionThreshold(std::string_view region) {
    if (region == "Plains") return 40;
    if (region == "Hilly Regions") return 30;
    return 0;
}

DayResult classify(double a, double n, Kind kind, int threshold, Tool tool) {
    DayResult r;
    if (shared::isMissing(a)) return r;
    auto wave = [&](const char* label) { r.label = label; r.wave = 1; return r; };
    auto severe = [&](const char* label) { r.label = label; r.severe = 1; return r; };
    const double a10 = tenths(a), n10 = tenths(n), t10 = threshold * 10.0;
    if (kind == Kind::Heat) {
        if (a10 >= t10) return wave("Heat Wave");
        if (n10 <= t10 && a10 >= n10 + 50 && a10 <= n10 + 60) return wave("Heat Wave");
        if (n10 <= t10 && a10 >= n10 + 70) return severe("Severe Heat Wave");
        return r;
    }
    if (kind == Kind::Cold) {
        const bool frost = a10 <= 0 && n10 > 0;
        if (tool == Tool::Heat && frost) return wave("Cold Wave");
        if (n10 >= 100 && a10 >= n10 - 60 && a10 <= n10 - 50) return wave("Cold Wave");
        if (n10 >= 100 && a10 <= n10 - 70) return severe("Severe Cold Wave");
        if (n10 < 100 && a10 >= n10 - 50 && a10 <= n10 - 40) return wave("Cold Wave");
        if (n10 < 100 && a10 <= n10 - 60) return severe("Severe Cold Wave");
        if (tool == Tool::Cold && frost) return wave("Cold Wave");
    }
    return r;
}

std::string report(const std::string& path, int s, int e, int threshold, const Normals& normals, Tool tool) {
    Input in(path);
    frame::TextOut out;
    std::string station = in.station();
    std::erase(station, ',');
    out.line(station);
    out.line("Date,Actual,Normal,Wave");
    const Kind kind = kindOfFile(in, tool);
    // Days of the program's own kind are listed only in the season; the other kind's always.
    const bool seasonOnly = (tool == Tool::Heat) == (kind == Kind::Heat);

    int waveCount[13] = {}, severeCount[13] = {};
    int year = 0, waveTotal = 0, severeTotal = 0;
    bool haveYear = false;
    frame::TextOut table;   // the year sections, gathered while the records are read
    auto section = [&] {
        for (int m = s; m <= e; ++m) {
            table.num(static_cast<double>(year)).text(",").text(kMonths[m - 1]).text(",");
            table.num(static_cast<double>(waveCount[m])).text(",").num(static_cast<double>(severeCount[m])).endLine();
            waveCount[m] = severeCount[m] = 0;
        }
        table.num(static_cast<double>(year)).text(",Total,").num(static_cast<double>(waveTotal)).text(",");
        table.num(static_cast<double>(severeTotal)).endLine();
        table.endLine();
    };

    Record r;
    while (in.next(r)) {
        if (!haveYear) {
            haveYear = true;
            year = r.date.year;
            waveTotal = severeTotal = 0;
        }
        // A new year closes the current one before its first record is counted.
        if (r.date.year > year) {
            section();
            year = r.date.year;
            waveTotal = severeTotal = 0;
        }
        const int m = r.date.month;
        const double n = normals.at(m, r.date.day);
        const DayResult d = classify(r.value, n, kind, threshold, tool);
        const bool inSeason = s <= m && m <= e;
        if (!d.label.empty() && (inSeason || !seasonOnly))
            out.date(r.date).text(",").num(r.value).text(",").num(n).text(",").text(d.label).endLine();
        if (inSeason) {
            waveCount[m] += d.wave;
            waveTotal += d.wave;
            severeCount[m] += d.severe;
            severeTotal += d.severe;
        }
    }
    if (!haveYear) frame::noRecordsAfterHead(path);
    section();
    out.endLine().endLine();
    out.line(tool == Tool::Heat ? "Year,Month,Heat Wave,Severe Heat Wave" : "Year,Month,Cold Wave,Severe Cold Wave");
    out.line(",, Frequency, Frequency");
    return out.take() + table.take();
}

std::string stemOf(const std::string& path) {
    const std::string name = frame::fs::fileName(path);
    if (name.size() < 4) throw frame::FileFault(path, 0, "the file name is too short to name a report");
    return name.substr(0, name.size() - 4);
}

}  // namespace wave
