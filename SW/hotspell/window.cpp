/*
 * Fills a wave::Twin with hotspell's name, caption, texts and the heat tool, and hands it to the
 * shared wave::WaveWindow, which does the rest.
 */
#include "SW/hotspell/window.h"

#include <memory>

#include "shared/wave_window.h"

namespace {

// The thresholds, departures and report name are repeated here as plain text. Nothing ties them to
// the wave rules, so a change there needs the same change in this text.
constexpr const char* kHelp =
    "hotspell - heat-wave days against the file's own daily normal\n"
    "\n"
    "Browse: choose a daily file of maxima (station line, header line Date,MAXT(C), then\n"
    "date,value). The normal of each calendar day is the mean of its values above 0 over\n"
    "all years of the file, to one decimal.\n"
    "Regions: Plains (threshold 40 C) or Hilly Regions (threshold 30 C).\n"
    "  Heat Wave: the day reaches the threshold, or lies 5 to 6 C above its normal.\n"
    "  Severe Heat Wave: below the threshold and 7 C or more above its normal.\n"
    "A value of -99 is a day not observed: it is never a wave day, counted or listed.\n"
    "Season: the start and end months, within one year; its days and counts are reported.\n"
    "batch: every file of the chosen file's folder with the same extension.\n"
    "The report <file> Heat Wave <region>.csv goes to the output folder: the listed\n"
    "days, then per year and season month the heat-wave and severe heat-wave days.\n";

constexpr const char* kAbout =
    "hotspell\n"
    "Heat-wave days of daily maximum temperature\n"
    "\n"
    "Part of the Monsoonscope suite.\n";

}  // namespace

std::unique_ptr<frame::Form> make_window_hotspell() {
    wave::Twin twin;
    twin.program = "hotspell";
    twin.caption = "  hotspell ";
    twin.tool = wave::Tool::Heat;
    twin.helpText = kHelp;
    twin.aboutText = kAbout;
    // The window takes twin over by move, so every field must be set before this line.
    return std::make_unique<wave::WaveWindow>(std::move(twin));
}
