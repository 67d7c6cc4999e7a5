#pragma once
// A written report as its lines, each without its CR LF end.

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mstest {

// Every line must end in CR LF: a text that stops inside a line is a test failure and its
// unfinished rest is left out.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        if (end == std::string::npos) break;
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

}  // namespace mstest
