// The whole run of every program's core on a 100-year station, read, computed and written
// in memory, against the aggregator's Monthly run in the same run.
//
// Each program reads what the suite would give it: the generated daily file itself (its
// blank fields carrying -99 where the program refuses a blank), the ingestor's
// single-variable, degree-day and weekly files, the aggregator's monthly file of the
// rainfall column and weekly file of the evaporation column (the yearly PET file), and the
// normal program's weekly and monthly PET files. Cores that take
// a path read their input from a scratch folder written once before timing starts; the
// reports stay in memory, except the relabeller's copy, which is its whole output.
//
// Each program runs once untimed and then repeatedly, for at least `--min-reps` runs and
// `--seconds` of time; the table gives the fastest run, which is the figure least
// disturbed by other work on the machine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SW/Wetcounter/counting.h"
#include "SW/aggregator/aggregation.h"
#include "SW/basecheck/departures.h"
#include "SW/calshift/dates_convert.h"
#include "SW/cropstress/drought_spells.h"
#include "SW/heatsum/degree_days.h"
#include "SW/hydrotallyWeekly/water_balance.h"
#include "SW/ingestor/ingest.h"
#include "SW/lowthermo/reports.h"
#include "SW/markovchanceWeekly/markov_report.h"
#include "SW/measureswap/units.h"
#include "SW/normal/normals.h"
#include "SW/peakthermo/reports.h"
#include "SW/periodfetch/extract.h"
#include "SW/rainshortfall/deficit.h"
#include "SW/rawscreen/ranges.h"
#include "SW/rawscreen/report.h"
#include "SW/relabeller/rename_rules.h"
#include "SW/seasonreach/growing_season.h"
#include "SW/seasonspan/growing_periods.h"
#include "SW/skewfit/amount_report.h"
#include "SW/soilbudget/budget.h"
#include "SW/spellodds/spell_report.h"
#include "SW/stormcount/heavy_rain.h"
#include "bench/station_gen.h"
#include "frame/platform/files.h"
#include "frame/text/print_line.h"
#include "shared/module_list.h"
#include "shared/threshold_run.h"
#include "shared/wave_tool.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every blank field of the generated file carries the missing-value marker instead.
std::string withMarkers(const std::string& s) {
    std::string out;
    // The spare two percent leaves room for the markers, so the string seldom has to grow.
    out.reserve(s.size() + s.size() / 50);
    for (std::size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        // A field is blank when its comma is followed at once by another comma or by the line's
        // carriage return. In "5,,7," before a line end, the second comma and the last one each
        // get a marker, giving "5,-99,7,-99". A comma that is the very last character of the text
        // gets none.
        const bool fieldEnds = i + 1 < s.size() && (s[i + 1] == ',' || s[i + 1] == '\r');
        if (s[i] == ',' && fieldEnds) out += "-99";
    }
    return out;
}

// The generated station and the files the suite's own programs derive from it.
struct Inputs {
    // Declared first, so it is built before the paths that point into it and destroyed after them.
    // The files are reached through this object, so Inputs has to outlive every run that reads
    // them.
    frame::fs::ScratchDir dir;
    std::string raw, daily;                // the generated file; the same with markers
    std::string dailyPath, rawPath;
    std::string rainPath, maxtPath, mintPath, evpPath, degreeDayPath, weeklyPath;
    std::string monthlyRainPath, petSeriesPath, petWeekPath, petMonthPath, cropPath, windowPath;
    std::string basecheckRanges, rawscreenRanges, copyFolder;

    std::string put(const std::string& name, const std::string& text) {
        const std::string path = dir.path() + name;
        frame::fs::writeReport(path, text);
        return path;
    }

