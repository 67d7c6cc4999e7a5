#pragma once
// The file side of the platform: paths with "/", existing components resolved without
// regard to letter case, the batch listing, reports written whole or not at all (alone or
// as a set), the record of a run's reports, copies, deletes and a private scratch folder
// per run. Every fault is a FileFault.
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "frame/text/fault.h"

namespace frame::fs {

// Each existing component of the path matched without regard to letter case
// (an exact match wins); components that do not exist are kept as written.
// "//" runs are folded. output/, OUTPUT/ and Output/ name one folder.
std::string resolve(const std::string& path);

bool exists(const std::string& path);           // after resolving
bool isFolder(const std::string& path);
// The whole file; FileFault naming it when it is missing, unreadable or not a regular file
// (a FIFO, device or socket is refused without waiting on it or reading it).
std::string readText(const std::string& path);
std::string folderOf(const std::string& path);  // up to and including the last "/"
std::string fileName(const std::string& path);  // after the last "/"

// Regular, non-hidden files of the path's folder whose names end in the path's last
// three characters (letter case not counting), sorted by name without regard to case,
// each as folder + name. The chosen file itself is among them. FileFault naming the
// folder when it cannot be found.
std::vector<std::string> listBatch(const std::string& path);

// True when both paths name one existing file (after resolving; letter case not counting).
bool sameFile(const std::string& a, const std::string& b);

// Writes the content to a temporary file beside the target and renames it into place;
// on failure the old file is untouched and a FileFault names the target. The target's
// folder must exist (no folder is made; FileFault naming it). Refuses (FileFault naming
// the target) a target that is one of `inputs`. The temporary file is hidden (its name
// begins with ".") so that a batch listing of the folder never picks it up.
// While a RunRecord stands, the target is also refused when it is one of the run's inputs
// or a file that this run wrote for another input.
void writeReport(const std::string& path, std::string_view content,
                 const std::vector<std::string>& inputs = {});

// One report of a set written together.
struct Report {
    std::string path;
    std::string_view content;
};

// Several reports written all or none: every target is checked as writeReport checks it,
// then every temporary file is written, and only then are they renamed into place. A
// fault before the renames leaves every old report as it was and no temporary file behind.
void writeReports(const std::vector<Report>& reports, const std::vector<std::string>& inputs = {});

// The record of one run over a list of inputs, standing while the run goes (per thread; a
// record made while another stands takes its place until it goes). Every report written
// meanwhile is refused when it is one of the run's inputs, or when it resolves to a file
// this run already wrote for another input: one run writes a path once, and a later input
// never replaces an earlier one's result. Reports of earlier runs are replaced as ever.
class RunRecord {
public:
    explicit RunRecord(const std::vector<std::string>& inputs);
    ~RunRecord();
    RunRecord(const RunRecord&) = delete;
    RunRecord& operator=(const RunRecord&) = delete;
    // The input whose results are written next.
    void startInput(const std::string& input) { current_ = input; }

private:
    friend void writeReports(const std::vector<Report>&, const std::vector<std::string>&);
    struct Known {
        std::string name;          // as the run names it (an input), or resolved (a report)
        std::string real;          // resolved
        bool exists;
        unsigned long long dev, ino;
        std::string input;         // a report: the input it was written for
        bool same(const Known& other) const;
    };
    // A file by its names, with its inode when it exists.
    static Known identify(std::string name, std::string real, std::string input);
    // FileFault naming `path` when the target (resolved to `real`) may not be written.
    void refuse(const std::string& path, const std::string& real) const;
    void wrote(const std::string& real);
    RunRecord* outer_;
    std::vector<Known> inputs_;
    std::vector<Known> written_;
    std::string current_;
};

// For tests: a check called with each report's path (as given) before its temporary file
// is written; when it returns false, that write fails as on a full disk. An empty function
// (the default) checks nothing.
void setWriteCheck(std::function<bool(const std::string& path)> check);

void copyFile(const std::string& from, const std::string& to);  // via writeReport
void removeFile(const std::string& path);                         // no fault if absent

// A private scratch folder (mode 0700, under $TMPDIR or /tmp), removed with everything
// in it when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }   // ends in "/"
private:
    std::string path_;
};

// A typed name that becomes part of a file name or program path: not empty, no
// separator ("/" or "\"), not "." or "..".
bool isPlainName(std::string_view name);

}  // namespace frame::fs
