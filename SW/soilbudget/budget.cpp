/*
 * Runs a monthly soil water balance over a range of years and lays it out as a text report, one
 * page per year. runBudget derives the report's path, and budgetReport reads the inputs and builds
 * the whole text in memory before anything is written. The rainfall file drives the year loop, and
 * writePage balances the twelve months of one year. The soil store is the state carried from page
 * to page, so the years have to be taken in order.
 */
#include "SW/soilbudget/budget.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "shared/monthly_series.h"
#include "shared/normals_file.h"
#include "shared/observed_value.h"
#include "shared/thornthwaite.h"

namespace soilbudget {

namespace {

// As wide as a month's row: 5 for the month, six amounts and three indices of 8 each, 5 + 48 + 24
// = 77.
const std::string kDouble(77, '=');

std::string amount(double v) { return frame::rightField(frame::formatPattern(v, "#####0.0"), 8); }
std::string index(double v) { return frame::rightField(frame::formatPattern(v, "####0.00"), 8); }

struct Sums {
    double rain = 0, pet = 0, aet = 0, surplus = 0, deficit = 0;
};

// store is both input and output: it comes in as the soil moisture before January and goes back to
// the caller as December's.
void writePage(frame::TextOut& out, const Choices& c, const std::string& station, int year,
               const shared::MonthValues& rain, const shared::MonthValues& pet, double& store) {
    for (int i = 0; i < 3; ++i) out.line("");
    out.line(std::string(20, ' ') + "Monthly Waterbalance-Thornthwaite-method - " + c.petType + " Data");
    out.line("");
    out.line(" Station : " + station);
    out.text(" Year    :").num(static_cast<double>(year)).text(std::string(15, ' '))
        .text("Available Water Holding Capacity :").num(c.capacity).text("mm").endLine();
    out.line(kDouble);
    out.line(" Month          Poten.  Actual                          Moist.            Soil");
    out.line("      Precip-   Evap.    Soil   Evap.                  Avail. Devia- Moisture");
    out.line("       itaion  Trans.  Moist.  Trans. Surplus Deficit  Index    tion    Index");
    out.line("         (mm)    (mm)    (mm)    (mm)    (mm)    (mm)");
    out.line(kDouble);
    Sums sums;
    for (int m = 0; m < 12; ++m) {
        const auto step = shared::thornthwaiteStep(c.capacity, store, rain[m], pet[m]);
        // Has to be set before the next month's step. With capacity 100, a store of 50, rain 110
        // and PET 50 make 110: the store becomes 100, 10 is surplus, and the next month starts
        // from 100.
        store = step.store;
        sums.rain += rain[m];
        sums.pet += pet[m];
        sums.aet += step.aet;
        sums.surplus += step.surplus;
        sums.deficit += step.deficit;
        out.line(frame::rightField(frame::formatPattern(static_cast<double>(m + 1), "####"), 5) + amount(rain[m]) + amount(pet[m]) +
                 amount(step.store) + amount(step.aet) + amount(step.surplus) + amount(step.deficit) +
                 index(step.mai) + index(step.deviation) + index(step.smi));
    }
    out.line(std::string(77, '-'));
    // The eight blanks keep the later sums under their columns: soil moisture is a level, not a
    // flow, so it has no yearly sum.
    out.line(std::string(5, ' ') + amount(sums.rain) + amount(sums.pet) + std::string(8, ' ') + amount(sums.aet) +
             amount(sums.surplus) + amount(sums.deficit));
    out.line(kDouble);
    out.line("\f");
}

}  // namespace

std::string yearText(double year) { return frame::trim(frame::numberText(year)); }

std::string reportPath(const std::string& outputFolder, const std::string& rainPath) {
    std::string name = frame::fs::fileName(frame::trim(rainPath));
    // Cuts four characters whatever they are: "stn_rf.csv" becomes "stn_rf". The size test keeps
    // the unsigned subtraction from wrapping on a shorter name, which leaves just ".txt".
    name.resize(name.size() > 4 ? name.size() - 4 : 0);
    return outputFolder + name + ".txt";
}

std::vector<std::string> yearList(const std::string& rainPath) {
    frame::RecordReader in = frame::RecordReader::open(rainPath);
    std::vector<std::string> years;
    in.line();
    in.line();
    double greatest = 0;
    while (!in.atEnd()) {
        const auto& f = in.record();
        const double y = frame::valueOf(f[0]);
        // Compared as numbers but stored as text without spaces: 1990, 1990, 1989, " 1991 " gives
        // "1990", "1991". Starting from 0, a year of 0 or less is not listed.
        if (y > greatest) {
            greatest = y;
            std::string t(f[0]);
            t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
            years.push_back(std::move(t));
        }
    }
    return years;
}

char petLetter(const std::string& petType) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    return petType.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(petType[0])));
}