    // The order of the steps matters, since later files are made from earlier ones: the station
    // file gives the rain, temperature, degree-day, weekly and evaporation files, evaporation then
    // gives the three PET files, and rain gives the monthly totals.
    Inputs() {
        // The length is tied to the cases in main, several of which ask for the years 1901 to
        // 2000.
        raw = bench::generateDailyFile(100, 42);
        daily = withMarkers(raw);
        rawPath = put("raw.csv", raw);
        dailyPath = put("station.csv", daily);
        const std::string list = frame::fs::readText(std::string(MS_SOURCE_DIR) + "/support/mscope ini.txt");
        const shared::ModuleList modules(list, "mscope ini.txt");
        // Runs the ingestor as it would run for the named application and stores the result under
        // the given name. The column is used only when that application asks for one, and the
        // header is read before the column is named.
        auto ingest = [&](const char* application, const char* name, const char* column) {
            ingestor::Run r(modules, application, dailyPath, dir.path());
            if (r.asksForColumn()) {
                r.readHeader();
                r.nameColumn(column);
            }
            return put(name, r.build());
        };
        rainPath = ingest("Wetcounter", "rain.csv", "RF");
        maxtPath = ingest("peakthermo", "maxt.csv", "MAXT");
        mintPath = ingest("lowthermo", "mint.csv", "MINT");
        degreeDayPath = ingest("heatsum", "degreeday.csv", "");
        weeklyPath = ingest("markovchanceWeekly", "weekly.csv", "RF");
        // The evaporation column as a single-variable file, and its normals as PET files.
        ingestor::Run evp(modules, "ingestor", dailyPath, dir.path());
        evp.readHeader();
        if (evp.asksForColumn()) evp.nameColumn("EVP");
        evpPath = put("evp.csv", evp.build());
        // One pass over the evaporation file gives both the weekly and the monthly normals; the
        // year-by-year series below comes from the aggregator instead.
        const normal::NormalsFiles petNormals = normal::computeNormals(frame::fs::readText(evpPath), evpPath);
        petWeekPath = put("pet_week.csv", petNormals.week);
        petMonthPath = put("pet_month.csv", petNormals.month);
        petSeriesPath = put("pet_weekly.csv", aggregator::aggregateText(frame::fs::readText(evpPath), evpPath,
                                                                        aggregator::Mode::Weekly));
        monthlyRainPath = put("rain_monthly.csv", aggregator::aggregateText(frame::fs::readText(rainPath),
                                                                          rainPath, aggregator::Mode::Monthly));
        // A title line and twelve values, the same number as the duration of 12 set in the
        // hydrotallyWeekly case. Change the two together.
        cropPath = put("crop.txt", "Maize, kharif\r\n0.4\r\n0.6\r\n0.8\r\n1.0\r\n1.1\r\n1.1\r\n1.0\r\n"
                                   "0.9\r\n0.8\r\n0.7\r\n0.6\r\n0.5\r\n");
        // This file and the two range files are read where they lie in the source tree, so the
        // benchmark needs that tree at the path it was built with.
        windowPath = std::string(MS_SOURCE_DIR) + "/support/cropstress.txt";
        basecheckRanges = std::string(MS_SOURCE_DIR) + "/support/basecheck_ranges.txt";
        rawscreenRanges = std::string(MS_SOURCE_DIR) + "/support/rawscreen_RANGES.txt";
        // The relabeller's copy goes to a folder of its own, apart from raw.csv and the derived
        // files.
        copyFolder = dir.path() + "copies/";
        std::filesystem::create_directory(copyFolder);
    }
};

// Reads the whole file to measure it. It is called while the cases are being registered, so this
// read is not part of any timing.
std::size_t sizeOf(const std::string& path) { return frame::fs::readText(path).size(); }

// One line of the table before it is timed. The run functions hold references to main's locals, so
// a Case must not outlive them.
struct Case {
    std::string program;
    // Input size for the table only; it takes no part in the time or the ratio.
    std::size_t bytes;
    std::function<std::size_t()> run;   // returns the bytes written, so nothing is optimised away
};

