#pragma once
// One row per program of the suite's variant tables: message panel, help and about panels,
// the shell's batch list, check pattern, viewer, job-end message and set-up variants.
// A program's own code says only what is its own; what differs between programs in the
// frame's mechanisms lives here.
#include <string_view>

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
};

const Variant& variantOf(std::string_view program);   // throws std::out_of_range when unknown

}  // namespace frame
