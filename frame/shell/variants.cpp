/*
 * Builds the table of per-program settings and looks rows up in it by name. build() starts each
 * program with row(), which fills the columns given for all of them, then changes single fields
 * where the program departs from the defaults of Variant, and appends a copy. allVariants() builds
 * the table on first use and keeps it; variantOf() searches it, and AppWindow takes its sizes,
 * check pattern, viewer and job-end text from the row found.
 */
#include "frame/shell/variants.h"

#include <stdexcept>
#include <string>

namespace frame {

namespace {

using CP = CheckPattern;
using BF = BatchForm;
using V = Viewer;

// The columns every row sets; the rest is changed per row after it.
Variant row(std::string_view program, int scrollMax, int helpW, int helpH, int aboutW, int aboutH,
            BF batchForm, CP checks, V viewer, std::string_view jobEnd) {
    // A field that neither row() nor build() sets keeps the default of Variant; aggregator, for
    // one, gets its window width that way.
    Variant v;
    // The text arguments are views. Every call passes literals, whose characters last for the
    // whole run; a temporary string would not.
    v.program = program;
    v.scrollMax = scrollMax;
    v.helpPicW = helpW;
    v.helpPicH = helpH;
    v.aboutPicW = aboutW;
    v.aboutPicH = aboutH;
    v.batchForm = batchForm;
    v.checks = checks;
    v.viewer = viewer;
    // Blanks in front, between the words and at the end belong to the message: jobEnd() passes
    // them on untrimmed, and the shell test counts them for each application.
    v.jobEnd = jobEnd;
    return v;
}

std::vector<Variant> build() {
    std::vector<Variant> t;
    // One variable serves all rows. Each begins by assigning the whole result of row(), so no
    // setting leaks in from the row before. Changes to a field must stand between that assignment
    // and push_back, which stores a copy.
    Variant v;

    // seasonspan
    v = row("seasonspan", 101, 1271, 1105, 1149, 1308, BF::None, CP::First, V::Text,
            "    J O B   E N D ");
    v.barLess = 100;
    v.scrollLeftTwiceWidth = true;
    v.helpHidesList = true;
    // batchList() then returns the one path even when it is called with batch true.
    v.batchRead = false;
    // load() takes the list margin off this width: 17040 - 528 leaves a list 16512 wide.
    v.windowWidth = 17040;
    t.push_back(v);

    // seasonreach
    v = row("seasonreach", 60, 2125, 1105, 2125, 1105, BF::None, CP::First, V::Text,
            "    J O B   E N D ");
    v.textWidth = 3875;
    v.titleWidth = 3855;
    v.aboutOverPanel = true;
    v.barLess = 450;
    v.scrollLeft = 450;
    v.scrollLeftFromRight = true;
    v.batchRead = false;
    v.windowWidth = 17040;
    t.push_back(v);

    // hotspell
    v = row("hotspell", 87, 1149, 2216, 1149, 528, BF::CurrentFolder, CP::Last, V::Program,
            "END OF JOB  ");
    v.barLess = 450;
    v.scrollLeft = 14559;
    v.windowWidth = 14970;
    t.push_back(v);

    // hydrotallyWeekly
    v = row("hydrotallyWeekly", 44, 1149, 1308, 1149, 1308, BF::None, CP::Last, V::Text,
            "    END OF JOB ");
    v.blanks = 120;
    v.textWidth = 5955;
    v.titleWidth = 6015;
    v.scrollLeft = 14920;
    v.helpHeight = 6100;
    v.aboutHeight = 6100;
    v.scrollBase = 6225;
    v.batchBox = false;
    // Needed beside batchBox: batchList() consults batchRead alone, so clearing only the other
    // would still let it list a folder.
    v.batchRead = false;
    v.windowWidth = 15375;
    // Programs that set no height of their own, such as aggregator, end with 6320.
    v.listHeight = 6200;
    t.push_back(v);

    // peakthermo
    v = row("peakthermo", 75, 1149, 1308, 1149, 1308, BF::CurrentFolder, CP::First, V::Program,
            "END OF JOB  ");
    v.blanks = 100;
    v.textWidth = 5145;
    v.titleWidth = 5175;
    v.scrollLeft = 14520;
    v.windowWidth = 14970;
    t.push_back(v);

    // The launcher: its message panel; its help and about panels are its own.
    v = row("Monsoonscope", 0, 0, 0, 0, 0, BF::None, CP::First, V::None, "");
    // For the lookup this is a row like the others, but it is no application: the shell test
    // leaves it out when it matches rows with job-end messages.
    v.title = "  Monsoonscope";
    v.aboutOverPanel = true;
    v.helpButton = "Help";
    v.aboutButton = "About";
    v.batchBox = false;
    v.batchRead = false;
    v.windowWidth = 14025;
    t.push_back(v);

    // lowthermo
    v = row("lowthermo", 86, 1099, 1002, 1149, 1308, BF::CurrentFolder, CP::First, V::Program,
            "END OF JOB ");
    t.push_back(v);

    // relabeller
    v = row("relabeller", 56, 1281, 827, 1149, 1308, BF::ProgramFolder, CP::First, V::None,
            "    J O B   E N D ");
    v.scrollBase = 6450;
    v.helpButton = "Help";
    v.suiteLabel = "Label4";
    t.push_back(v);

    // rainshortfall
    v = row("rainshortfall", 95, 1073, 1120, 1150, 787, BF::ProgramFolder, CP::Single, V::Text,
            "J O B  E N D ");
    t.push_back(v);

    // stormcount
    v = row("stormcount", 110, 1149, 1223, 1149, 520, BF::ProgramFolder, CP::Single, V::Program,
            "J O B   E N D ");
    v.helpButton = "Help";
    t.push_back(v);

    // basecheck
    v = row("basecheck", 55, 1178, 817, 1149, 442, BF::CurrentFolder, CP::Single, V::Text,
            "END OF JOB");
    v.scrollLeft = 14850;
    // load() then leaves the border, the maximised state and the width of VScroll1 alone, while
    // List1 is still placed.
    v.keepDesignState = true;
    // Stays in force because load() skips its own width of 300 for this row; the load test expects
    // 255 afterwards.
    v.designScrollWidth = 255;
    t.push_back(v);

    // heatsum
    v = row("heatsum", 100, 1149, 1105, 1149, 515, BF::OneFile, CP::First, V::None,
            "J O B  E N D ");
    v.batchBox = false;
    v.batchRead = false;
    t.push_back(v);

    // chillspell
    v = row("chillspell", 77, 1149, 1006, 1149, 528, BF::CurrentFolder, CP::Last, V::Program,
            "END OF JOB  ");
    v.barLess = 450;
    v.scrollLeft = 14559;
    v.windowWidth = 14970;
    t.push_back(v);

    // markovchanceWeekly
    v = row("markovchanceWeekly", 78, 1068, 1048, 1068, 515, BF::None, CP::First, V::Text,
            "END OF JOB ");
    v.batchBox = false;
    v.batchRead = false;
    t.push_back(v);

    // normal
    v = row("normal", 62, 1178, 979, 1060, 429, BF::CurrentFolder, CP::Single, V::None, "END OF JOB ");
    v.suiteLabel = "Label4";
    t.push_back(v);

    // soilbudget
    v = row("soilbudget", 59, 1068, 890, 1068, 616, BF::None, CP::First, V::Text,
            "      END OF JOB ");
    v.blanks = 110;
    v.textWidth = 5355;
    v.titleWidth = 5295;
    v.title = "  Monsoonscope";
    v.batchBox = false;
    v.batchRead = false;
    t.push_back(v);

    // spellodds
    v = row("spellodds", 65, 1068, 894, 1068, 539, BF::None, CP::Last, V::Text, " END OF JOB ");
    v.helpButton = "Help";
    v.aboutButton = "About";
    v.batchBox = false;
    v.batchRead = false;
    t.push_back(v);

    // skewfit
    v = row("skewfit", 56, 1149, 836, 1068, 523, BF::CurrentFolder, CP::Single, V::Text, "END OF JOB ");
    t.push_back(v);

    // rawscreen
    v = row("rawscreen", 73, 1068, 960, 1082, 431, BF::CurrentFolder, CP::Single, V::Text, "END OF JOB");
    v.scrollLeft = 14700;
    v.keepDesignState = true;
    // As with basecheck, the scroll bar ends at this width and not at 300.
    v.designScrollWidth = 375;
    v.suiteLabel = "Label4";
    t.push_back(v);

    // calshift
    v = row("calshift", 61, 1077, 876, 1068, 515, BF::None, CP::First, V::Program,
            "J O B  E N D           ");
    v.scrollBase = 6400;
    v.helpButton = "HELP";
    v.batchBox = false;
    v.batchRead = false;
    v.suiteLabel = "Label4";
    t.push_back(v);

    // measureswap
    v = row("measureswap", 73, 1068, 928, 1064, 459, BF::CurrentFolder, CP::Single, V::None, "END OF JOB");
    v.aboutButton = "About";
    v.suiteLabel = "Msname";
    t.push_back(v);

    // cropstress
    v = row("cropstress", 63, 975, 898, 1149, 440, BF::ProgramFolder, CP::Single, V::Program,
            "J O B  E N D ");
    v.barLess = 440;
    v.scrollLeft = 14850;
    v.scrollBase = 6375;
    v.helpButton = "Help";
    v.listLeft = 230;
    // Gives a list of 15240 - 506 = 14734, against 14712 with the usual margin of 528.
    v.listWidthLess = 506;
    v.suiteLabel = "msname_LBL";
    v.logo = "msname_IMG";
    v.logo2 = "Zantho";
    t.push_back(v);

    // Wetcounter: prompts in "&H808080", given back "&H80000012".
    v = row("Wetcounter", 53, 991, 783, 1011, 554, BF::CurrentFolder, CP::Single, V::Text, "END OF JOB ");
    // placeholder() uses these two when its caller passes kProgramColour; a colour given in the
    // call wins over the row.
    v.promptGrey = 0x00808080;
    v.promptRestore = 0x80000012;
    t.push_back(v);

    // periodfetch
    v = row("periodfetch", 25, 1102, 667, 1068, 515, BF::None, CP::First, V::None,
            "J O B  E N D           ");
    v.blanks = 95;
    v.beep = false;
    v.textWidth = 4755;
    v.titleWidth = 4815;
    v.scrollLeft = 14797;
    v.scrollBase = 6400;
    v.batchBox = false;
    v.batchRead = false;
    v.suiteLabel = "Label4";
    t.push_back(v);

    // aggregator
    v = row("aggregator", 10, 981, 573, 1149, 599, BF::CurrentFolder, CP::Single, V::Text, "END OF JOB ");
    v.aboutButton = "About";
    v.suiteLabel = "Label4";
    t.push_back(v);

    // ingestor
    v = row("ingestor", 25, 965, 588, 1061, 420, BF::OneFile, CP::First, V::Text,
            "J O B  E N D           ");
    v.barLess = 450;
    v.scrollLeft = 14850;
    v.batchBox = false;
    v.batchRead = false;
    v.suiteLabel = "Label4";
    t.push_back(v);

    // The order of the rows has no effect on a lookup as long as the names differ; of two rows
    // with one name the second would never be found.
    return t;
}

}  // namespace

const std::vector<Variant>& allVariants() {
    // Initialised once, even when several threads make the first call together, and const from
    // then on, so the references handed out by variantOf() stay valid while the program runs.
    static const std::vector<Variant> table = build();
    return table;
}

// The whole name must match, letter case counting: "Wetcounter" is found, "wetcounter" is not.
const Variant& variantOf(std::string_view program) {
    for (const Variant& v : allVariants())
        if (v.program == program) return v;
    // There is no fallback row, so constructing an AppWindow by an unknown name fails with this
    // exception and leaves no half-configured window.
    throw std::out_of_range("no variant row for program " + std::string(program));
}

}  // namespace frame
