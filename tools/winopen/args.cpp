/*
 * Drops leading switches, joins what remains with blanks, then strips one enclosing pair of
 * quotes.
 */
#include "tools/winopen/args.h"

#include <algorithm>
#include <cctype>

namespace winopen {

namespace {
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
bool isSwitch(const std::string& arg) {
    std::string a = lower(arg);
    return a == "/max" || a.rfind("/op:", 0) == 0;
}
}  // namespace

std::string pathOf(const std::vector<std::string>& args) {
    std::size_t first = 0;
    while (first < args.size() && isSwitch(args[first])) ++first;
    std::string path;
    for (std::size_t i = first; i < args.size(); ++i) {
        if (i > first) path += ' ';
        path += args[i];
    }
    // Done after joining, since a split path has its quotes in different arguments. The size test
    // keeps a lone quote from counting as both ends.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
    return path;
}

}  // namespace winopen
