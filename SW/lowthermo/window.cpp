/*
 * Builds the lowthermo window by filling a threshold::Twin with texts, switches and report writers
 * and handing it to the shared ThresholdWindow. No event is handled here: what sets this program
 * apart from its relatives is data in the Twin.
 */
#include "SW/lowthermo/window.h"

#include "SW/lowthermo/reports.h"
#include "shared/threshold_window.h"

namespace {

// Names the output types and report endings that the Twin below sets, so a change to the suffixes
// has to be made here too.
constexpr const char* kHelp =
    "lowthermo - days of daily minimum temperature at or below thresholds\n"
    "\n"
    "Browse: choose a daily file of minima (station line, header line, then date,value).\n"
    "Range: the thresholds separated by commas, highest first for the bands (10,5,0).\n"
    "Output type:\n"
    "  Frequency - per year and month, the days at or below each threshold.\n"
    "  Occurrance - the days whose value lies in a band above one threshold up to the one before.\n"
    "  Frequency - Range - per year and month, the days in each band.\n"
    "A value of -99 is a day not observed: no report counts or lists it.\n"
    "Batch: every file of the chosen file's folder with the same extension.\n"
    "Reports go to the output folder as <file> frequency.csv, <file> Occurrance.csv and\n"
    "<file> frequency - Range.csv; View opens the report of the chosen file and type.\n";

constexpr const char* kAbout =
    "lowthermo\n"
    "Threshold counts of daily minimum temperature\n"
    "\n"
    "Part of the Monsoonscope suite.\n";

}  // namespace

std::unique_ptr<frame::Form> make_window_lowthermo() {
    threshold::Twin twin;
    twin.program = "lowthermo";
    twin.caption = "lowthermo";
    twin.outputPrompt = "Select Application";
    twin.dropDownEmpties = false;
    twin.rangeLabel = false;
    // Listed in the order of the checks: file, type, range, number of values.
    twin.checkMessages = {"NO Data file selected", "Output Type not selected", "Range NOT available",
                          "Ranges exceeded the limit of 10"};
    twin.wholeAscending = false;
    // Suffixes and writers pair up by position, in the order Frequency, Occurrance, Frequency -
    // Range; reordering one list alone would put a report under another type's name.
    twin.suffixes = {" frequency.csv", " Occurrance.csv", " frequency - Range.csv"};
    twin.writers = {lowthermo::writeFrequency, lowthermo::writeOccurrance, lowthermo::writeFrequencyRange};
    twin.helpText = kHelp;
    twin.aboutText = kAbout;
    return std::make_unique<threshold::ThresholdWindow>(std::move(twin));
}
