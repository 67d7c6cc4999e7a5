// Date parsing: the input as one date text, by the platform's month-first parse and by
// the characters of the suite date text. A parsed date is a calendar day and its text
// (when its year has four digits) parses back to it.
#include "frame/text/dates.h"
#include "fuzz/fuzz_target.h"
#include "shared/daily_file.h"

MS_FUZZ_TARGET {
    const std::string text = fuzz::content(data, size);
    if (const auto d = frame::parseDate(text)) {
        fuzz::expect(frame::isCalendarDay(d->month, d->day, d->year));
        if (d->year >= 1000) {   // a suite date text has four year digits
            const auto back = frame::parseDate(frame::dateText(*d));
            fuzz::expect(back && *back == *d);
        }
    }
    if (const auto p = shared::splitDateText(text)) {
        fuzz::expect(p->month >= 0 && p->day >= 0 && p->year >= 0);
        if (p->year >= 1000 && frame::isCalendarDay(p->month, p->day, p->year)) {
            const auto d = frame::parseDate(frame::dateText({p->month, p->day, p->year}));
            fuzz::expect(d && d->month == p->month && d->day == p->day && d->year == p->year);
        }
    }
    return 0;
}
