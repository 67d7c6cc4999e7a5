#pragma once
// winopen's command line: [/max] [/op:open] PATH, the path possibly between double quotes.
// Started with an argument vector, a path holding blanks is one argument; a caller that
// split it at its blanks gets it back joined with single blanks.
#include <string>
#include <vector>

namespace winopen {

// The file to show; empty when the arguments name none.
std::string pathOf(const std::vector<std::string>& args);

}  // namespace winopen