// Returns the fastest timed run in seconds and adds the result of every run, the untimed one too,
// to sink. The loop ends only when both limits are met: with 20 runs and 0.5 s, a 1 ms program
// runs about 500 times, while a 100 ms program stops after 20 runs, at about 2 s. The test comes
// after the run, so limits of zero still give one timed run.
double secondsPerRun(const std::function<std::size_t()>& run, int minReps, double seconds, std::size_t& sink) {
    sink += run();   // untimed: the first run pays for cold caches
    double best = 1e30;
    const auto start = Clock::now();
    for (int i = 0;; ++i) {
        const auto t0 = Clock::now();
        sink += run();
        const auto t1 = Clock::now();
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
        if (i + 1 >= minReps && std::chrono::duration<double>(t1 - start).count() >= seconds) break;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    int minReps = 20;
    double seconds = 0.5;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        // An option given last, without its value, fails the i + 1 < argc test and falls through
        // to the usage message and exit code 2.
        if (!std::strcmp(argv[i], "--min-reps") && i + 1 < argc) minReps = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--min-reps N] [--seconds S] [--only program]\n", argv[0]);
            return 2;
        }
    }

    // All the input files are made here, before any timing, even when --only picks a single
    // program.
    Inputs in;
    const std::string folder = in.dir.path();
    const basecheck::Limits limits = basecheck::readLimits(in.basecheckRanges);
    const rawscreen::Ranges ranges = rawscreen::readRangesFile(in.rawscreenRanges);
    // Ten thresholds for peakthermo and, below, ten for lowthermo. The cases refer to these
    // vectors rather than copy them.
    const std::vector<double> hot{30, 35, 38, 40, 42, 44, 45, 46, 47, 48};
    const std::vector<double> cold{0, 2, 4, 6, 8, 10, 12, 14, 16, 18};

    std::vector<Case> cases;
    // Keeps a case if no filter is set or its name equals the filter exactly, so "aggregator
    // Monthly" has to be passed as one quoted argument. The byte count is an argument and is
    // therefore worked out even for a case that is dropped.
    auto add = [&](std::string program, std::size_t bytes, std::function<std::size_t()> run) {
        if (only.empty() || only == program) cases.push_back({std::move(program), bytes, std::move(run)});
    };
    const std::size_t dailyBytes = in.daily.size();

    // The baseline of the ratio column. The table finds it by this exact name, so renaming it here
    // alone would turn every ratio into a dash.
    add("aggregator Monthly", dailyBytes, [&] {
        return aggregator::aggregateText(in.daily, in.dailyPath, aggregator::Mode::Monthly).size();
    });
    add("aggregator Weekly", dailyBytes, [&] {
        return aggregator::aggregateText(in.daily, in.dailyPath, aggregator::Mode::Weekly).size();
    });
    // All four texts are counted, so the sum depends on each of them.
    add("normal", dailyBytes, [&] {
        const auto f = normal::computeNormals(in.daily, in.dailyPath);
        return f.daily.size() + f.week.size() + f.month.size() + f.season.size();
    });
    add("basecheck", dailyBytes, [&] { return basecheck::departureReport(in.daily, in.dailyPath, limits).size(); });
    // Works on the generated text with its blanks, not the marked copy. The one table of ranges
    // serves for both range arguments.
    add("rawscreen", in.raw.size(), [&] {
        return rawscreen::flaggedCellReport(in.raw, in.rawPath, ranges, ranges).size();
    });
    add("measureswap", in.raw.size(), [&] { return measureswap::convert(in.raw, in.rawPath).size(); });
    // The order code is looked up once, outside the timed function.
    const int orderMdy = calshift::orderCode("mm dd yyyy");
    add("calshift", in.raw.size(), [&] { return calshift::convert(in.raw, in.rawPath, orderMdy).size(); });
    // The heading scan is timed with the extraction. Every column is ticked and the dates, given
    // as month, day, year, span the whole century, so this is the largest extract the file allows.
    add("periodfetch", in.raw.size(), [&] {
        const auto head = periodfetch::readHead(in.raw, in.rawPath);
        const std::vector<bool> ticked(head.headings.size(), true);
        return periodfetch::extract(in.raw, in.rawPath, head.headings, ticked, frame::Date{1, 1, 1901},
                                    frame::Date{12, 31, 2000})
            .size();
    });
    // Each run removes the copy left by the run before it, so copyAs starts from the same state
    // every time; the removal is timed too. The number returned is the length of the new name, not
    // the size of the copy.
    add("relabeller", in.raw.size(), [&] {
        const relabeller::Rule rule{"Insert", "End", "_v1", ""};
        const std::string name = relabeller::newNameFor(in.rawPath, rule);
        frame::fs::removeFile(in.copyFolder + name);
        relabeller::copyAs(in.rawPath, name, in.copyFolder, {in.rawPath});
        return name.size();
    });
    // The list built inside the Inputs constructor was local to it, so the ingestor cases need
    // their own.
    const shared::ModuleList modules(frame::fs::readText(std::string(MS_SOURCE_DIR) + "/support/mscope ini.txt"),
                                     "mscope ini.txt");
    // The lambda has the same name as the namespace. ingestor::Run still finds the namespace,
    // because a name before :: is looked up only among namespaces and types.
    auto ingestor = [&](const char* application, const char* column) {
        ingestor::Run r(modules, application, in.dailyPath, folder);
        if (r.asksForColumn()) {
            r.readHeader();
            r.nameColumn(column);
        }
        return r.build().size();
    };
    add("ingestor single", dailyBytes, [&] { return ingestor("peakthermo", "MAXT"); });
    add("ingestor weekly", dailyBytes, [&] { return ingestor("markovchanceWeekly", "RF"); });

    add("Wetcounter", sizeOf(in.rainPath), [&] {
        const auto r = wetcounter::countPasses(wetcounter::readRainFile(in.rainPath));
        return r.weekly.size() + r.monthly.size() + r.annual.size() + r.seasonal.size();
    });
    // A new Season for every run, so no run starts from the state another has left and each does
    // the same work.
    add("stormcount", sizeOf(in.rainPath), [&] {
        stormcount::Season season;
        const auto reports = stormcount::heavyRainReports(frame::fs::readText(in.rainPath), in.rainPath, season);
        return reports.consolidated.size() + reports.detailed.size() + reports.maximum.size();
    });
    add("rainshortfall", sizeOf(in.rainPath), [&] {
        return rainshortfall::droughtReport(frame::fs::readText(in.rainPath), in.rainPath).size();
    });
    // The limits go in as text, the way the window would hold them; prepareRun returns them as
    // numbers, and the report takes both forms.
    add("markovchanceWeekly", sizeOf(in.weeklyPath), [&] {
        const markovchance::Inputs mi{in.weeklyPath, "1", "52", "1901", "2000", "10,20,30"};
        const auto run = shared::transition::prepareRun(mi.path, mi.startWeek, mi.endWeek, mi.startYear, mi.endYear,
                                                        mi.limits, shared::transition::Precision::Single, true);
        return markovchance::markovReport(mi, run.rain, run.limits, run.sw, run.ew, run.sy, run.ey).size();
    });
    // The same file, weeks, years and limits as markovchanceWeekly; only the precision and the
    // final flag passed to prepareRun differ.
    add("spellodds", sizeOf(in.weeklyPath), [&] {
        const auto run = shared::transition::prepareRun(in.weeklyPath, "1", "52", "1901", "2000", "10,20,30",
                                                        shared::transition::Precision::Double, false);
        return spellodds::spellReport(run.rain, run.limits, run.sw, run.ew, run.sy, run.ey).size();
    });
    add("skewfit", sizeOf(in.weeklyPath), [&] {
        return skewfit::amountReport(skewfit::readSeries(frame::fs::readText(in.weeklyPath), in.weeklyPath)).size();
    });
    // The windows file is read again in each run and so is timed, but the byte count covers the
    // weekly file alone.
    add("cropstress", sizeOf(in.weeklyPath), [&] {
        const auto windows = cropstress::readDroughtWindows(frame::fs::readText(in.windowPath), in.windowPath);
        return cropstress::droughtReport(windows, frame::fs::readText(in.weeklyPath), in.weeklyPath).size();
    });
    // PetType::Normal goes with the weekly normals, not with the year-by-year series. The crop
    // file is read as well but is not in the byte count.
    add("hydrotallyWeekly", sizeOf(in.weeklyPath) + sizeOf(in.petWeekPath), [&] {
        hydrotally::Run run;
        run.rainPath = in.weeklyPath;
        run.petPath = in.petWeekPath;
        run.cropPath = in.cropPath;
        run.petType = hydrotally::PetType::Normal;
        run.duration = 12;
        run.awhc = 100;
        run.sowing = {true, 24, 0};
        return hydrotally::reportText(run).size();
    });
    // "Actual" goes with the yearly PET series. The PET path comes first here, while seasonspan
    // below takes the rainfall path first; both are plain strings, so the compiler would not
    // notice a swap.
    add("seasonreach", sizeOf(in.weeklyPath) + sizeOf(in.petSeriesPath), [&] {
        const seasonreach::Inputs si{in.petSeriesPath, in.weeklyPath, "Actual"};
        const seasonreach::Params p{22, 30, 40, 0, 100};
        return seasonreach::seasonReport(si, p).size();
    });
    add("seasonspan", sizeOf(in.weeklyPath) + sizeOf(in.petSeriesPath), [&] {
        return seasonspan::reportText(in.weeklyPath, in.petSeriesPath, seasonspan::typeCode("Actual", "Actual")).size();
    });
    // A monthly program: both inputs are the monthly files, and "Normal" goes with the monthly PET
    // normals.
    add("soilbudget", sizeOf(in.monthlyRainPath) + sizeOf(in.petMonthPath), [&] {
        soilbudget::Choices c;
        c.rainPath = in.monthlyRainPath;
        c.petPath = in.petMonthPath;
        c.petType = "Normal";
        c.moisture = 50;
        c.capacity = 100;
        c.startYear = 1901;
        c.endYear = 2000;
        return soilbudget::budgetReport(c).size();
    });
    // The input object is built inside the run, so opening the file by its path counts towards the
    // time.
    add("peakthermo", sizeOf(in.maxtPath), [&] {
        threshold::DailyInput d(in.maxtPath);
        frame::TextOut out;
        peakthermo::writeFrequencyRange(d, out, hot);
        return out.str().size();
    });
    add("lowthermo", sizeOf(in.mintPath), [&] {
        threshold::DailyInput d(in.mintPath);
        frame::TextOut out;
        lowthermo::writeFrequencyRange(d, out, cold);
        return out.str().size();
    });
    // The normals are rebuilt from the same file in every run, so the time covers both steps, not
    // the report alone.
    add("hotspell", sizeOf(in.maxtPath), [&] {
        const wave::Normals n = wave::buildNormals(in.maxtPath);
        return wave::report(in.maxtPath, 3, 6, 40, n, wave::Tool::Heat).size();
    });
    add("chillspell", sizeOf(in.mintPath), [&] {
        const wave::Normals n = wave::buildNormals(in.mintPath);
        return wave::report(in.mintPath, 11, 12, 40, n, wave::Tool::Cold).size();
    });
    // The sowing day is given twice, as numbers and as text; keep the two in step when changing
    // it.
    add("heatsum", sizeOf(in.degreeDayPath), [&] {
        heatsum::Run run;
        run.input = in.degreeDayPath;
        run.lengths = heatsum::stageLengths("20,30,40,30");
        run.base = 10;
        run.month = 6;
        run.day = 15;
        run.monthText = "June";
        run.dayText = "15";
        return heatsum::degreeDayReport(run).size();
    });

    // Printing this total at the end makes the results of the runs observable, so the compiler
    // cannot drop the work.
    std::size_t sink = 0;
    struct Row {
        std::string program;
        std::size_t bytes;
        double seconds;
    };
    std::vector<Row> rows;
    // The cases are timed one after another in the order they were added, which is also the order
    // of the table.
    for (const Case& c : cases) rows.push_back({c.program, c.bytes, secondsPerRun(c.run, minReps, seconds, sink)});

    // Stays 0 when --only has left the baseline out; the ratio column then shows a dash instead of
    // dividing by zero.
    double base = 0;
    for (const Row& r : rows)
        if (r.program == "aggregator Monthly") base = r.seconds;
    std::printf("%-20s %12s %10s %8s\n", "program", "input bytes", "time ms", "ratio");
    for (const Row& r : rows) {
        // The ratio is time against the baseline's time: 12 ms against 4 ms prints 3.00, and the
        // baseline itself prints 1.00.
        if (base > 0)
            std::printf("%-20s %12zu %10.2f %8.2f\n", r.program.c_str(), r.bytes, r.seconds * 1e3, r.seconds / base);
        else
            std::printf("%-20s %12zu %10.2f %8s\n", r.program.c_str(), r.bytes, r.seconds * 1e3, "-");
    }
    // The total includes the untimed first runs and grows with the number of repetitions, so it
    // differs from one invocation to the next.
    std::printf("(fastest of at least %d runs and %.1f s per program; %zu bytes written in all)\n", minReps, seconds,
                sink);
    return 0;
}
