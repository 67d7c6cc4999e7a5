/*
 * Works on plain bytes: each function takes views, changes nothing in place and returns a new
 * string or a bool. Letter case is mapped by ASCII ranges, so the locale plays no part and bytes
 * above 0x7F stay as they are.
 */
#include "frame/text/text_util.h"

namespace frame {

std::string trim(std::string_view text) {
    // The kept part is [b, e); for a text of blanks alone b meets e and the result is empty.
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return std::string(text.substr(b, e - b));
}

std::string rightField(std::string_view text, std::size_t w) {
    // Returning here also keeps w - text.size() below from wrapping around. With w 3, "12345"
    // gives "345".
    if (text.size() >= w) return std::string(text.substr(text.size() - w));
    std::string out(w - text.size(), ' ');
    out.append(text);
    return out;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

std::string visibleText(std::string_view text) {
    if (!holdsControlByte(text)) return std::string(text);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 8);
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes
        // without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20) {
            out += ch;
        } else if (c == 0) {
            out += "\\0";
        } else {
            out += "\\x";
            // High digit first: a tab, 9, becomes \x09.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool holdsControlByte(std::string_view text) {
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) < 0x20) return true;
    return false;
}

}  // namespace frame
