// The monthly series reader: every year block of 12 values.
#include "fuzz/fuzz_target.h"
#include "shared/monthly_series.h"

MS_FUZZ_TARGET {
    const std::string text = fuzz::content(data, size);
    fuzz::reading([&] {
        shared::MonthlySeriesReader in(text, fuzz::kName);
        while (in.nextYear()) {
            in.year();
            fuzz::expect(in.yearTexts().size() == 12);
            for (double v : in.values()) fuzz::expectFinite(v);
        }
    });
    return 0;
}
