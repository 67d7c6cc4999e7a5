/*
 * Works out a file's new name from its path and a rule, and copies the file under that name when
 * asked. relabel calls newNameFor, which runs applyRule on the path text, turns each outcome other
 * than Renamed into a FileFault and cuts the name out of the new path; copyAs then checks the
 * target and copies. The rules handle text alone, so a rule that fails does so before any file is
 * written. No state is kept between calls.
 */
#include "SW/relabeller/rename_rules.h"

#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/text_util.h"

namespace relabeller {

namespace {

// Front and Between work on any file name; the other rules need a name with an extension.
enum class Which { None, ReplaceName, ReplaceExtension, Front, End, Between, Characters, Word };

// A mode counts only under its own method, so "Replace" with "Front" gives None. The comparison is
// exact, and "Extention" is the spelling that must match the text in the mode box.
Which which(std::string_view method, std::string_view mode) {
    if (method == "Replace") {
        if (mode == "File Name") return Which::ReplaceName;
        if (mode == "Extention") return Which::ReplaceExtension;
    } else if (method == "Insert") {
        if (mode == "Front") return Which::Front;
        if (mode == "End") return Which::End;
        if (mode == "In between") return Which::Between;
    } else if (method == "Crop") {
        if (mode == "Characters") return Which::Characters;
        if (mode == "Word") return Which::Word;
    }
    return Which::None;
}

// Every occurrence, found left to right without overlap; an empty text to find changes nothing.
std::string replaceAll(std::string_view text, std::string_view find, std::string_view by) {
    // Without this the loop below would never end: an empty text is found at every position and
    // `at` would not advance.
    if (find.empty()) return std::string(text);
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const auto hit = text.find(find, at);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(at, hit - at)).append(by);
        // The search goes on behind the match in the original text, so inserted text is never
        // searched again. Finding "aa" in "aaa" and putting "b" gives "ba".
        at = hit + find.size();
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace

bool isRule(std::string_view method, std::string_view mode) {
    return which(method, mode) != Which::None;
}

Result applyRule(std::string_view p, const Rule& rule) {
    const Which w = which(rule.method, rule.mode);
    if (w == Which::None) return {Outcome::NoRule, {}};

    // s: characters up to and including the last "/"; d: position (from 1) of the last ".".
    const std::size_t L = p.size();
    // For "/d/st01.csv" the slash is at index 2 and the dot at 7, so s is 3, d is 8, folder is
    // "/d/", base is "st01" and ext is ".csv" with its dot.
    const auto slash = p.rfind('/');
    const std::size_t s = slash == std::string_view::npos ? 0 : slash + 1;
    const auto dot = p.rfind('.');
    // A dot in a folder name does not count: "/a.b/st01" has s = 5 and dot + 1 = 3, so it has no
    // extension. A name that starts with its only dot has an empty base.
    const bool parts = dot != std::string_view::npos && dot + 1 > s;   // the last "." lies in the file name
    const std::size_t d = parts ? dot + 1 : 0;
    const std::string_view folder = p.substr(0, s);
    const std::string_view file = p.substr(s);
    const std::string_view base = parts ? p.substr(s, d - 1 - s) : std::string_view();
    const std::string_view ext = parts ? p.substr(d - 1) : std::string_view();

    // Blanks around the typed texts never reach the new name; blanks inside them do.
    const std::string first = frame::trim(rule.first);
    const std::string second = frame::trim(rule.second);
    auto joined = [&](std::string_view newBase, std::string_view newExt) {
        return Result{Outcome::Renamed, std::string(folder).append(newBase).append(newExt)};
    };

    // The rules that need no extension are settled here, before the check for one.
    switch (w) {
    case Which::Front:
        return {Outcome::Renamed, std::string(folder).append(first).append(file)};
    case Which::Between: {
        // The text begins at character v of the file name; a position of 0 or less puts
        // it into the folder part, which leaves the name as it was.
        const double v = std::round(frame::valueOf(rule.second));
        // c is the index in the whole path. With s = 3 and position 3 it is 5, so "X" turns
        // "/d/st01.csv" into "/d/stX01.csv".
        const double c = double(s) + v - 1;
        // The range is tested while c is still a double, because converting a negative or too
        // large value to size_t is undefined; the negated form refuses NaN as well. c == L is
        // allowed and appends at the very end. For a path without a folder, position 0 gives -1
        // and is refused.
        if (!(c >= 0 && c <= double(L))) return {Outcome::PositionOutside, {}};
        const auto at = static_cast<std::size_t>(c);
        return {Outcome::Renamed, std::string(p.substr(0, at)).append(first).append(p.substr(at))};
    }
    default:
        break;
    }

    // The cases below rely on base, ext and d, and d - 1 would wrap around if d were 0.
    if (!parts) return {Outcome::NoExtension, {}};
    switch (w) {
    case Which::ReplaceName:
        return joined(replaceAll(base, first, second), ext);
    // The dot belongs to ext, so a text to find may include it.
    case Which::ReplaceExtension:
        return joined(base, replaceAll(ext, first, second));
    case Which::End:
        return {Outcome::Renamed,
                std::string(p.substr(0, d - 1)).append(first).append(p.substr(d - 1))};
    case Which::Characters: {
        // Drops the characters a to b of the base, counted from 1: start 3 and count 2 give b = 4,
        // and "st01" becomes "st". A count of 0 puts b below a and drops nothing, and positions
        // past the end have no effect.
        const double a = frame::valueOf(rule.first);
        const double b = a + frame::valueOf(rule.second) - 1;
        std::string kept;
        for (std::size_t i = 1; i <= base.size(); ++i)
            if (!(a <= double(i) && double(i) <= b)) kept += base[i - 1];
        return joined(kept, ext);
    }
    case Which::Word:
        return joined(replaceAll(base, first, ""), ext);
    default:
        return {Outcome::NoRule, {}};
    }
}

std::string newNameOf(std::string_view newPath) {
    const auto slash = newPath.rfind('/');
    return std::string(slash == std::string_view::npos ? newPath : newPath.substr(slash + 1));
}

std::string newNameFor(const std::string& path, const Rule& rule) {
    const Result r = applyRule(path, rule);
    switch (r.outcome) {
    case Outcome::NoRule:
        throw frame::FileFault(path, 0, "the method \"" + rule.method + "\" has no mode \"" +
                                            rule.mode + "\"; nothing was renamed");
    case Outcome::NoExtension:
        throw frame::FileFault(path, 0, "the file name has no extension (no \".\" in it), which the rule \"" +
                                            rule.method + "\" \"" + rule.mode +
                                            "\" needs; nothing was renamed");
    case Outcome::PositionOutside:
        throw frame::FileFault(path, 0, "the position \"" + frame::trim(rule.second) +
                                            "\" lies outside the file name; nothing was renamed");
    case Outcome::Renamed:
        break;
    }
    const std::string name = newNameOf(r.newPath);
    // Typed text can bring in characters that a file name may not hold. The check stands here so
    // that a run without a copy refuses such a name too.
    if (!frame::fs::isPlainName(name))
        throw frame::FileFault(path, 0, "the new name \"" + name +
                                            "\" is not a plain file name; nothing was copied");
    return name;
}

void copyAs(const std::string& path, const std::string& name, const std::string& outputFolder,
            const std::vector<std::string>& runInputs) {
    // Checked again because copyAs can be called on its own, and the name is joined straight onto
    // the output folder.
    if (!frame::fs::isPlainName(name))
        throw frame::FileFault(path, 0, "the new name \"" + name +
                                            "\" is not a plain file name; nothing was copied");
    // No separator is added, so outputFolder must end with "/".
    const std::string target = outputFolder + name;
    if (frame::fs::exists(target)) {
        if (frame::fs::sameFile(target, path))
            throw frame::FileFault(path, 0, "the copy " + target +
                                                " would replace the file itself; nothing was copied");
        // The output folder may also hold inputs. If st1.csv were copied to st2.csv there, an
        // input that the run has yet to read would be lost.
        for (const std::string& input : runInputs)
            if (frame::fs::sameFile(target, input))
                throw frame::FileFault(path, 0, "the copy " + target + " would replace the input " +
                                                    input + " of this run; nothing was copied");
    }
    frame::fs::copyFile(path, target);
}

std::string relabel(const std::string& path, const Rule& rule, bool copy,
                    const std::string& outputFolder, const std::vector<std::string>& runInputs) {
    // The name comes first: if it is refused, the exception leaves before copyAs is reached.
    const std::string name = newNameFor(path, rule);
    if (copy) copyAs(path, name, outputFolder, runInputs);
    return name;
}

}  // namespace relabeller
