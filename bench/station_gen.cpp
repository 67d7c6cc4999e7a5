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
    double uniform() { return (engine_() >> 11) * (1.0 / 9007199254740992.0); }   // [0, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double exponential(double mean) { return -mean * std::log(1.0 - uniform()); }
private:
    std::mt19937_64 engine_;
};

constexpr double kPi = 3.14159265358979323846;

}  // namespace

std::string generateDailyFile(int years, unsigned seed, int firstYear, bool blankFields) {
    Draw draw(seed);
    std::string out;
    out.reserve(static_cast<std::size_t>(years) * 366 * 48 + 200);
    out += "Station " + std::to_string(seed) + ", generated tropical station, 17.45N 78.47E\r\n";
    out += "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)\r\n";
    for (int y = firstYear; y < firstYear + years; ++y) {
        int dayOfYear = 0;
        for (int m = 1; m <= 12; ++m) {
            const bool monsoon = m >= 6 && m <= 9;
            for (int d = 1; d <= frame::daysInMonth(m, y); ++d, ++dayOfYear) {
                // Hottest in May, wettest in July and August.
                const double season = std::cos(2 * kPi * (dayOfYear - 135) / 365.25);
                const double wet = monsoon ? 1.0 : (m == 10 || m == 11 ? 0.4 : 0.1);
                double v[8];
                v[0] = 33.0 + 6.0 * season - 3.0 * wet + draw.between(-2.5, 2.5);   // MAXT
                v[1] = 21.0 + 5.0 * season + draw.between(-2.0, 2.0);               // MINT
                v[2] = std::round(70.0 + 20.0 * wet + draw.between(-8.0, 8.0));     // RH1
                v[3] = std::round(40.0 + 30.0 * wet + draw.between(-10.0, 10.0));   // RH2
                v[4] = 4.0 + 8.0 * wet + draw.between(0.0, 5.0);                    // WS
                v[5] = draw.uniform() < 0.55 * wet ? draw.exponential(14.0) : 0.0;   // RF
                v[6] = std::fmax(0.0, 9.5 - 5.0 * wet + draw.between(-2.0, 2.0));   // SS
                v[7] = std::fmax(0.5, 6.0 + 2.0 * season - 2.5 * wet + draw.between(-1.0, 1.0));
                out += frame::dateText({m, d, y});
                for (int c = 0; c < 8; ++c) {
                    out += ',';
                    const double r = draw.uniform();
                    if (r < 0.006) {
                        out += "-99";                       // not observed
                    } else if (r < 0.008 && blankFields) {
                        // a blank field
                    } else if (c == 2 || c == 3) {
                        out += frame::formatPattern(v[c], "##0");
                    } else {
                        out += frame::formatPattern(v[c], "##0.0");
                    }
                }
                out += "\r\n";
            }
        }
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
        n.insert(0, n.size() < 3 ? 3 - n.size() : 0, '0');
        const std::string path = base + "station" + n + ".csv";
        frame::fs::writeReport(path, generateDailyFile(years, seed + static_cast<unsigned>(i)));
        paths.push_back(path);
    }
    return paths;
}

}  // namespace bench
