#pragma once
// The file side of the platform: paths with "/", existing components resolved without
// regard to letter case, the batch listing, reports written whole or not at all,
// copies, deletes and a private scratch folder per run. Every fault is a FileFault.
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
std::string readText(const std::string& path);  // whole file; FileFault naming it if missing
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
void writeReport(const std::string& path, std::string_view content,
                 const std::vector<std::string>& inputs = {});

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
