/*
 * Turns the text of a daily data file into a report of period totals or means. aggregateFile()
 * reads the input, aggregateText() builds the report and writeReport() stores it. Inside
 * aggregateText() the records pass one at a time from DailyReader into the Engine's cells, which
 * hold a single year block; when the year changes, the block is written and the cells are reused.
 * The mode decides the period number, the row layout and which columns are totals, so the mode
 * functions have to agree with one another.
 */
#include "SW/aggregator/aggregation.h"

#include <array>

#include "frame/platform/files.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "frame/text/single_value.h"
#include "shared/daily_file.h"
#include "shared/season.h"
#include "shared/standard_week.h"

namespace aggregator {

std::optional<Mode> modeOf(std::string_view modeBoxText) {
    std::string t = frame::trim(modeBoxText);
    if (t.empty()) return std::nullopt;
    switch (t[0]) {
        case 'M': return Mode::Monthly;
        case 'A': return Mode::Annual;
        case 'W': return Mode::Weekly;
        case 'S': return Mode::Seasonal;
        default: return std::nullopt;
    }
}

// The number of rows a year block has. The cells are sized for the weekly mode, the largest of the
// four.
int periodsOf(Mode mode) {
    switch (mode) {
        case Mode::Monthly: return 12;
        case Mode::Weekly: return shared::kWeeks;
        case Mode::Seasonal: return shared::kSeasons;
        case Mode::Annual: return 1;
    }
    return 1;
}

std::string_view suffixOf(Mode mode) {
    switch (mode) {
        case Mode::Monthly: return "_Monthly";
        case Mode::Weekly: return "_Weekly";
        case Mode::Seasonal: return "_Seasonal";
        case Mode::Annual: return "_Annual";
    }
    return {};
}

// The annual header has no period column, matching writeBlock(), which adds no period field to
// annual rows.
static std::string_view headerStart(Mode mode) {
    switch (mode) {
        case Mode::Monthly: return "Year,Month";
        case Mode::Weekly: return "Year,Week";
        case Mode::Seasonal: return "Year,Season";
        case Mode::Annual: return "Year";
    }
    return {};
}

std::string reportPath(const std::string& outputFolder, const std::string& input, Mode mode) {
    std::string name = frame::fs::fileName(input);
    // The cut is made by length, not at a dot: "station1" becomes "stat_Monthlyion1". A name under
    // four characters is cut at 0, so the suffix comes first, as in "_Annualabc".
    std::size_t cut = name.size() >= 4 ? name.size() - 4 : 0;
    return outputFolder + name.substr(0, cut) + std::string(suffixOf(mode)) + name.substr(cut);
}

std::string variableName(std::string_view headerField) {
    std::string out;
    for (char c : headerField)
        if (c != ' ') out += c;
    return frame::upper(out);
}

// The keys are looked for anywhere in the name, so SURFACE is a total through its "RF". They are
// upper case, which is why the name has to come from variableName().
bool isTotalColumn(std::string_view name, Mode mode) {
    auto has = [&](std::string_view key) { return name.find(key) != std::string_view::npos; };
    return has("EVP") || has("RF") || (mode != Mode::Annual && has("PET"));
}

// The station line as the report carries it.
static std::string stationLine(const std::string& line1, Mode mode) {
    // The weekly report keeps the comma: "Station A, 17.5 N" gives "Station A," here and "Station
    // A" in the other modes.
    if (mode == Mode::Weekly) return shared::stationUpToFirstComma(line1);
    return shared::stationBeforeLaterComma(line1);
}

namespace {

// The pattern is a view and owns no text; it is given string literals, which live as long as the
// program.
struct Column {
    std::string name;
    bool total = false;
    std::string_view pattern;
};

class Engine {
public:
    Engine(Mode mode, std::vector<Column> columns) : mode_(mode), columns_(std::move(columns)) {}

    // Period and column count from 1 and are not checked here; aggregateText() refuses too many
    // columns before the first call.
    void add(int period, int column, double value) {
        Cell& c = cells_[period - 1][column - 1];
        c.sum += value;
        c.count += 1.0f;
    }

