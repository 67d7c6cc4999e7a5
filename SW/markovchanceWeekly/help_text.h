/*
 * Holds two fixed texts as inline constants, so that several sources can include the header and
 * share one definition.
 */
#pragma once
// markovchanceWeekly's help and about texts, drawn as its help and about pictures.

namespace markovchance {

// Adjacent literals join into one string, so a line ends only where \n is written. The text
// restates rules that the code keeps elsewhere, such as wet at or above the limit, -99 left out of
// the counts and the .txt report name, and has to change with them.
inline constexpr const char* kHelpText =
    "markovchance - weekly Markov chain probabilities of rainfall\n"
    "\n"
    "What it does: classes every standard week of the chosen years as wet (rainfall at or\n"
    "above a limit) or dry (below it), counts how often each week follows a wet or a dry\n"
    "week, and gives for each week of the chosen range the initial probabilities P(W) and\n"
    "P(D) and the conditional probabilities P(W/W), P(D/W), P(D/D) and P(W/D).\n"
    "Week 1 is paired with week 52 of the year before, so it rests on one year fewer.\n"
    "\n"
    "What it reads: a weekly series file - station line, header line, then 52 records a\n"
    "year of year, week and rainfall in mm. A week of -99 is not observed: it is neither\n"
    "wet nor dry and is left out of the counts.\n"
    "\n"
    "Choices: Browse picks the file and fills the year lists. Type the start and end week\n"
    "(1 to 52), pick or type the start and end year, and type up to ten limits in mm\n"
    "separated by commas.\n"
    "\n"
    "What it writes: one report in the output folder named after the input with .txt:\n"
    "one table per limit, then the inputs. View opens it.";

// The last line has no \n, so the text ends without an empty line.
inline constexpr const char* kAboutText =
    "markovchance\n"
    "Weekly Markov chain probabilities of rainfall\n"
    "\n"
    "Monsoonscope - agro-meteorological analysis of station weather records\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora";

}  // namespace markovchance