bool knownPetType(const std::string& petType) {
    const char letter = petLetter(petType);
    return letter == 'N' || letter == 'A';
}

std::string unknownPetTypeText(const std::string& petType) {
    return "Poten. Evap. type " + petType + " not recognised: Actual or Normal ";
}

std::string budgetReport(const Choices& c) {
    // Checked before any file is opened, so below this point a letter other than N means A.
    if (!knownPetType(c.petType)) throw std::invalid_argument(unknownPetTypeText(c.petType));
    const char letter = petLetter(c.petType);
    // Normals fill this once and serve every year; actual PET replaces it with each year's block.
    shared::MonthValues pet{};
    std::optional<shared::MonthlySeriesReader> actual;
    if (letter == 'N') {
        const auto normal = shared::readNormalPet(c.petPath, 12);
        std::copy_n(normal.pet.begin(), 12, pet.begin());
    } else {
        actual.emplace(c.petPath);
    }

    shared::MonthlySeriesReader rain(c.rainPath);
    std::string station = rain.station();
    station.erase(std::remove(station.begin(), station.end(), ','), station.end());

    frame::TextOut out;
    // Declared outside the year loop so that January continues from the previous December.
    // Passed-over years leave it alone, so the first balanced year starts from the initial
    // moisture.
    double store = c.moisture;
    bool anyYear = false, anyPage = false;
    while (rain.nextYear()) {
        anyYear = true;
        // Ends the run at the first later year, so nothing after that block is read. anyYear is
        // already set, so a file that starts after the range gets the range fault below, not the
        // one for an empty file.
        if (rain.year() > c.endYear) break;
        // The actual PET runs block for block beside the rainfall, passed-over years included.
        if (actual) {
            if (!actual->nextYear())
                throw frame::FileFault(actual->name(), actual->lineNumber(),
                                       "the PET file ends before the rainfall year " + std::to_string(rain.year()) +
                                           " of " + rain.name());
            pet = actual->values();
        }
        // Must stay after the PET read: with a start of 1991, the 1990 blocks of both files are
        // consumed, and January 1991 meets its own PET.
        if (rain.year() < c.startYear) continue;
        // The store runs on from month to month: a month not observed stops the run.
        shared::requireObserved(rain, "rainfall");
        if (actual) {
            shared::requireObserved(*actual, "PET");
        } else {
            for (int m = 1; m <= 12; ++m)
                shared::requireObserved(pet[static_cast<std::size_t>(m - 1)], c.petPath, shared::normalPetLine(m),
                                        "PET", "month", m);
        }
        writePage(out, c, station, rain.year(), rain.values(), pet, store);
        anyPage = true;
    }
    // A file of head lines only, or a range that meets none of its years, would give a
    // report without a page and the job-end text.
    if (!anyYear) throw frame::FileFault(rain.name(), rain.lineNumber(), "the rainfall file holds no monthly records");
    if (!anyPage)
        throw frame::FileFault(rain.name(), 0, "the rainfall file holds no year from " + yearText(c.startYear) +
                                                   " to " + yearText(c.endYear));
    return out.take();
}

std::string runBudget(const Choices& c, const std::string& outputFolder) {
    const std::string report = reportPath(outputFolder, c.rainPath);
    // The report text is built before writeReport is entered, so a fault in the inputs leaves no
    // new report behind.
    frame::fs::writeReport(report, budgetReport(c), {c.rainPath, c.petPath});
    return report;
}

}  // namespace soilbudget
