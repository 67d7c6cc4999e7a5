#pragma once
// The module list file "mscope ini.txt" of the support folder: module lines (no "&"),
// each followed by its application lines "name,list,&", then the end line "&" and the
// sound switch line. The file is read once into memory; each reading below walks its
// lines as the launcher and the ingestor read them. A reading that would go past the end
// of the file (no end line, no sound switch line) is a FileFault naming the file; an
// application line without a comma, where its name is taken, is a FileFault naming the
// line.
#include <string>
#include <string_view>
#include <vector>

namespace shared {

// The sound switch keyword that turns the launcher's start sound on.
inline constexpr std::string_view kSoundOnKeyword = "XJHUXHHSNZSFA";

// Module names in file order and the sound switch keyword (the sound switch line
// trimmed, upper-cased, every blank removed).
struct ModuleNames {
    std::vector<std::string> modules;
    std::string soundKeyword;
    bool soundOn() const { return soundKeyword == kSoundOnKeyword; }
};

class ModuleList {
public:
    // Reads the file; the path is resolved without regard to letter case, so
    // "SUPPORT/mscope ini.txt" and "support/MSCOPE ini.txt" name one file.
    // FileFault naming it when it is missing.
    static ModuleList open(const std::string& path);
    // From text already in memory; name is used in fault messages.
    ModuleList(std::string content, std::string name);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& lines() const { return lines_; }   // as they stand

    // Every line trimmed; lines holding no "&" up to the end line are module names (an
    // empty line gives an empty name); the line after the end line is the sound switch.
    ModuleNames moduleNames() const;

    // The application names of the module whose line, trimmed, equals `module` trimmed
    // (exactly, letter case counting), in file order: the text before the first comma of
    // each line holding "&" after the module's line, up to the next line without "&"
    // (another module or an empty line) or the end line. No match: empty.
    std::vector<std::string> applicationsOf(std::string_view module) const;

    // The ingestor's run lookup: the first line of the whole file, as it stands, that
    // contains `application` (trimmed) anywhere, compared exactly; the text after its
    // first comma (the whole line when it holds none); when no line contains it, the last
    // line, whole (empty for an empty file). Every ",&" is removed: "RF,&" gives "RF".
    std::string requiredVariables(std::string_view application) const;

    // The ingestor's display of a chosen application's list: lines trimmed up to the
    // module's line, then each line read as a name field and the rest of that line
    // (empty for a line without a comma, such as a later module's line), until the name
    // (trimmed) equals `application` (trimmed) or the field "&"; the rest of the line
    // read last, trimmed, without its last two characters (empty when it has two or
    // fewer). "RF,&" after the name shows "RF". The search goes on past the module's own
    // block: the first line of that name after the module's line is taken. When no line
    // equals the module, the last line of the file is the text read last.
    std::string shownVariables(std::string_view module, std::string_view application) const;

    // The codes of a required-variable list, split at commas as the field reader splits
    // one line: "MAXT,MINT" gives MAXT and MINT; blanks around each code are dropped.
    static std::vector<std::string> codesOf(std::string_view list);

private:
    std::string name_;
    std::string content_;
    std::vector<std::string> lines_;
};

}  // namespace shared
