/*
 * Turns a month into a season number by inclusive ranges, and a season number into fixed text.
 * Input outside the ranges gives an empty result, not a fault, so callers must test for it.
 */
#include "shared/season.h"

namespace shared {

std::optional<int> seasonOfMonth(int month) {
    if (month >= 1 && month <= 2) return 1;
    if (month >= 3 && month <= 5) return 2;
    if (month >= 6 && month <= 9) return 3;
    if (month >= 10 && month <= 12) return 4;
    return std::nullopt;
}

std::string_view seasonLabel(int season) {
    static constexpr std::string_view labels[kSeasons] = {"Winter", "Summer", "Southwest monsoon",
                                                          "Northeast monsoon"};
    // Seasons count from 1, so 3 reads labels[2]; the range test runs before the subscript.
    return season >= 1 && season <= kSeasons ? labels[season - 1] : std::string_view{};
}

std::string_view seasonLegend(int season) {
    static constexpr std::string_view legends[kSeasons] = {
        "Winter            : Jan-Feb", "Summer            : Mar-May",
        "Southwest monsoon : Jun-Sep", "Northeast monsoon : Oct-Dec"};
    return season >= 1 && season <= kSeasons ? legends[season - 1] : std::string_view{};
}

}  // namespace shared
