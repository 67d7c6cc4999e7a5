#pragma once
// Weekly wet and dry transitions: the chosen years of a weekly series file cut into 52-week
// blocks, each week classed wet or dry against a rainfall limit, the week-to-week transitions
// counted over the blocks and turned into two-state Markov probabilities.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shared::transition {

inline constexpr int kWeeks = 52;
inline constexpr std::size_t kMaxBlocks = 200;   // 52-week blocks the rain table holds
inline constexpr std::size_t kMaxLimits = 10;    // limits the limit list holds

// A choice the tables cannot hold (too many limits or blocks, a week outside 1..52, a limit
// that is not a number). what() is the message for the user.
struct BeyondTable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How the rain values are kept: as read (double), or rounded to single precision, in which
// case each week is classed against the limit in single precision too.
enum class Precision { Double, Single };

struct RainTable {
    std::string station;                          // line 1 of the input, commas removed
    std::vector<std::array<double, kWeeks>> blocks;   // rain(k, j) = blocks[k-1][j-1]
    Precision precision = Precision::Double;
    std::size_t n() const { return blocks.size(); }
};

// The records of the weekly series file `content` (named `name` in faults) whose year, the
// value of the last four characters of the first field, lies in sy..ey, cut in file order
// into blocks of 52 consecutive records. `roundYear` rounds that year to a whole number.
// FileFault for a record without exactly three fields, a chosen record whose value is not
// a number or, in single precision, beyond its range, or when the chosen records do not
// fill whole blocks; BeyondTable beyond kMaxBlocks blocks. The missing-value marker -99
// stays in the table as read.
RainTable loadYearRange(std::string content, const std::string& name, double sy, double ey,
                        Precision precision, bool roundYear);
RainTable loadYearRange(const std::string& path, double sy, double ey, Precision precision,
                        bool roundYear);

// A run needs at least one 52-week block: BeyondTable naming the input when no year of
// it lies in the chosen range, instead of a report of zeros.
void requireBlocks(const RainTable& rain, const std::string& name);

// The year list of a weekly series file: for every block of 52 records after the two head
// lines, the value of the first field of its 52nd record as text (2000), in file order.
// FileFault for a record without three fields or a last block of fewer than 52 records.
std::vector<std::string> blockYears(std::string content, const std::string& name);
std::vector<std::string> blockYears(const std::string& path);

// The limits of the Limits text: its comma-separated fields, blanks around each dropped,
// in the order typed. BeyondTable for more than kMaxLimits fields or a field that is not
// a number (an empty field included).
std::vector<double> readLimits(std::string_view text);

// Weeks sw..ew must be standard weeks, sw no later than ew, and at least `least` of them;
// BeyondTable naming the weeks if not.
void checkWeeks(double sw, double ew, int least = 1);

// A week is dry when its rainfall falls below the limit, wet otherwise; in single precision
// both are rounded to single before they are compared, so 2.3 mm against 2.3 is wet.
bool isWet(double rain, double limit, Precision precision);

// Transition counts for one week; the first letter is the previous week's state.
struct Counts {
    int ww = 0, wd = 0, dw = 0, dd = 0;
    bool operator==(const Counts&) const = default;
};

// Pairs (week i-1, week i) of every block; week 1 pairs week 52 of a block with week 1 of
// the next, so it rests on one pair fewer. A pair that holds a week of -99 (not observed)
// is not counted.
Counts countTransitions(const RainTable& rain, double limit, int week);

struct Markov {
    double pw = 0, pd = 0;      // initial: wet, dry
    double pww = 0, pdw = 0;    // after a wet week: wet, dry
    double pdd = 0, pwd = 0;    // after a dry week: dry, wet
};

// The six probabilities of the counts. A previous state that never occurs gives 0 to both
// probabilities conditioned on it; with no pair at all every probability is 0.
Markov markov(const Counts& c);

// A run's choices read from the texts of the window's boxes, in this order: the weeks
// checked, the limits read (in single precision, a limit it cannot hold stops the run), the
// chosen years loaded and required to fill a block. The week range must hold `leastWeeks`
// weeks or more.
struct RunChoice {
    double sy = 0, ey = 0;
    std::vector<double> limits;
    RainTable rain;
    int sw = 1, ew = 0;
};
RunChoice prepareRun(const std::string& path, std::string_view startWeek, std::string_view endWeek,
                     std::string_view startYear, std::string_view endYear, std::string_view limits,
                     Precision precision, bool roundYear, int leastWeeks = 1);

}  // namespace shared::transition
