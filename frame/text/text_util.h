#pragma once
// Small text helpers of the suite's files: blanks trimmed, right-aligned fields, ASCII
// upper case and comparison without regard to letter case.
#include <cstddef>
#include <string>
#include <string_view>

namespace frame {

// Blanks (spaces only) removed at both ends.
std::string trim(std::string_view text);

// A right-aligned field of width w: the text padded with blanks on the left, or
// only its last w characters when it is longer.
std::string rightField(std::string_view text, std::size_t w);

// Upper case of ASCII letters; case-insensitive comparison of ASCII texts.
std::string upper(std::string_view text);
bool equalsNoCase(std::string_view a, std::string_view b);

// The text with each control byte (below 0x20) written out as \0 for NUL, else as \x and
// two hexadecimal digits, so that a message shows every byte of it and none cuts it short.
std::string visibleText(std::string_view text);

// True when the text holds a control byte (below 0x20): such a text is no number.
bool holdsControlByte(std::string_view text);

}  // namespace frame
