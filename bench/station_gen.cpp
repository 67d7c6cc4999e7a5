/*
 * Makes synthetic station files from a seed: daily weather, PET, a city layout and a crop curve,
 * returned as text, or a folder of numbered daily files. generateDays walks the calendar and hands
 * each Day to a callback, which picks and formats the columns it needs. The callbacks draw no
 * numbers themselves, so writers given the same seed, first year and length describe the same
 * weather.
 */
#include "bench/station_gen.h"

#include <cmath>
#include <cstdint>
#include <random>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/number_text.h"

namespace bench {

namespace {

// Uniform numbers from the raw engine output, so a seed gives the same file everywhere.
class Draw {
public:
    explicit Draw(unsigned seed) : engine_(seed) {}
    // Dropping 11 of the 64 bits leaves 53, which a double holds exactly; the factor is 2 to the
    // power -53.
    double uniform() { return (engine_() >> 11) * (1.0 / 9007199254740992.0); }   // [0, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Taking the draw from 1 keeps the argument in (0, 1], so the logarithm never sees zero.
    double exponential(double mean) { return -mean * std::log(1.0 - uniform()); }
private:
    std::mt19937_64 engine_;
};

constexpr double kPi = 3.14159265358979323846;

// One generated day: the eight values of the canonical columns and, per column, the draw
// that decides whether its field is written, left missing (below 0.006) or left blank
// (0.006 to 0.008, where blanks are wanted).
struct Day {
    frame::Date date;
    double v[8];
    double field[8];
};

template <class Emit>
void generateDays(int years, unsigned seed, int firstYear, Emit&& emit) {
    Draw draw(seed);
    for (int y = firstYear; y < firstYear + years; ++y) {
        int dayOfYear = 0;
        for (int m = 1; m <= 12; ++m) {
            const bool monsoon = m >= 6 && m <= 9;
            for (int d = 1; d <= frame::daysInMonth(m, y); ++d, ++dayOfYear) {
                // Hottest in May, wettest in July and August.
                const double season = std::cos(2 * kPi * (dayOfYear - 135) / 365.25);
                const double wet = monsoon ? 1.0 : (m == 10 || m == 11 ? 0.4 : 0.1);
                Day day{{m, d, y}, {}, {}};
                double* v = day.v;
                v[0] = 33.0 + 6.0 * season - 3.0 * wet + draw.between(-2.5, 2.5);   // MAXT
                v[1] = 21.0 + 5.0 * season + draw.between(-2.0, 2.0);               // MINT
                v[2] = std::round(70.0 + 20.0 * wet + draw.between(-8.0, 8.0));     // RH1
                v[3] = std::round(40.0 + 30.0 * wet + draw.between(-10.0, 10.0));   // RH2
                v[4] = 4.0 + 8.0 * wet + draw.between(0.0, 5.0);                    // WS
                // A dry day uses one draw and a wet day two, so adding, removing or moving a draw
                // changes all the weather after it. Rain falls on 55 percent of monsoon days, 22
                // percent in October and November and 5.5 percent otherwise.
                v[5] = draw.uniform() < 0.55 * wet ? draw.exponential(14.0) : 0.0;   // RF
                v[6] = std::fmax(0.0, 9.5 - 5.0 * wet + draw.between(-2.0, 2.0));   // SS
                v[7] = std::fmax(0.5, 6.0 + 2.0 * season - 2.5 * wet + draw.between(-1.0, 1.0));
                // Drawn whether or not a writer uses them, so the choice of blank fields does not
                // shift the weather.
                for (double& f : day.field) f = draw.uniform();
                emit(day);
            }
        }
    }
}

// Both are upper bounds on one draw, so blanks take only the 0.002 between them.
constexpr double kMissing = 0.006, kBlank = 0.008;

// A field of the canonical form: -99, blank or the value in its column's pattern.
void appendField(std::string& out, const Day& day, int c, bool blankFields) {
    // A draw of 0.007 leaves the field blank when blanks are wanted and writes the value
    // otherwise.
    if (day.field[c] < kMissing) out += "-99";
    else if (day.field[c] < kBlank && blankFields) return;
    else out += frame::formatPattern(day.v[c], c == 2 || c == 3 ? "##0" : "##0.0");
}

std::string stationLine(unsigned seed) {
    return "Station " + std::to_string(seed) + ", generated tropical station, 17.45N 78.47E\r\n";
}

}  // namespace

std::string generateDailyFile(int years, unsigned seed, int firstYear, bool blankFields) {
    std::string out;
    out.reserve(static_cast<std::size_t>(years) * 366 * 48 + 200);
    out += stationLine(seed);
    out += "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)\r\n";
    generateDays(years, seed, firstYear, [&](const Day& day) {
        out += frame::dateText(day.date);
        for (int c = 0; c < 8; ++c) {
            out += ',';
            appendField(out, day, c, blankFields);
        }
        out += "\r\n";
    });
    return out;
}

std::string generatePetFile(int years, unsigned seed, int firstYear) {
    std::string out = stationLine(seed) + "DATE,EVP(MM),PET(MM)\r\n";
    generateDays(years, seed, firstYear, [&](const Day& day) {
        out += frame::dateText(day.date) + ',';
        appendField(out, day, 7, false);
        // PET follows the generated evaporation even where that field shows -99: 5.0 gives 4.5.
        out += ',' + frame::formatPattern(0.5 + 0.8 * day.v[7], "##0.0") + "\r\n";
    });
    return out;
}

std::string generateCityFile(int years, unsigned seed, int firstYear, int fromMonth) {
    std::string out = "date,precipitation,temp_max,temp_min,wind\r\n";
    generateDays(years, seed, firstYear, [&](const Day& day) {
        const frame::Date& d = day.date;
        // The days before the first month are generated and then skipped, so the later days match
        // those of a full year.
        if (d.year == firstYear && d.month < fromMonth) return;
        const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
        out += std::to_string(d.year) + '-' + twoDigits(d.month) + '-' + twoDigits(d.day);
        // rain, maximum, minimum and wind (km/h in the day, m/s in the file)
        const int columns[4] = {5, 0, 1, 4};
        for (int c : columns) {
            out += ',';
            // Rain is blank for the whole of August in the second year. Missing values are left
            // blank here too, not written as -99.
            const bool gaugeOut = c == 5 && d.year == firstYear + 1 && d.month == 8;
            if (gaugeOut || day.field[c] < kMissing) continue;
            out += frame::formatPattern(c == 4 ? day.v[c] / 3.6 : day.v[c], "##0.0");
        }
        out += "\r\n";
    });
    return out;
}

std::string generateCropFile() {
    // Groundnut: 3 weeks at 0.45, 4 weeks rising to 1.05, 5 weeks at 1.05, 3 weeks falling to 0.60.
    std::string out = "Groundnut (generated), 15 weeks from sowing\r\n";
    // Week 4 gives 0.60 and week 7 reaches 1.05; week 13 gives 0.90 and week 15 ends at 0.60.
    for (int week = 1; week <= 15; ++week) {
        double kc = 1.05;
        if (week <= 3) kc = 0.45;
        else if (week <= 7) kc = 0.45 + 0.15 * (week - 3);
        else if (week >= 13) kc = 1.05 - 0.15 * (week - 12);
        out += frame::formatPattern(kc, "####0.00") + "\r\n";
    }
    return out;
}

std::vector<std::string> writeStationFolder(const std::string& folder, int stations, int years,
                                            unsigned seed) {
    std::string base = folder;
    if (!base.empty() && base.back() != '/') base += '/';
    std::vector<std::string> paths;
    for (int i = 1; i <= stations; ++i) {
        std::string n = std::to_string(i);
        // Pads to three digits, so 7 becomes 007. The size test keeps the unsigned subtraction
        // from wrapping at four digits or more.
        n.insert(0, n.size() < 3 ? 3 - n.size() : 0, '0');
        const std::string path = base + "station" + n + ".csv";
        // Each station has its own seed, starting at seed + 1, so the files differ but can be made
        // again.
        frame::fs::writeReport(path, generateDailyFile(years, seed + static_cast<unsigned>(i)));
        paths.push_back(path);
    }
    return paths;
}

}  // namespace bench
