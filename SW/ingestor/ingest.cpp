/*
 * Turns a user's daily file into the input of one chosen application. A Run settles the output
 * form and the variable codes when constructed; build() then matches the codes to the file's
 * headings and passes the records one by one to a weekly or a daily writer. When the first code is
 * a question mark, readHeader() and nameColumn() have to come before build(), which matches the
 * codes as they stand. Otherwise build() reads the header itself.
 */
#include "SW/ingestor/ingest.h"

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "frame/text/text_util.h"
#include "shared/single_variable_file.h"
#include "shared/weekly_series.h"

namespace ingestor {

namespace {

bool endsWith(std::string_view s, std::string_view tail) {
    // The sizes are compared first because the subtraction is unsigned and would wrap round for a
    // tail longer than s.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// 1-based number of the first module list line that contains the name, 0 when none.
long lineOfList(const shared::ModuleList& list, const std::string& name) {
    const auto& lines = list.lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(name) != std::string::npos) return static_cast<long>(i + 1);
    return 0;
}

}  // namespace

Output outputOf(std::string_view application) {
    const std::string name = frame::trim(application);
    if (endsWith(name, "Weekly")) return Output::Weekly;
    if (name == "heatsum") return Output::DegreeDay;
    return Output::Single;
}

int valuesOf(Output out) { return out == Output::DegreeDay ? 2 : 1; }

bool listHolds(const shared::ModuleList& list, std::string_view application) {
    const std::string wanted = frame::trim(application);
    // An empty name is ruled out first, since find() reports an empty string as present in any
    // line.
    return !wanted.empty() && lineOfList(list, wanted) != 0;
}

std::vector<std::string> headingRows(const std::vector<std::string>& headings) {
    const std::string indent(10, ' ');
    std::vector<std::string> rows{"", "", indent + "Sn. Variable Name"};
    for (std::size_t t = 0; t < headings.size(); ++t)
        rows.push_back(indent + frame::rightField(std::to_string(t + 1), 2) + ". " + headings[t]);
    return rows;
}

std::vector<int> matchColumns(const std::vector<std::string>& codes,
                              const std::vector<std::string>& headings) {
    std::vector<std::vector<int>> found(codes.size());
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < codes.size(); ++i)
        for (std::size_t t = 0; t < headings.size(); ++t)
            if (headings[t].find(codes[i]) != std::string::npos) {
                // Numbers start at 1 because field 0 of a record is its date: headings[0] belongs
                // to field 1.
                found[i].push_back(static_cast<int>(t + 1));
                ++pairs;
            }
    // Counts pairs, not codes found. RF and SS against the one heading RF make one pair for two
    // codes and stop here; MAXT and MINT against MAXT(C) and MAXT(F) make two pairs, pass, and are
    // refused in the loop below.
    if (pairs < codes.size()) throw Refused{std::string(kInsufficient)};
    // Every output needs one column per code: a code found nowhere, or in several
    // headings, would shift the values against the header.
    std::vector<int> columns;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (found[i].empty())
            throw Refused{"VARIABLE " + codes[i] + " NOT FOUND IN THE DATA FILE "};
        if (found[i].size() > 1)
            throw Refused{"VARIABLE " + codes[i] + " FOUND IN MORE THAN ONE COLUMN "};
        columns.push_back(found[i].front());
    }
    return columns;
}

// Members are initialized in the order of their declaration, which this relies on: codes_ is split
// from list_, and result_ takes the file name from input_ after the argument has been moved into
// it. The folder is joined as it is, so it must end with a separator.
Run::Run(const shared::ModuleList& list, std::string_view application, std::string input,
         std::string outputFolder)
    : output_(outputOf(application)),
      list_(list.requiredVariables(application)),
      codes_(shared::ModuleList::codesOf(list_)),
      input_(std::move(input)),
      result_(std::move(outputFolder) + frame::fs::fileName(input_)) {
    const std::string name = frame::trim(application);
    auto fault = [&](const std::string& what) {
        throw frame::FileFault(list.name(), lineOfList(list, name), what);
    };
    // An empty code would be found in every heading, so it is refused before any matching.
    for (const auto& c : codes_)
        if (c.empty()) fault("the required-variable list of " + name + " holds an empty code");
    if (static_cast<int>(codes_.size()) < valuesOf(output_))
        fault("the required-variable list of " + name + " names " +
              std::to_string(codes_.size()) + " variable where " + name + " needs " +
              std::to_string(valuesOf(output_)));
}

void Run::readHeader() {
    reader_.emplace(frame::fs::readText(input_), input_);
    const auto& all = reader_->headings();
    // The date's heading is left out, so headings_ lines up with the numbers matchColumns() gives.
    headings_.assign(all.begin() + 1, all.end());
}

// Matching counts letter case, so the answer " rf " becomes "RF" and finds "RF(MM)".
void Run::nameColumn(std::string_view answer) { codes_.front() = frame::upper(frame::trim(answer)); }

std::string Run::build() {
    if (!reader_) readHeader();
    std::vector<int> columns = matchColumns(codes_, headings_);
    // Every code must have matched, but only the first one or two columns are written; further
    // codes in the list only have to be present.
    columns.resize(static_cast<std::size_t>(valuesOf(output_)));
    auto& in = *reader_;
    // A result of its head lines alone would pass for an input of the application.
    bool any = false;
    auto noRecords = [&] {
        if (!any) frame::noDailyRecords(input_);
    };

    if (output_ == Output::Weekly) {
        shared::WeeklyTotalsWriter out(in.station());
        const int c = columns.front();
        while (in.next()) {
            any = true;
            auto date = frame::parseDate(in.dateText());
            if (!date)
                in.fail("the date \"" + std::string(in.dateText()) +
                        "\" is not a calendar date written month/day/four-digit year");
            std::optional<double> value;
            // An empty field is passed on as no value, which is not the same as a rainfall of 0;
            // other text goes through value(), which faults on what is no number.
            if (!frame::trim(in.field(c)).empty()) value = in.value(c);
            out.add(*date, value);
        }
        // Comes before the test for whole years, so that a file without records is reported as
        // such.
        noRecords();
        // A year is written at its 31 December, or when the next year begins.
        if (out.blocks() == 0)
            throw frame::FileFault(input_, 0, "no year of the file ends with its 31 December record, and a weekly "
                                              "series holds whole years only");
        return out.take();
    }

    std::vector<std::string> used;
    // Back from field number to index: field 3 is headings_[2].
    for (int c : columns) used.push_back(headings_[static_cast<std::size_t>(c - 1)]);
    shared::SingleVariableWriter out(in.station(), used);
    std::vector<frame::Untyped> values(columns.size());
    while (in.next()) {
        any = true;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            values[i] = shared::untypedOf(in.field(columns[i]));
            // A text is copied as it stands, but one holding a control byte is damage, not data.
            if (values[i].isText() && frame::holdsControlByte(in.field(columns[i]))) in.notANumber(columns[i]);
        }
        // The date is copied as text; only the weekly form has to parse it, to place the value in
        // its week.
        out.printed(in.dateText(), values);
    }
    noRecords();
    return out.take();
}

}  // namespace ingestor
