// basecheck's limits file: seven labels and limits.
#include "SW/basecheck/departures.h"
#include "fuzz/fuzz_target.h"

MS_FUZZ_TARGET {
    fuzz::reading([&] {
        const basecheck::Limits limits = basecheck::parseLimits(fuzz::content(data, size), fuzz::kName);
        for (const auto& l : limits) fuzz::expectFinite(l.limit);
    });
    return 0;
}
