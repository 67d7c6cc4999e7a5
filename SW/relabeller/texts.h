/*
 * Holds the wording of the help and about pictures as compile-time constants, apart from the code
 * that draws them. Form1::layout() copies both into strings and hands them to addHelpAbout().
 * Being inline, they can be included from several sources without duplicate definitions.
 */
#pragma once
// relabeller's help and about texts, drawn as the window's help and about pictures.
#include <string_view>

namespace relabeller {

// The adjacent literals join into one text, so a line break exists only where "\n" is written, and
// the columns are lined up with blanks. The st01.csv examples give the same names as rows of the
// rules test, so a change to a rule has to be carried over here.
inline constexpr std::string_view kHelpText =
    "relabeller - copies of files under new names built by rules\n"
    "\n"
    "1. Press Browse and choose a file.\n"
    "2. Choose a Method, then a Mode; the boxes below name the one or two values it needs.\n"
    "3. Choose Trial to see the new name only, or Rename to copy the file under the new\n"
    "   name into the suite's output folder. The file itself is never changed or moved.\n"
    "4. Tick Batch to apply the rule to every file of that folder whose name ends in the\n"
    "   same three letters.\n"
    "5. Press Process. The new name of the last file is shown above the Process button.\n"
    "\n"
    "Methods and modes (st01.csv is the example)\n"
    "Replace  File Name   every 'Change from' in the name before its extension becomes\n"
    "                     'Change to': 01 to 02 gives st02.csv\n"
    "Replace  Extention   the same within the extension, its dot included: csv to txt\n"
    "                     gives st01.txt\n"
    "Insert   Front       the text goes in front of the name: new_ gives new_st01.csv\n"
    "Insert   End         the text goes in front of the extension: _a gives st01_a.csv\n"
    "Insert   In between  the text begins at the given position of the name: X at 3\n"
    "                     gives stX01.csv\n"
    "Crop     Characters  the given number of characters go from the given position of\n"
    "                     the name before its extension: 2 and 2 give s1.csv\n"
    "Crop     Word        every occurrence of the word goes: 01 gives st.csv\n"
    "\n"
    "Letter case counts in every text. Blanks around a text are dropped.\n"
    "A new name must be a plain file name, and a copy never replaces the file itself or\n"
    "another file of the same run. Rules on the extension need a name with a dot.\n";

// Laid out like the help text, with "\n" ending each line and a lone "\n" giving an empty one.
inline constexpr std::string_view kAboutText =
    "relabeller\n"
    "Copies of files under new names built by rules\n"
    "\n"
    "A program of the Monsoonscope suite for the agro-meteorological analysis\n"
    "of station weather data.\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora\n";

}  // namespace relabeller
