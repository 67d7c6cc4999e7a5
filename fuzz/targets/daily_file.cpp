// The daily data file reader: every record read, each value as a number where it is one,
// and each record's date.
#include "fuzz/fuzz_target.h"
#include "shared/daily_file.h"

MS_FUZZ_TARGET {
    const std::string text = fuzz::content(data, size);
    fuzz::reading([&] {
        shared::DailyReader in(text, fuzz::kName);
        fuzz::expect(!in.headings().empty());
        in.station();
        long last = 2;
        while (in.next()) {
            fuzz::expect(in.lineNumber() > last);
            last = in.lineNumber();
            for (int c = 1; c <= in.valueColumns(); ++c)
                if (const auto v = in.valueIfNumber(c)) fuzz::expectFinite(*v);
            fuzz::reading([&] {
                const shared::DateParts d = in.date();
                fuzz::expect(d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31);
            });
            for (int c = 1; c <= in.valueColumns(); ++c) fuzz::expectFinite(in.value(c));
        }
    });
    shared::stationWithoutCommas(text);
    shared::stationBeforeLaterComma(text);
    fuzz::expect(!shared::splitHeader(text).empty());
    return 0;
}
