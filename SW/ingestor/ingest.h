#pragma once
// The ingestor's run: looks up the chosen application's required-variable list in the
// module list file, finds for each code the one column of the user's daily file whose
// heading contains it, and builds the application's input: a weekly series file for a
// name ending in "Weekly", the degree-day form for "heatsum", a single-variable daily
// file otherwise. Everything between the input and the result stays in memory.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/daily_file.h"
#include "shared/module_list.h"

namespace ingestor {

inline constexpr std::string_view kInsufficient =
    "INSUFFICIENT VARIABLES  IN THE DATA FILE           ";
inline constexpr std::string_view kNoVariable = "NO VARIABLE  SELECTED           ";
inline constexpr std::string_view kPrompt = "Enter Variable Name";
inline constexpr std::string_view kModuleListFile = "support/MSCOPE ini.txt";

enum class Output { Single, DegreeDay, Weekly };

// What the application's name (trimmed) asks for: "Weekly" at its end first, then
// "heatsum", else a single-variable file.
Output outputOf(std::string_view application);
// Value columns the output carries: two for the degree-day form, else one.
int valuesOf(Output out);

// True when some line of the module list, as it stands, contains the name (trimmed),
// letter case counting: the line the run's lookup takes its list from. A name that no
// line holds would make the lookup fall back to the file's last line.
bool listHolds(const shared::ModuleList& list, std::string_view application);

// A run that ends with a message of its own in the panel, and nothing written.
struct Refused {
    std::string message;
};

// The rows List1 shows when the user names the column: two empty rows, a title row,
// then one row per heading: ten blanks, its number in two characters, ". ", the heading.
std::vector<std::string> headingRows(const std::vector<std::string>& headings);

// For each code in order the one heading (1..h) that contains it, letter case counting.
// Refused with kInsufficient when fewer pairs match than there are codes; refused with a
// message naming the code when a code is found in no heading or in several.
std::vector<int> matchColumns(const std::vector<std::string>& codes,
                              const std::vector<std::string>& headings);

// One run over one input file.
class Run {
public:
    // Looks the application's list up (the first line of the file that contains the name)
    // and splits it into codes. FileFault naming the module list's line when the list is
    // empty or names fewer codes than the output carries.
    Run(const shared::ModuleList& list, std::string_view application, std::string input,
        std::string outputFolder);

    Output output() const { return output_; }
    const std::string& requiredList() const { return list_; }    // shown in Label10
    const std::vector<std::string>& codes() const { return codes_; }
    // The result's path: the output folder and the input's file name.
    const std::string& resultPath() const { return result_; }

    // Reads the input's station and header lines; FileFault when it cannot be read.
    void readHeader();
    const std::vector<std::string>& headings() const { return headings_; }   // after the date's
    // The first code asks the user to name the column.
    bool asksForColumn() const { return codes_.front() == "?"; }
    // The user's answer becomes the first code, upper-cased and trimmed.
    void nameColumn(std::string_view answer);

    // Matches the codes and builds the result's text. Refused as matchColumns says;
    // FileFault naming the input's line for a record of the wrong shape and, in a weekly
    // result, for a date that is no calendar day or a value that is no number; FileFault
    // naming the input when it holds no record or, in a weekly result, no year that ends.
    std::string build();

private:
    Output output_;
    std::string list_;
    std::vector<std::string> codes_;
    std::string input_, result_;
    std::optional<shared::DailyReader> reader_;
    std::vector<std::string> headings_;
};

}  // namespace ingestor
