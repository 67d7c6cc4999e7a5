#pragma once
// The four seasons within one calendar year: 1 Winter Jan-Feb, 2 Summer Mar-May,
// 3 Southwest monsoon Jun-Sep, 4 Northeast monsoon Oct-Dec.
#include <optional>
#include <string_view>

namespace shared {

inline constexpr int kSeasons = 4;

std::optional<int> seasonOfMonth(int month);       // nothing outside 1-12
std::string_view seasonLabel(int season);          // "Winter" ... "Northeast monsoon"
std::string_view seasonLegend(int season);         // "Winter            : Jan-Feb"

}  // namespace shared