    // Rows of one year block, then the cells start again from zero. A period value that
    // single precision cannot hold (a sum grown too large) stops the run at the block's
    // last line.
    void writeBlock(frame::TextOut& out, std::string_view yearText, const std::string& file, long lastLine) {
        std::string year = frame::digits(frame::valueOf(yearText));
        for (int p = 1; p <= periodsOf(mode_); ++p) {
            std::string row = year;
            if (mode_ == Mode::Seasonal) {
                row += ',';
                row += shared::seasonLabel(p);
            } else if (mode_ != Mode::Annual) {
                row += ',';
                row += std::to_string(p);
            }
            for (std::size_t j = 0; j < columns_.size(); ++j) {
                Cell& c = cells_[p - 1][j];
                row += ',';
                // A period without an observed value is a gap, total or mean: -99 in the
                // column's pattern, never a measured 0.
                if (c.count == 0) {
                    row += frame::formatPattern(static_cast<float>(shared::kMissing), columns_[j].pattern);
                    continue;
                }
                // The sum is kept in double, so 3e38 + 3e38 arrives here as 6e38 and is refused by
                // toSingle() rather than being lost during adding.
                double v = columns_[j].total ? c.sum : c.sum / c.count;
                const float single = frame::toSingle(
                    v,
                    [&] {
                        return frame::digits(v) + " (the " + (columns_[j].total ? "total" : "mean") + " of " +
                               columns_[j].name + " in " + std::string(yearText) + ")";
                    },
                    file, lastLine);
                row += frame::formatPattern(single, columns_[j].pattern);
                // Clears the cell for the next year block. Cells skipped above need no clearing,
                // since add() raises sum and count together.
                c = Cell{};
            }
            out.line(row);
        }
    }

private:
    struct Cell {
        double sum = 0;
        // A float counts whole numbers exactly up to 16,777,216.
        float count = 0;
    };
    Mode mode_;
    std::vector<Column> columns_;
    std::array<std::array<Cell, shared::kMaxValueColumns>, shared::kWeeks> cells_{};
};

}  // namespace

std::string aggregateText(std::string content, const std::string& name, Mode mode) {
    shared::DailyReader in(std::move(content), name);
    const int n = in.valueColumns();
    if (n > shared::kMaxValueColumns)
        throw frame::FileFault(name, 2, "the header names " + std::to_string(n) +
                                            " value columns; at most 8 can be summarised");
    std::vector<Column> columns;
    for (int j = 1; j <= n; ++j) {
        Column c;
        // Heading 0 is the date column, so the value columns start at index 1, as in.value(j)
        // does.
        c.name = variableName(in.headings()[j]);
        c.total = isTotalColumn(c.name, mode);
        // rfind() with position 0 tests for a prefix: RH1 and RH2 columns are written without a
        // decimal place.
        bool wholeNumbers = c.name.rfind("RH1", 0) == 0 || c.name.rfind("RH2", 0) == 0;
        c.pattern = wholeNumbers ? "#######0" : "#######0.0";
        columns.push_back(std::move(c));
    }

    frame::TextOut out;
    out.line(stationLine(in.station(), mode));
    std::string header(headerStart(mode));
    for (const auto& c : columns) header += "," + c.name;
    out.line(header);

    Engine engine(mode, columns);
    std::string year;
    bool any = false;
    long blockEnd = 0;   // the line of the current block's last record
    while (in.next()) {
        std::string_view date = in.dateText();
        // The year is the last four characters of the date, compared as text with the year before.
        // Years are neither sorted nor merged: 2000, 2001, 2000 gives three blocks. The variable
        // year holds its own copy, because y is only a view of the current record's date.
        std::string_view y = date.size() >= 4 ? date.substr(date.size() - 4) : date;
        if (!any) {
            any = true;
            year = y;
        } else if (y != year) {
            // The finished block has to go out before this record's values are added, and blockEnd
            // still points to the record before.
            engine.writeBlock(out, year, name, blockEnd);
            year = y;
        }
        shared::DateParts d = in.date();
        int period = 1;
        switch (mode) {
            case Mode::Monthly: period = d.month; break;
            // The week and season results are dereferenced at once, which relies on in.date()
            // having refused a date that is no calendar day.
            case Mode::Weekly: period = *shared::standardWeek(d.month, d.day); break;
            case Mode::Seasonal: period = *shared::seasonOfMonth(d.month); break;
            case Mode::Annual: break;
        }
        for (int j = 1; j <= n; ++j) {
            double v = in.value(j);
            // The report's values are single precision: a value it cannot hold stops here.
            frame::toSingle(v, in.field(j), name, in.lineNumber());
            // A missing value adds neither to the sum nor to the count, so means are taken over
            // observed days only.
            if (!shared::isMissing(v)) engine.add(period, j, v);
        }
        blockEnd = in.lineNumber();
    }
    if (!any) frame::noDailyRecords(name);
    // The last block has no later year to trigger its writing.
    engine.writeBlock(out, year, name, blockEnd);
    if (mode == Mode::Seasonal) {
        out.endLine().endLine();
        for (int s = 1; s <= shared::kSeasons; ++s) out.line(shared::seasonLegend(s));
    }
    return out.take();
}

// The whole report is built in memory before anything is written, so a fault in the input leaves
// no partial report.
std::string aggregateFile(const std::string& input, const std::string& outputFolder, Mode mode) {
    std::string path = reportPath(outputFolder, input, mode);
    std::string report = aggregateText(frame::fs::readText(input), input, mode);
    frame::fs::writeReport(path, report, {input});
    return path;
}

}  // namespace aggregator
