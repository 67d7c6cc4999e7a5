// cropstress' drought window file: at most ten windows of four fields.
#include "SW/cropstress/drought_spells.h"
#include "fuzz/fuzz_target.h"

MS_FUZZ_TARGET {
    fuzz::reading([&] {
        const auto windows = cropstress::readDroughtWindows(fuzz::content(data, size), fuzz::kName);
        fuzz::expect(!windows.empty() && windows.size() <= cropstress::kMaxWindows);
        for (const auto& w : windows) {
            fuzz::expectFinite(w.startWeek);
            fuzz::expectFinite(w.endWeek);
            fuzz::expectFinite(w.spellLength);
            w.label.text();
        }
    });
    return 0;
}
