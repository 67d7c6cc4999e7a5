// The field reader with its line reader: the input read to its end by each target kind,
// and by all of them in turn, as the suite's support files are read.
#include "frame/text/field_reader.h"
#include "fuzz/fuzz_target.h"

namespace {

void readAll(const std::string& text, int kind) {
    frame::FieldReader in(text, fuzz::kName);
    long last = in.lineNumber();
    for (int i = 0; !in.atEnd(); ++i) {
        switch (kind < 0 ? i % 6 : kind) {
            case 0: in.field(); break;
            case 1: fuzz::expectFinite(in.number()); break;
            case 2: fuzz::expectFinite(in.single()); break;
            case 3: in.whole(); break;
            case 4: {
                const frame::Untyped u = in.untyped();
                if (u.isNumber()) fuzz::expectFinite(u.number());
                u.text();
                break;
            }
            default: in.line(); break;
        }
        fuzz::expect(in.lineNumber() >= last);
        last = in.lineNumber();
    }
    in.field();   // past the end: a fault
    fuzz::expect(false);
}

}  // namespace

MS_FUZZ_TARGET {
    const std::string text = fuzz::content(data, size);
    for (int kind = -1; kind < 6; ++kind) fuzz::reading([&] { readAll(text, kind); });
    return 0;
}
