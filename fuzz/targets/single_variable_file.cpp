// The single-variable daily file reader, in its one-value and its two-value (degree-day)
// forms: headings, every record, its date and its values.
#include "fuzz/fuzz_target.h"
#include "shared/single_variable_file.h"

MS_FUZZ_TARGET {
    const std::string text = fuzz::content(data, size);
    for (int values = 1; values <= 2; ++values) {
        fuzz::reading([&] {
            shared::SingleVariableReader in(text, fuzz::kName, values);
            fuzz::reading([&] {
                for (int c = 1; c <= values; ++c) in.heading(c);
            });
            while (in.next()) {
                in.dateText();
                for (int c = 1; c <= values; ++c) {
                    if (const auto v = in.valueIfNumber(c)) fuzz::expectFinite(*v);
                    shared::untypedOf(in.field(c));
                }
                fuzz::reading([&] { in.date(); });
                for (int c = 1; c <= values; ++c) fuzz::expectFinite(in.value(c));
            }
        });
    }
    return 0;
}
