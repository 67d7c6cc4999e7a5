#include "SW/seasonreach/growing_season.h"

#include <algorithm>
#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "shared/observed_value.h"
#include "shared/thornthwaite.h"
#include "shared/weekly_series.h"

namespace seasonreach {

namespace {

// Week numbers index the tables as whole numbers, rounded to the nearest (half to even).
long weekIndex(double w) { return std::lrint(w); }

// An absent week is not below the limit, so a week outside the table never counts as dry and
// cannot help to end a season.
bool below(const std::optional<double>& v, double limit) { return v && *v < limit; }

// The first of the weeks from, from + 1, ... that can be in the tables: the weeks before
// week 1 are absent, so a far negative box value is not counted up one week at a time.
double firstWeek(double from) { return from < 1 ? from + std::ceil(1 - from) : from; }

std::string whole(double v, std::size_t w) { return frame::rightField(frame::formatPattern(v, "####0"), w); }

// The 52-week blocks of a weekly series file, with the line of each block's week 1 and
// its year.
struct Blocks {
    std::vector<Weeks> values;
    std::vector<long> firstLine;
    std::vector<int> year;
};

// Reads every 52-week block of a weekly series file, at most kMaxYears of them; with
// `all` false only the first.
Blocks readBlocks(shared::WeeklySeriesReader& in, bool all = true) {
    Blocks blocks;
    while ((all || blocks.values.empty()) && in.nextYear()) {
        if (static_cast<int>(blocks.values.size()) == kMaxYears)
            throw frame::FileFault(in.name(), in.lineNumber(),
                                   "the file holds more than " + std::to_string(kMaxYears) + " years");
        blocks.values.push_back(in.values());
        blocks.firstLine.push_back(shared::blockLine(in, 1));
        blocks.year.push_back(in.year());
    }
    return blocks;
}

// The store runs on from week to week and year to year: a week of the balance that was
// not observed stops the run. Every rainfall year is balanced, against the PET year of the
// same position (yearly PET) or the one PET year; later PET years are not used.
void requireObserved(const Blocks& rain, const std::string& rainPath, const Blocks& pet, const std::string& petPath) {
    auto block = [](const Blocks& b, std::size_t y, const std::string& path, std::string_view quantity) {
        for (int w = 1; w <= 52; ++w)
            shared::requireObserved(b.values[y][static_cast<std::size_t>(w - 1)], path, b.firstLine[y] + w - 1,
                                    quantity, "week", w, b.year[y]);
    };
    for (std::size_t y = 0; y < rain.values.size(); ++y) {
        block(rain, y, rainPath, "rainfall");
        if (pet.values.size() > 1 || y == 0) block(pet, y, petPath, "PET");
    }
}

}  // namespace

std::optional<double> IndexTable::at(int year, double week) const {
    long w = weekIndex(week);
    if (w < 1) return std::nullopt;
    // Week 53 of year 0 gives (53 - 1) / 52 = 1 and (53 - 1) % 52 = 0, the first week of year 1.
    // Weeks below 1 are turned away first, since their remainder could be a negative index.
    year += static_cast<int>((w - 1) / 52);
    w = (w - 1) % 52;
    if (year < 0 || year >= years()) return std::nullopt;
    return mai_[year][w];
}

std::optional<Season> findSeason(const IndexTable& mai, int y, const Params& p, bool& noRow) {
    noRow = false;
    Season s;
    bool started = false;
    // A latest start before the earliest ends the search at once. Week 52 is compared with week 1
    // of the following year; in the last year that week is absent, so no season can start there.
    for (double i = firstWeek(p.ews); i <= 52; i += 1) {
        if (i > p.lws) return std::nullopt;
        const auto m = mai.at(y, i), next = mai.at(y, i + 1);
        if (m && next && *m >= 0.5 && *next > 0.5) {
            s.start = i;
            started = true;
            break;
        }
    }
    if (!started) return std::nullopt;

    if (p.ewe > 52) {
        s.end = p.ewe;
        return s;
    }
    // c tells how far the pattern got at week j: 1 for a moist week, 2 and 3 when one and two dry
    // weeks follow. It outlives the loop because the search in the following year goes on counting
    // from it.
    int c = 0;
    std::optional<double> leftAt;
    for (double j = firstWeek(p.ewe); j <= 51; j += 1) {
        c = 0;
        const auto m = mai.at(y, j);
        if (!(m && *m >= 0.25)) continue;
        c = 1;
        if (!below(mai.at(y, j + 1), 0.25)) continue;
        c = 2;
        if (j + 2 > 52) {
            leftAt = j;
            break;
        }
        if (!below(mai.at(y, j + 2), 0.25)) continue;
        c = 3;
        if (j + 3 > 52) {
            leftAt = j;
            break;
        }
        // The end must lie after the start: with a start at 30 and a search from 20, a moist week
        // 25 followed by three dry ones is passed over.
        if (below(mai.at(y, j + 3), 0.25) && j > s.start) {
            s.end = j;
            return s;
        }
    }
    if (!leftAt) leftAt = 52;
    // This comes before leftAt is used, so in the last year even a moist week 51 with a dry week
    // 52 gives no row.
    if (y == mai.years() - 1) {
        noRow = true;
        return std::nullopt;
    }
    if (*leftAt < 52) {
        s.end = *leftAt;
        return s;
    }
    // On into the following year, the dry-week count carried.
    int k = 1;
    for (; k <= 52; ++k) {
        if (!below(mai.at(y + 1, k), 0.25)) continue;
        // With c = 1 on entry and weeks 5 and 6 dry, week 5 makes it 2 and week 6 makes it 3. The
        // loop stops with k still 5, so the end is 52 + 5 - 1 = 56. Without a break k reaches 53
        // and the end is 104.
        if (++c >= 3) break;
        if (!below(mai.at(y + 1, k + 1), 0.25)) continue;
        if (++c >= 3) break;
        if (below(mai.at(y + 1, k + 2), 0.25)) break;
    }
    s.end = 52 + k - 1;
    return s;
}

std::vector<Weeks> balance(const std::vector<Weeks>& rain, const std::vector<Weeks>& pet, const Params& p) {
    std::vector<Weeks> mai(rain.size());
    double store = p.ism;
    for (std::size_t y = 0; y < rain.size(); ++y) {
        // With more than one PET year, at() throws if a rainfall year has no partner; seasonReport
        // compares the counts beforehand to give a fault that names the file.
        const Weeks& pe = pet.size() == 1 ? pet[0] : pet.at(y);
        for (int w = 0; w < 52; ++w) {
            const auto step = shared::thornthwaiteStep(p.awhc, store, rain[y][w], pe[w]);
            store = step.store;
            mai[y][w] = step.mai;
        }
    }
    return mai;
}

std::string reportPath(const std::string& outputFolder, const std::string& rainPath) {
    std::string path = frame::upper(outputFolder + frame::fs::fileName(frame::trim(rainPath)));
    for (std::size_t at = path.find(".CSV"); at != std::string::npos; at = path.find(".CSV", at + 4))
        path.replace(at, 4, ".txt");
    return path;
}

std::string seasonReport(const Inputs& in, const Params& p, const PetRead& petRead) {
    const bool yearly = in.petType == "Actual";
    shared::WeeklySeriesReader petFile(in.petPath);
    std::string station = petFile.station();
    station.erase(std::remove(station.begin(), station.end(), ','), station.end());
    const Blocks petBlocks = readBlocks(petFile, yearly);
    const std::vector<Weeks>& pet = petBlocks.values;
    if (pet.empty())
        throw frame::FileFault(in.petPath, petFile.lineNumber(), "the PET file holds no 52 weekly records");
    if (petRead) petRead();

    shared::WeeklySeriesReader rainFile(in.rainPath);
    const Blocks rainBlocks = readBlocks(rainFile);
    const std::vector<int>& years = rainBlocks.year;
    const std::vector<Weeks>& rain = rainBlocks.values;
    // A file of head lines only would give a report without a year and the job-end text.
    if (rain.empty())
        throw frame::FileFault(rainFile.name(), rainFile.lineNumber(), "the rainfall file holds no 52 weekly records");
    if (yearly && pet.size() < rain.size())
        throw frame::FileFault(in.petPath, petFile.lineNumber(),
                               "the PET file holds " + std::to_string(pet.size()) + " years, fewer than the " +
                                   std::to_string(rain.size()) + " years of the rainfall file");
    requireObserved(rainBlocks, in.rainPath, petBlocks, in.petPath);
    const IndexTable mai(balance(rain, pet, p));

    const std::string rule(44, '=');
    frame::TextOut out;
    out.line("      Length of Growing Period");
    out.line("Station : " + station);
    out.text("Available water holding capacity :").num(p.awhc).text("mm").endLine();
    out.line(rule);
    out.line("  Year  Start    End  Duration          TRF");
    out.line("      (Std. Met. Week)  (Weeks)        (mm)");
    out.line(rule);
    for (int y = 0; y < mai.years(); ++y) {
        bool noRow = false;
        const auto season = findSeason(mai, y, p, noRow);
        // A table without a row would pass for a record without a season.
        if (noRow && y == 0)
            throw frame::FileFault(in.rainPath, 0, "the season of " + std::to_string(years[y]) +
                                                       ", the file's only year, runs on past week 52: "
                                                       "no later year holds its end");
        if (noRow) break;
        const std::string year = whole(years[y], 6);
        if (!season) {
            out.line(year + "       NO GROWING SEASON ");
            continue;
        }
        double trf = 0;
        for (double w = season->start; w <= season->end; w += 1) {
            const long k = weekIndex(w);
            if (k >= 1 && k <= 52) trf += rain[y][k - 1];
            else if (k > 52 && k <= 104 && y + 1 < static_cast<int>(rain.size())) trf += rain[y + 1][k - 53];
        }
        out.line(year + whole(season->start, 7) + whole(season->end, 7) +
                 whole(season->end - season->start + 1, 10) +
                 frame::rightField(frame::formatPattern(trf, "######0.0"), 13));
    }
    out.line(rule);
    out.line("");
    out.line("PET File                         " + frame::fs::fileName(in.petPath));
    out.line("PPT File                         " + frame::fs::fileName(in.rainPath));
    out.line("PET Type                         " + in.petType);
    out.line("Earliest Week of Start           " + whole(p.ews, 4));
    out.line("Latest Week of Start             " + whole(p.lws, 4));
    out.line("Earliest Week to end             " + whole(p.ewe, 4));
    out.line("Initial soil moisture            " + whole(p.ism, 4) + " mm");
    out.line("Available water holding capacity " + whole(p.awhc, 4) + " mm");
    return out.take();
}

}  // namespace seasonreach
