#pragma once
// One row per program of the suite's variant tables: message panel, help and about panels,
// the shell's batch list, check pattern, viewer, job-end message and set-up variants.
// A program's own code says only what is its own; what differs between programs in the
// frame's mechanisms lives here.
#include <string_view>
#include <vector>

#include "frame/form/form.h"

namespace frame {

enum class CheckPattern { First, Last, Single };
enum class BatchForm { None, CurrentFolder, ProgramFolder, OneFile };
enum class Viewer { None, Text, Program };

struct Variant {
    std::string_view program;
    // Message panel.
    int blanks = 80;                   // N blanks before the message text
    bool beep = true;
    int textWidth = 3675;              // msgtxt01 width
    int titleWidth = 3735;             // title bar and bottom strip width
    std::string_view title = "Monsoonscope";
    bool aboutOverPanel = false;       // the about picture lies in front of the panel
    // Help and about panels (twips). Bar width and scroll bar left are W - x when the
    // *FromRight flag is set, else absolute.
    int barLess = 500;                 // tborder width = W - barLess
    int scrollLeft = 14790;
    bool scrollLeftFromRight = false;  // scrollLeft is W - scrollLeft
    bool scrollLeftTwiceWidth = false; // seasonspan: W - 2 x scroll bar width
    int helpHeight = 6300;
    int aboutHeight = 6300;
    int scrollBase = 6420;
    int scrollMax = 0;
    int helpPicW = 0, helpPicH = 0;    // pixels
    int aboutPicW = 0, aboutPicH = 0;
    bool helpHidesList = false;        // seasonspan: Help hides List1 for good, and the
                                       // picture is W - the window's screen left / 2 wide
    std::string_view helpButton = "help";    // the buttons' own spelling
    std::string_view aboutButton = "about";
    // Shell.
    bool batchBox = true;              // the batch box is present
    bool batchRead = true;             // and read by the process handler
    BatchForm batchForm = BatchForm::CurrentFolder;
    CheckPattern checks = CheckPattern::First;
    Viewer viewer = Viewer::Text;
    std::string_view jobEnd = "END OF JOB ";
    int windowWidth = 15240;
    // Window set-up at load.
    bool keepDesignState = false;      // basecheck, rawscreen: skip state, border, bar width
    int designScrollWidth = 300;       // their scroll bar's design width
    int listLeft = 240;                // cropstress 230
    int listHeight = 6320;             // hydrotallyWeekly 6200
    int listWidthLess = 528;           // List1 width = W - listWidthLess (cropstress 506)
    // Placeholder prompts: the grey they are shown in and the colour given back.
    Colour promptGrey = kGrey;
    Colour promptRestore = kWindowText;
    // Credit block: the names of the suite-name label and of the two logos.
    std::string_view suiteLabel = "msname";
    std::string_view logo = "Image1";
    std::string_view logo2 = "Image2";
};

const Variant& variantOf(std::string_view program);   // throws std::out_of_range when unknown
const std::vector<Variant>& allVariants();             // every program, the launcher included

}  // namespace frame
