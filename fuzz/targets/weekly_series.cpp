// The weekly series reader: the type label and every year block of 52 values.
#include "fuzz/fuzz_target.h"
#include "shared/weekly_series.h"

MS_FUZZ_TARGET {
    const std::string text = fuzz::content(data, size);
    fuzz::reading([&] {
        shared::WeeklySeriesReader in(text, fuzz::kName);
        fuzz::reading([&] { in.typeLabel(); });
        while (in.nextYear()) {
            in.year();
            for (int w = 1; w <= shared::kWeeks; ++w) {
                in.yearText(w);
                fuzz::expectFinite(in.value(w));
            }
        }
    });
    return 0;
}
