// rawscreen's ranges file: the 26 fields read, and the report's trailer lines of them.
#include "SW/rawscreen/ranges.h"
#include "fuzz/fuzz_target.h"

MS_FUZZ_TARGET {
    fuzz::reading([&] {
        const rawscreen::Ranges r = rawscreen::readRanges(fuzz::content(data, size), fuzz::kName);
        for (const auto& rec : r.records) {
            fuzz::expectFinite(rec.lower);
            fuzz::expectFinite(rec.upper);
        }
        rawscreen::trailerLines(r);
    });
    return 0;
}
