#pragma once
// The observed-data screen: each value of a daily record tested against the ranges file
// and against the day's other values (maximum against minimum, first humidity against
// second). A value that fails gets a finding, its text followed by a bracketed note, in
// the cell of its column. Pure functions: nothing here reads or writes a file.
#include <string>
#include <string_view>
#include <vector>

#include "SW/rawscreen/ranges.h"

namespace rawscreen {

inline constexpr int kMaxColumns = 20;   // value columns a file may have

enum class ColumnClass { None, MaxT, MinT, RH1, RH2, WS, RF, SS, EVP };

// The class of a value column by the beginning of its heading, upper-cased with every
// blank removed: "max t" and "Rf (mm)" are classed, "RH(%)" and "PET(MM)" are not.
ColumnClass classOf(std::string_view heading);

struct Classification {
    std::vector<ColumnClass> classes;       // one per value column, in position order
    // 0-based position of the last column of each class used across columns; -1 if none.
    int maxT = -1, minT = -1, rh1 = -1, rh2 = -1;
    int temperatureCount = 0;               // columns of class MaxT or MinT
    int humidityCount = 0;                  // columns of class RH1 or RH2
};

Classification classify(const std::vector<std::string>& headings);

// Why the screen cannot run on these columns, or the empty text when it can: more than
// kMaxColumns value columns, or a cross-column test that would pair two columns of one
// class (two MAXT and no MINT, MAXT and MINT with one of them doubled, two RH1 and no RH2...).
std::string columnProblem(const Classification& c);

// The value rounded to a whole number, halves to the even one: 24.5 -> 24, 25.5 -> 26,
// -0.5 -> 0, -1.5 -> -2. Kept in double precision, so any reading can be compared.
double wholeValue(double v);

struct Screened {
    std::vector<std::string> cells;   // one per value column; empty when no finding
    int findings = 0;                 // every write counts, a replacing one too
};

// Screens one record's value texts (as read, one per value column of `c`).
Screened screen(const Classification& c, const std::vector<std::string_view>& values,
                const Ranges& ranges);
// As screen(), into `out`, whose cells' storage is reused from record to record.
void screenInto(const Classification& c, const std::vector<std::string_view>& values,
                const Ranges& ranges, Screened& out);

}  // namespace rawscreen
