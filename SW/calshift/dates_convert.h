#pragma once
// Rewriting the dates of a daily station file as suite date texts (month/day/year), read
// in the order of day, month and year that a format text names: one date field whose
// parts a non-digit character separates (month as a number or a three-letter English
// name), or three fields. The station line loses its commas, the date heading(s) become
// "Date", the rest of every record is copied unchanged.
#include <array>
#include <string>
#include <string_view>

namespace calshift {

// The format texts offered, in list order.
inline constexpr std::array<std::string_view, 8> kFormats = {
    "dd mm yyyy", "mm dd yyyy", "yyyy dd mm", "yyyy mm dd",
    "dd mmm yyyy", "dd mm yy", "mm dd yy", "dd mmm yy"};

// Order codes: 1 day-month-year, 2 month-day-year, 3 year-day-month, 4 year-month-day,
// 5 day-month name-year. 0 when the format text matches no rule.
int orderCode(std::string_view formatText);

// A record's date field with its parts separated by commas: every occurrence of its first
// non-digit character replaced by a comma and the text upper-cased (digits alone are left
// as they are); under order code 5 the first month name found becomes its number.
std::string separateDateParts(std::string_view date, int order);

// The whole conversion of one file's content under order code 1..5. A record whose date
// parts are no whole numbers, do not form a calendar date, or that holds nothing after
// its date is a FileFault naming the file and the line.
std::string convert(const std::string& content, const std::string& name, int order);

// Where the result of an input goes: the output folder and the input's file name.
std::string resultPath(const std::string& input, const std::string& outputFolder);

// Reads, converts and writes the result; refuses a result that would replace the input.
void convertFile(const std::string& input, const std::string& result, int order);

}  // namespace calshift
