/*
 * Builds the chillspell window by filling a wave::Twin with its name, caption, tool and texts and
 * giving it to the shared WaveWindow, which holds the behaviour.
 */
#include "SW/chillspell/window.h"

#include <memory>

#include "shared/wave_window.h"

namespace {

// The bands leave a gap: with a normal of 12, 7 to 6 is a Cold Wave and 5 or less a severe one,
// but 5.5 gets no label.
constexpr const char* kHelp =
    "chillspell - cold-wave days against the file's own daily normal\n"
    "\n"
    "Browse: choose a daily file of minima (station line, header line Date,MINT(C), then\n"
    "date,value). The normal of each calendar day is the mean of its values above 0 over\n"
    "all years of the file, to one decimal.\n"
    "  Normal 10 C or more: Cold Wave 5 to 6 C below it, Severe Cold Wave 7 C or more below.\n"
    "  Normal below 10 C: Cold Wave 4 to 5 C below it, Severe Cold Wave 6 C or more below.\n"
    "  A day at or below 0 C whose normal is above 0 is a Cold Wave otherwise.\n"
    "A value of -99 is a day not observed: it is never a wave day, counted or listed.\n"
    "Season: the start and end months, within one year; its days and counts are reported.\n"
    "batch: every file of the chosen file's folder with the same extension.\n"
    "The report <file>.csv goes to the output folder: the listed days, then per year and\n"
    "season month the cold-wave and severe cold-wave days.\n";

constexpr const char* kAbout =
    "chillspell\n"
    "Cold-wave days of daily minimum temperature\n"
    "\n"
    "Part of the Monsoonscope suite.\n";

}  // namespace

std::unique_ptr<frame::Form> make_window_chillspell() {
    wave::Twin twin;
    twin.program = "chillspell";
    // The blanks around the name belong to the caption; the window test compares it exactly.
    twin.caption = " chillspell ";
    // Selects the cold rules; a file with the code MAXT is still judged for heat waves under this
    // tool.
    twin.tool = wave::Tool::Cold;
    twin.helpText = kHelp;
    twin.aboutText = kAbout;
    return std::make_unique<wave::WaveWindow>(std::move(twin));
}
