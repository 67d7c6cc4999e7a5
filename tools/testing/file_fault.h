#pragma once
// A run that must stop with a fault naming a file and a line.

#include <string>

#include <gtest/gtest.h>

#include "frame/text/fault.h"

namespace mstest {

// Runs `run`; a test failure unless it throws a FileFault naming `file` at `line`.
template <class Run>
void expectFileFault(Run&& run, const std::string& file, long line) {
    try {
        run();
        ADD_FAILURE() << "no fault; " << file << " line " << line << " expected";
    } catch (const frame::FileFault& fault) {
        EXPECT_EQ(fault.file(), file);
        EXPECT_EQ(fault.line(), line);
    }
}

}  // namespace mstest
