/*
 * Describes the peakthermo form as data. One threshold::Twin is filled with captions, check
 * messages, report suffixes, writer functions and the two texts, and is then moved into a
 * ThresholdWindow that the caller owns through the frame::Form base. No temperature is read or
 * counted here; the three writer functions are only passed on.
 */
#include "SW/peakthermo/window.h"

#include <memory>

#include "SW/peakthermo/reports.h"
#include "shared/threshold_window.h"

namespace {

// The text repeats the report endings that are set as suffixes below, so renaming one there means
// changing it here too.
constexpr const char* kHelp =
    "peakthermo - days of daily maximum temperature at or above thresholds\n"
    "\n"
    "Browse: choose a daily file of maxima (station line, header line, then date,value).\n"
    "Range: the thresholds in ascending order, separated by commas (40,41,42); a single\n"
    "threshold is typed with a comma after it (40,).\n"
    "Output Type:\n"
    "  Frequency - per year and month, the days at or above each threshold.\n"
    "  Occurrance - the days whose value lies in a band from one threshold up to the next.\n"
    "  Frequency - Range - per year and month, the days in each band.\n"
    "A value of -99 is a day not observed: no report counts or lists it.\n"
    "Batch: every file of the chosen file's folder with the same extension.\n"
    "Reports go to the output folder as <file> Frequency.csv, <file> Occurrance.csv and\n"
    "<file> Frequency - Range.csv; View opens the report of the chosen file and type.\n";

constexpr const char* kAbout =
    "peakthermo\n"
    "Threshold counts of daily maximum temperature\n"
    "\n"
    "Part of the Monsoonscope suite.\n";

}  // namespace

std::unique_ptr<frame::Form> make_window_peakthermo() {
    threshold::Twin twin;
    twin.program = "peakthermo";
    twin.caption = "  peakthermo";
    twin.outputPrompt = " Output Type";
    twin.dropDownEmpties = true;
    twin.rangeLabel = true;
    twin.checkMessages = {"NO Data file selected ", "Output Type NOT selected", "Ranges NOT available ",
                          "Range exceeded the limit of 10 values"};
    twin.wholeAscending = true;
    // Suffixes and writers stand in the same order: Frequency, Occurrance, Frequency - Range.
    // Reorder or extend both lists together, or a report could go out under another report's name.
    twin.suffixes = {" Frequency.csv", " Occurrance.csv", " Frequency - Range.csv"};
    twin.writers = {peakthermo::writeFrequency, peakthermo::writeOccurrance, peakthermo::writeFrequencyRange};
    twin.helpText = kHelp;
    twin.aboutText = kAbout;
    return std::make_unique<threshold::ThresholdWindow>(std::move(twin));
}
