#pragma once
// A written report as its lines, each without its CR LF end, and two texts compared line
// by line.

#include <algorithm>
#include <cstddef>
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

// Success when the texts are equal; else a failure that shows the first line where they
// differ, with its number (from 1), as each text has it.
inline ::testing::AssertionResult sameLines(const std::string& actual, const std::string& expected) {
    const auto diff = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (diff.first == actual.end() && diff.second == expected.end()) return ::testing::AssertionSuccess();
    const std::size_t at = static_cast<std::size_t>(diff.first - actual.begin());
    const std::size_t start = at == 0 ? 0 : actual.rfind('\n', at - 1) + 1;   // npos + 1 is 0
    const auto lineOf = [start](const std::string& text) -> std::string {
        if (start >= text.size()) return "(the text has ended)";
        std::string l = text.substr(start, text.find('\n', start) - start);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        return '"' + l + '"';
    };
    return ::testing::AssertionFailure()
           << "line " << std::count(actual.begin(), actual.begin() + static_cast<std::ptrdiff_t>(start), '\n') + 1
           << " differs:\n  actual:   " << lineOf(actual) << "\n  expected: " << lineOf(expected);
}

}  // namespace mstest
