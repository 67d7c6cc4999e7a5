#pragma once
// Rename rules: a path, a method, a mode and two parameter texts give a new path, whose
// last component is the new name. The rules look at texts only; relabel() below applies
// one to a file of a run and copies it into the output folder.
#include <string>
#include <string_view>
#include <vector>

namespace relabeller {

struct Rule {
    std::string method;   // "Replace", "Insert", "Crop", compared exactly
    std::string mode;     // "File Name", "Extention", "Front", "End", "In between",
                          // "Characters", "Word", compared exactly
    std::string first;    // text of the first parameter box, as typed
    std::string second;   // text of the second parameter box, as typed
};

// True when method and mode form one of the seven rules.
bool isRule(std::string_view method, std::string_view mode);

enum class Outcome {
    Renamed,          // newPath holds the result
    NoRule,           // method and mode form no rule
    NoExtension,      // the rule works on the extension, and the file name has none
    PositionOutside,  // "In between" at a position before the path or after the file name
};
struct Result {
    Outcome outcome = Outcome::Renamed;
    std::string newPath;
};

// Applies the rule to a path whose folders are separated by "/".
Result applyRule(std::string_view path, const Rule& rule);

// The characters after the last "/" (the whole text when it holds none).
std::string newNameOf(std::string_view newPath);

// The new name of one file of a run. Refused (FileFault naming the path): a rule that
// gives no name, and a new name that is not a plain file name.
std::string newNameFor(const std::string& path, const Rule& rule);

// A copy of the file under the name in the output folder, replacing a file of that name.
// Refused (FileFault naming the path): a copy that would land on the file itself or on
// any input of the run.
void copyAs(const std::string& path, const std::string& name, const std::string& outputFolder,
            const std::vector<std::string>& runInputs);

// Both for one file: its new name, and with `copy` its copy under that name.
std::string relabel(const std::string& path, const Rule& rule, bool copy,
                    const std::string& outputFolder, const std::vector<std::string>& runInputs);

}  // namespace relabeller
