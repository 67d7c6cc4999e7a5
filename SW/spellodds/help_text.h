/*
 * Holds the two texts as constants; adjacent literals join into one string, so a line break
 * appears only where \n is written, and the last line of each text has none.
 */
#pragma once
// spellodds' help and about texts, drawn as its help and about pictures.

namespace spellodds {

// The text promises rules that the calculation keeps: rain equal to the limit is wet, -99 is left
// out of the counts, and no spell runs past the end week. A change to one of them, or to the
// naming of the report, has to be made here too.
inline constexpr const char* kHelpText =
    "spellodds - probabilities of dry and wet spells of consecutive weeks\n"
    "\n"
    "What it does: classes every standard week of the chosen years as wet (rainfall at or\n"
    "above a limit) or dry (below it), finds the weekly Markov chain probabilities, and\n"
    "multiplies them along consecutive weeks into the probabilities that a dry or a wet\n"
    "spell of two, three or four weeks starts in each week of the chosen range.\n"
    "A spell never runs past the end week.\n"
    "\n"
    "What it reads: a weekly series file - station line, header line, then 52 records a\n"
    "year of year, week and rainfall in mm. A week of -99 is not observed: it is neither\n"
    "wet nor dry and is left out of the counts.\n"
    "\n"
    "Choices: Browse picks the file and fills the year and week lists. Pick or type the\n"
    "start and end week and year, and type up to ten limits in mm separated by commas.\n"
    "\n"
    "What it writes: one report in the output folder named after the input in capitals,\n"
    "with .txt for .csv: one table per limit. View opens an indented copy of it.";

inline constexpr const char* kAboutText =
    "spellodds\n"
    "Probabilities of dry and wet spells of consecutive weeks\n"
    "\n"
    "Monsoonscope - agro-meteorological analysis of station weather records\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora";

}  // namespace spellodds
