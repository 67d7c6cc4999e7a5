/*
 * Two fixed texts, header-only, which the window hands to its help and about buttons when it
 * builds its layout.
 */
#pragma once
// soilbudget's help and about texts, drawn as its help and about pictures.

namespace soilbudget {

// Adjacent literals join into one string, so a line break appears just where a \n is written. The
// text repeats rules kept elsewhere: the zero refusal for moisture and capacity sits in
// Window::process(), and the report's name comes from reportPath(). A change there needs the same
// change here.
inline constexpr const char* kHelpText =
    "soilbudget - monthly water balance after Thornthwaite\n"
    "\n"
    "What it does: runs the book-keeping soil water balance month after month for a range\n"
    "of years and writes one page a year: rainfall, PET, soil moisture, actual\n"
    "evapotranspiration, surplus, deficit, the moisture availability index, its deviation\n"
    "from 1 and the soil moisture index, with the year's totals.\n"
    "\n"
    "Inputs:\n"
    "  Precipitation: a monthly rainfall series file (12 records a year, year,month,value).\n"
    "  Potential Evapotranspiration: Actual - a monthly PET series in step with the rainfall\n"
    "  file, year by year; Normal - a monthly normal PET file (12 records month,PET) used\n"
    "  for every year.\n"
    "  Moisture: the initial soil moisture in mm (0 is not accepted).\n"
    "  Capacity: the available water holding capacity in mm (0 is not accepted).\n"
    "  Start and End: the years to balance. Years before the start year are passed over;\n"
    "  the first balanced year starts from the initial soil moisture and the store is\n"
    "  carried from December into the next January.\n"
    "\n"
    "Output: output/<rainfall file name>.txt, one page per year. View opens it.\n"
    "A month with PET 0 shows 0.00 for the moisture availability index and its deviation.\n";

// Being inline constexpr, the pointer can be included in several sources without a second
// definition at link time.
inline constexpr const char* kAboutText =
    "soilbudget\n"
    "\n"
    "Monthly soil water balance after Thornthwaite.\n"
    "Part of the Monsoonscope suite of agro-meteorological tools.\n";

}  // namespace soilbudget
