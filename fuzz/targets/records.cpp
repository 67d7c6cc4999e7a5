// The record reader: the input read as lines, as records of any count, as records of the
// first record's count, and as quoted records.
#include "frame/text/records.h"
#include "fuzz/fuzz_target.h"

MS_FUZZ_TARGET {
    const std::string text = fuzz::content(data, size);
    fuzz::reading([&] {
        frame::RecordReader in(text, fuzz::kName);
        while (!in.atEnd()) in.line();
        // Reading on past the empty lines left: a fault once the file has ended.
        for (std::size_t i = 0; i <= text.size(); ++i) in.line();
        fuzz::expect(false);
    });
    fuzz::reading([&] {
        frame::RecordReader in(text, fuzz::kName);
        int count = -1;
        long last = 0;
        while (!in.atEnd()) {
            const auto& fields = in.record(count);
            fuzz::expect(!fields.empty());
            fuzz::expect(in.lineNumber() > last);
            last = in.lineNumber();
            if (count < 0) count = static_cast<int>(fields.size());
            fuzz::expect(static_cast<int>(fields.size()) == count);
        }
    });
    fuzz::reading([&] {
        frame::RecordReader in(text, fuzz::kName);
        std::vector<std::string> fields;
        while (!in.atEnd()) {
            in.quotedRecord(fields);
            fuzz::expect(!fields.empty());
        }
    });
    std::vector<std::string> fields;
    frame::splitFieldsQuoted(text, fields);
    fuzz::expect(!fields.empty());
    return 0;
}
