/*
 * Computes a weekly crop water balance for each year of a rainfall file and turns it into report
 * text. writeReport asks reportText for the whole text and then writes it; reportText reads the
 * crop and PET, steps through the rainfall years, and for each one calls balanceYear, checks that
 * the weeks it used were observed, and appends yearBlock. Bad input leaves by exception, so no
 * partial report is written. The balance is computed before the check because only its result
 * tells which weeks were used.
 */
#include "SW/hydrotallyWeekly/water_balance.h"

#include <algorithm>
#include <optional>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "shared/normals_file.h"
#include "shared/observed_value.h"
#include "shared/weekly_series.h"

namespace hydrotally {

namespace {

// Weeks count from 1 and the array index is not checked, so callers must keep week within 1 to 52.
double at(const Weeks& w, int week) { return w[static_cast<std::size_t>(week - 1)]; }

// The sowing week found from the critical sowing week: the first week by which the rain
// since then reaches the accumulated rainfall (equality counts); 53 when none by week 52.
int searchSowingWeek(const Weeks& rain, const Sowing& s) {
    double sum = 0;
    // The start week must be at least 1. With 5 and 10 mm in weeks 10 and 11, a start at 10 and an
    // ARF of 15 give week 11; a start above 52 skips the loop and gives 53.
    for (int w = s.week; w <= kWeeks; ++w) {
        sum += at(rain, w);
        if (sum >= s.arf) return w;
    }
    return kWeeks + 1;
}

}  // namespace

YearBalance balanceYear(const Weeks& rain, const Weeks& pet, const Crop& crop,
                        const Sowing& sowing) {
    YearBalance out;
    int sow = sowing.week;
    if (!sowing.known) {
        sow = searchSowingWeek(rain, sowing);
        out.sowingWeek = sow;
        if (sow > kWeeks) {
            // Both flags are set, so yearBlock prints both messages; rows stay empty and the
            // totals 0.
            out.noSowingWeek = true;
            out.pastWeek52 = true;
            return out;
        }
    }
    out.sowingWeek = sow;
    const int n = static_cast<int>(crop.kc.size());
    // The sowing week counts as the first: three weeks from 50 end in 52 and fit, from 51 they end
    // in 53 and do not.
    const int end = sow + n - 1;
    if (end > kWeeks) {
        out.pastWeek52 = true;
        return out;
    }
    // The season's requirement comes first: it divides every deficit.
    for (int i = sow; i <= end; ++i) {
        WeekRow r;
        r.week = i;
        r.ppt = at(rain, i);
        r.pet = at(pet, i);
        r.kcr = crop.kc[static_cast<std::size_t>(i - sow)];
        r.wr = r.kcr * r.pet;
        r.pptWr = r.ppt - r.wr;
        out.wr += r.wr;
        out.ppt += r.ppt;
        out.rows.push_back(r);
    }
    // Each year starts with an empty store, so rain from before the sowing week does not count
    // towards the crop.
    double store = 0, wrsi = 100;
    for (WeekRow& r : out.rows) {
        const double d = r.ppt - r.wr;
        double s = store;
        if (d < 0) {
            s = store + r.ppt - r.wr;
            if (s < 0) {
                // The deficit is what rain and store together leave unmet: 15 required, 5 of rain
                // and 5 stored leave 5. It lowers WRSI by its share of the season's requirement,
                // except in the sowing week: 20 of 60 mm takes off 33.33.
                r.def = r.wr - r.ppt - store;
                s = 0;
                // The season's requirement is 0 only with negative PET or coefficients;
                // the deficit's share of it is then taken as 0, not infinite.
                if (r.week != sow && out.wr != 0) wrsi -= 100 * r.def / out.wr;
            }
        } else if (d > 0) {
            s = store + r.ppt - r.wr;
            if (s - crop.awhc > 0) {
                // Water above capacity spills: a store of 45 gaining 110 at a capacity of 50
                // spills 105 and keeps 50. A spill of 100 mm or more in one week also costs 2.1
                // points of WRSI.
                r.spl = s - crop.awhc;
                s = crop.awhc;
                if (r.spl >= 100) wrsi -= 2.1;
            }
        }
        // Has to follow the branches that set the deficit; without one, use equals the full
        // requirement.
        r.wu = r.wr - r.def;
        out.wu += r.wu;
        r.smr = s;
        store = s;
        r.wrsi = wrsi;
    }
    return out;
}

namespace {

std::string field(double v) { return frame::rightField(frame::formatPattern(v, "####0.00"), 8); }

void line(std::string& out, const std::string& text) {
    out += text;
    out += "\r\n";
}

}  // namespace

std::string yearBlock(const std::string& station, const Crop& crop, int year,
                      const YearBalance& b) {
    const std::string rule(85, '='), yearText = std::to_string(year);
    std::string out;
    line(out, "");
    line(out, std::string(30, ' ') + "Weekly Waterbalance-Fao Method");
    line(out, "Center : " + station);
    line(out, "Crop   : " + crop.line);
    line(out, "Year   : " + yearText);
    line(out, "Available water holding capacity : " + frame::trim(frame::digits(crop.awhc)) + "mm");
    line(out, rule);
    line(out, "WEEK     PPT     PET     KCR      WR      WU  PPT-WR     SMR     SPL     DEF    WRSI");
    line(out, "        (mm)    (mm)            (mm)    (mm)    (mm)    (mm)    (mm)    (mm)     (%)");
    line(out, rule);
    // With no sowing week found this line comes first and the one about week 52 follows, as
    // balanceYear sets both flags.
    if (b.noSowingWeek) line(out, "NO SOWING WEEK THIS YEAR " + yearText);
    if (b.pastWeek52) {
        line(out, "Growing Season Exceeds Fifty Second Week");
        return out;
    }
    for (const WeekRow& r : b.rows) {
        std::string l = frame::rightField(frame::formatPattern(static_cast<double>(r.week), "####"), 4);
        // The order here must match the column headings above; each value fills 8 characters after
        // the 4 of the week.
        for (double v : {r.ppt, r.pet, r.kcr, r.wr, r.wu, r.pptWr, r.smr, r.spl, r.def, r.wrsi})
            l += field(v);
        line(out, l);
    }
    line(out, std::string(85, '-'));
    // The 16 spaces pass over the PET and KCR columns, which have no totals.
    line(out, std::string(4, ' ') + field(b.ppt) + std::string(16, ' ') + field(b.wr) + field(b.wu));
    line(out, rule);
    return out;
}

std::string reportPath(const std::string& outputFolder, const std::string& rainPath) {
    std::string name = frame::trim(rainPath);
    const auto cut = name.find_last_of("/\\");
    if (cut != std::string::npos) name.erase(0, cut + 1);
    // Four characters go whatever they are: "rain.csv" becomes "rain", and a name shorter than
    // four becomes empty. The folder is joined as given, so it must end in a separator.
    name.resize(name.size() >= 4 ? name.size() - 4 : 0);
    return outputFolder + name + " FAO Water Balance  Weekly.txt";
}

Crop readCrop(const std::string& content, const std::string& name, int n) {
    frame::RecordReader in(content, name);
    Crop crop;
    crop.line = in.line();
    // Lines after the n-th coefficient are not read, and an n of 0 leaves kc empty. The capacity
    // is not in this file; reportText sets it afterwards.
    for (int k = 1; k <= n; ++k) {
        if (in.atEnd())
            throw frame::FileFault(name, 0, "holds " + std::to_string(k - 1) +
                                                " crop coefficients, the duration needs " +
                                                std::to_string(n));
        const auto& f = in.record(1);
        double v = 0;
        if (!frame::parseNumber(f[0], v))
            in.fail("the crop coefficient \"" + std::string(f[0]) + "\" is not a number");
        crop.kc.push_back(v);
    }
    return crop;
}

namespace {

// The store and WRSI run on from week to week: a week that the year's balance used and
// that was not observed stops the run. Used are the rainfall of the weeks searched for
// sowing (from the critical sowing week to the week found, or to week 52) and the rainfall
// and PET of the crop season.
void requireObservedWeeks(const Run& run, const shared::WeeklySeriesReader& rain,
                          const shared::WeeklySeriesReader* actual, const Weeks& pet, const YearBalance& b) {
    const int from = run.sowing.known ? b.sowingWeek : run.sowing.week;
    const int seasonEnd = b.rows.empty() ? 0 : b.rows.back().week;
    // A search from week 10 that finds 11 for a three-week crop uses rain of weeks 10 to 13. When
    // it finds none, 53 is cut to 52. A known sowing week whose season does not fit gives 0, an
    // empty range.
    const int lastRain = run.sowing.known ? seasonEnd : std::max(std::min(b.sowingWeek, kWeeks), seasonEnd);
    shared::requireObserved(rain, std::max(from, 1), lastRain, "rainfall");
    if (b.rows.empty()) return;
    // Actual PET is checked through its reader; normal PET has no such reader here, so the loop
    // below names the line of each week itself.
    if (actual) return shared::requireObserved(*actual, b.sowingWeek, seasonEnd, "PET");
    for (int w = b.sowingWeek; w <= seasonEnd; ++w)
        shared::requireObserved(pet[static_cast<std::size_t>(w - 1)], run.petPath, shared::normalPetLine(w), "PET",
                                "week", w);
}

}  // namespace

std::string reportText(const Run& run) {
    Crop crop = readCrop(frame::fs::readText(run.cropPath), run.cropPath, std::max(run.duration, 0));
    crop.awhc = run.awhc;
    Weeks pet{};
    std::optional<shared::WeeklySeriesReader> actual;
    if (run.petType == PetType::Normal) {
        const shared::NormalPet normal = shared::readNormalPet(run.petPath, kWeeks);
        std::copy_n(normal.pet.begin(), kWeeks, pet.begin());
    } else {
        actual.emplace(run.petPath);
    }
    shared::WeeklySeriesReader rain(run.rainPath);
    std::string station = rain.station();
    // A station line "Station A, 17.5N" is thus printed as "Station A 17.5N".
    std::erase(station, ',');
    std::string out;
    int blocks = 0;
    while (rain.nextYear()) {
        ++blocks;
        // An actual PET file runs year by year in step with the rainfall file.
        if (actual) {
            // Years are paired by position, one PET year for each rainfall year, so the reader
            // must advance exactly once per pass.
            if (!actual->nextYear())
                throw frame::FileFault(run.petPath, 0,
                                       "holds " + std::to_string(blocks - 1) +
                                           " years of weekly PET, fewer than the rainfall file");
            std::copy(actual->values().begin(), actual->values().end(), pet.begin());
        }
        Weeks p;
        std::copy(rain.values().begin(), rain.values().end(), p.begin());
        const YearBalance balance = balanceYear(p, pet, crop, run.sowing);
        requireObservedWeeks(run, rain, actual ? &*actual : nullptr, pet, balance);
        out += yearBlock(station, crop, rain.year(), balance);
    }
    if (blocks == 0) throw frame::FileFault(run.rainPath, rain.lineNumber(), "holds no weekly records");
    return out;
}

std::string writeReport(const Run& run, const std::string& outputFolder) {
    const std::string path = reportPath(outputFolder, run.rainPath);
    // The text is complete before the file is touched, so a fault in any year leaves an earlier
    // report as it was.
    const std::string text = reportText(run);
    frame::fs::writeReport(path, text, {run.rainPath, run.petPath, run.cropPath});
    return path;
}

}  // namespace hydrotally
