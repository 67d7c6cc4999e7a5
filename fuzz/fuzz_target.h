#pragma once
// What every fuzz target shares: its bytes are the content of one file, a FileFault naming
// that file is the one way a reader may refuse it, and every other way out (another
// exception, a failed check, a sanitizer report, a hang) is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/text/fault.h"

namespace fuzz {

inline constexpr const char* kName = "fuzz input.txt";

inline std::string content(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A property every result must have. Its failure aborts, which the fuzzer and the seed
// driver both report.
inline void expect(bool ok) {
    if (!ok) std::abort();
}

inline void expectFinite(double v) { expect(std::isfinite(v)); }

// One reading of the input: a FileFault is a result when it names the input.
template <class F>
void reading(F&& f) {
    try {
        f();
    } catch (const frame::FileFault& fault) {
        expect(fault.file() == kName);
        expect(!fault.problem().empty());
    }
}

}  // namespace fuzz

#define MS_FUZZ_TARGET extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
