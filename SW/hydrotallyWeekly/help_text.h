/*
 * Defines the help and about texts as string constants; inline lets several source files include
 * them and share one copy of each.
 */
#pragma once
// hydrotallyWeekly's help and about texts, drawn as its help and about pictures.

namespace hydrotally {

// The literals join into one string, so each line carries its own line break. The text repeats
// rules kept in the balance code, such as the limit of week 52 and the report's name with its two
// blanks before Weekly, and has to change with them. An example of the sowing rule: from CSW 20
// with 10, 15 and 30 mm a week, an ARF of 50 is reached in week 22, at 55 mm.
inline constexpr const char* kHelpText =
    "hydrotallyWeekly - weekly crop water balance and satisfaction index (WRSI)\n"
    "\n"
    "What it does: for every year of a weekly rainfall file places a crop in the year from\n"
    "its sowing week, compares its weekly water requirement (crop coefficient x PET) with the\n"
    "rain through a soil-water store of the given capacity and follows the water\n"
    "requirement satisfaction index from 100 down.\n"
    "\n"
    "What it reads: a weekly rainfall series file (52 records a year); a PET file, either\n"
    "Normal (one normal PET value per standard week, used every year) or Actual (a weekly\n"
    "PET series running year by year with the rainfall file); a crop-coefficient file (a\n"
    "crop line, then one coefficient a line).\n"
    "\n"
    "Choices: Capacity is the available water holding capacity in mm; Duration the crop's\n"
    "weeks (Browse of the coefficients fills it). Sowing week Known: type the sowing week.\n"
    "Not Known: the sowing week is the first week from the critical sowing week (CSW) by\n"
    "which the rain since then reaches the accumulated rainfall (ARF).\n"
    "\n"
    "What it writes: one report in the output folder named after the rainfall file with\n"
    "\" FAO Water Balance  Weekly.txt\"; a season past week 52 or a year without a sowing\n"
    "week is noted instead of its table. View opens it.";

inline constexpr const char* kAboutText =
    "hydrotallyWeekly\n"
    "Weekly FAO crop water balance\n"
    "\n"
    "Monsoonscope - agro-meteorological analysis of station weather records\n"
    "\n"
    "Varnholt\n"
    "Dellacourt\n"
    "Pellmora";

}  // namespace hydrotally
