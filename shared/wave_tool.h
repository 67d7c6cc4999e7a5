#pragma once
// The core of the two wave programs (heat waves in daily maxima, cold waves in daily
// minima): the file-derived daily normal, the day classification against it and the
// report of listed days with its yearly wave table. The two programs differ only in the
// points that `Tool` selects.
#include <array>
#include <string>
#include <string_view>

#include "frame/text/dates.h"
#include "frame/text/records.h"

namespace wave {

enum class Tool { Heat, Cold };       // the heat-wave program, the cold-wave program
enum class Kind { Heat, Cold, Neither };

inline constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Normal of each calendar day (month 1-12, day 1-31; index 0 unused): the mean of the
// day's values above 0 over all years, rounded to one decimal; 0 where there are none.
struct Normals {
    double cell[13][32] = {};
    double at(int month, int day) const { return cell[month][day]; }
};

// One record of the input: its date and value.
struct Record {
    frame::Date date;
    double value = 0;
};

// A single-variable daily file read as the wave programs read it: line 1 whole, line 2 as
// exactly two fields (the second the header code), then records of exactly two fields,
// the date text converted as month/day/year and the value a number (-99 in any written
// form is a day not observed). Every fault is a FileFault naming the file and line.
class Input {
public:
    explicit Input(const std::string& path);
    const std::string& station() const { return station_; }
    const std::string& headerCode() const { return code_; }
    const std::string& name() const { return in_.name(); }
    // The next record; false at the end of the input.
    bool next(Record& r);

private:
    frame::RecordReader in_;
    std::string station_, code_;
};

// The first reading: the normal of every calendar day. Only values above 0 enter it, so a
// day not observed (-99) never does. A file without records is a FileFault naming it.
Normals buildNormals(const std::string& path);

// The file's kind from its header code, compared upper-cased.
Kind kindOf(std::string_view headerCode, Tool tool);

// The kind of an input. A code of neither kind would give a report without a day: it is a
// FileFault at the header line, naming the code and the codes the tool takes.
Kind kindOfFile(const Input& in, Tool tool);

// The region's threshold of the heat rules; 0 for a text that names no region.
int regionThreshold(std::string_view region);

struct DayResult {
    std::string label;   // empty when the day is not labelled
    int wave = 0, severe = 0;
};

// Classifies a day of value a against its calendar day's normal n. The first rule that
// holds decides; all bounds are inclusive. A day not observed (-99) gets no label.
DayResult classify(double a, double n, Kind kind, int threshold, Tool tool);

// The second reading: the report text. s and e are the season's start and end months
// (1-12; with s after e no month is in the season). A file of neither kind is refused as
// kindOfFile refuses it, a file without records as buildNormals refuses it.
std::string report(const std::string& path, int s, int e, int threshold, const Normals& normals, Tool tool);

// The input's file name less its last four characters; a FileFault naming the path when
// the name is shorter.
std::string stemOf(const std::string& path);

}  // namespace wave
