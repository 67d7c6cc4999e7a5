#pragma once
// The source tree, for tests that read fixture files: MS_SOURCE_DIR when the test runs
// under ctest, else the tree the test was built from.
#include <cstdlib>
#include <string>

namespace mstest {

inline std::string sourceDir() {
    if (const char* s = std::getenv("MS_SOURCE_DIR")) return s;
    return MS_SOURCE_DIR_BUILT;
}

}  // namespace mstest
