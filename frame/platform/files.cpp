/*
 * Replaces reports by writing hidden temporaries and renaming them over their targets, and lists,
 * compares, copies and deletes files by resolved path. writeReport and copyFile both end in
 * writeReports, which checks the targets, writes the temporaries and then renames them. For
 * reports, disk work uses the resolved path, while faults show the path as the caller gave it. A
 * RunRecord joins in through the per-thread currentRun pointer: writeReports asks it to refuse a
 * target before any file is made and tells it of each rename. The write check, by contrast, is one
 * function for the whole process.
 */
#include "frame/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "frame/text/detail.h"
#include "frame/text/text_util.h"

namespace frame::fs {

namespace {

// Reads errno as it stands, so it must be called before any cleanup call that may change errno.
std::string reason() { return std::strerror(errno); }

// Letter case not counting; byte order breaks ties so the order is always the same.
bool lessNoCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        // Folding goes to upper case, which places "_" (95) after the letters: "ab" sorts before
        // "a_" because 'B' is 66.
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool endsWithNoCase(std::string_view name, std::string_view tail) {
    return name.size() >= tail.size() && equalsNoCase(name.substr(name.size() - tail.size()), tail);
}

// The folder part of a path for listing and checking: "." when it has none.
std::string folderForUse(const std::string& path) {
    const std::string f = folderOf(path);
    return f.empty() ? std::string(".") : f;
}

void writeAll(int fd, std::string_view content, const std::string& target) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // write may take fewer bytes than asked. If 1024 of 100000 are taken, p moves on by 1024
        // and 98976 stay for the next turn.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileFault(target, 0, "the report cannot be written: " + reason());
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string resolve(const std::string& path) { return detail::resolvePath(path); }

bool exists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(resolve(path).c_str(), &st) == 0;
}

bool isFolder(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(resolve(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string readText(const std::string& path) { return detail::readWholeFile(path); }

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> listBatch(const std::string& path) {
    const std::string real = resolve(path);
    const std::string folder = folderOf(real);
    const std::string name = fileName(real);
    // "s1.csv" gives "csv", without the dot, so "mycsv" matches too; a name of three characters or
    // fewer is its own tail.
    const std::string tail = name.size() > 3 ? name.substr(name.size() - 3) : name;
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) {
        const std::string shown = folderOf(path).empty() ? std::string(".") : folderOf(path);
        throw FileFault(shown, 0, errno == ENOENT || errno == ENOTDIR
                                      ? "the folder cannot be found"
                                      : "the folder cannot be listed: " + reason());
    }
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n.empty() || n[0] == '.') continue;   // hidden files, "." and ".."
        if (!endsWithNoCase(n, tail)) continue;
        struct stat st;
        // stat follows links, so a link to a regular file is listed. A file that vanishes between
        // readdir and stat is skipped instead of failing the listing.
        if (::stat((folder + n).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        names.push_back(n);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end(), lessNoCase);
    for (auto& n : names) n = folder + n;
    return names;
}

bool sameFile(const std::string& a, const std::string& b) {
    const std::string ra = resolve(a), rb = resolve(b);
    struct stat sa, sb;
    const bool ea = ::stat(ra.c_str(), &sa) == 0, eb = ::stat(rb.c_str(), &sb) == 0;
    // Inode numbers are unique only within one device, so both are compared. Hard links to one
    // file count as the same file.
    if (ea && eb) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (ea || eb) return false;
    return equalsNoCase(ra, rb);   // neither exists yet: the same name is the same file
}

namespace {

// Head of a chain linked through outer_. Records on a thread must go in the reverse order of their
// making, as each destructor puts back the pointer it saved.
thread_local RunRecord* currentRun = nullptr;

std::function<bool(const std::string&)>& writeCheck() {
    static std::function<bool(const std::string&)> check;
    return check;
}

// A report of a set on its way: its target resolved, its temporary file once made.
struct Pending {
    const Report* report;
    std::string real;
    bool hadOld = false;
    mode_t mode = 0;
    // Empty until mkstemp succeeds; removeTemporaries relies on this to skip reports that have no
    // file yet.
    std::string tmp;
};

void removeTemporaries(const std::vector<Pending>& pending, std::size_t from) {
    for (std::size_t i = from; i < pending.size(); ++i)
        if (!pending[i].tmp.empty()) ::unlink(pending[i].tmp.c_str());
}

// The temporary file of one report, written and closed.
void writeTemporary(Pending& p) {
    const std::string& path = p.report->path;
    // "out/r.txt" gives "out/.r.txt.XXXXXX", and mkstemp replaces the X's. Staying in the target's
    // folder keeps the later rename within one file system, where it replaces the old report in
    // one step.
    std::string tmp = folderOf(p.real) + "." + fileName(p.real) + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) throw FileFault(path, 0, "the report cannot be written: " + reason());
    // Noted before anything else can fail, so that writeReports can remove the file after a fault
    // below.
    p.tmp = tmp;
    if (writeCheck() && !writeCheck()(path)) {
        ::close(fd);
        // Set after close, which may change errno, so that reason() gives the text for a full
        // disk.
        errno = ENOSPC;
        throw FileFault(path, 0, "the report cannot be written: " + reason());
    }
    try {
        writeAll(fd, p.report->content, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::fchmod(fd, p.mode);
    // close can report a delayed write error, and a fault here still comes before the first
    // rename.
    if (::close(fd) != 0) throw FileFault(path, 0, "the report cannot be written: " + reason());
}

}  // namespace

void writeReport(const std::string& path, std::string_view content,
                 const std::vector<std::string>& inputs) {
    writeReports({Report{path, content}}, inputs);
}

void writeReports(const std::vector<Report>& reports, const std::vector<std::string>& inputs) {
    // Every target is checked before any file is made.
    std::vector<Pending> pending;
    pending.reserve(reports.size());
    for (const Report& r : reports) {
        const std::string& path = r.path;
        if (path.empty() || path.back() == '/') throw FileFault(path, 0, "no file name is given");
        Pending p;
        p.report = &r;
        p.real = resolve(path);
        const std::string folder = folderForUse(p.real);
        struct stat st;
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            throw FileFault(folderForUse(path), 0, "the folder does not exist");
        for (const auto& in : inputs)
            if (sameFile(p.real, in))
                throw FileFault(path, 0,
                                "this is the input file itself; the result is not written over it");
        if (currentRun) currentRun->refuse(path, p.real);
        p.hadOld = ::stat(p.real.c_str(), &st) == 0;
        if (p.hadOld && S_ISDIR(st.st_mode)) throw FileFault(path, 0, "this is a folder, not a file");
        if (p.hadOld) {
            p.mode = st.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            // With a mask of 022 a new report gets 0644. The mode has to be set by fchmod later,
            // because mkstemp creates its file with 0600.
            p.mode = 0666 & ~mask;
        }
        pending.push_back(std::move(p));
    }
    // Every temporary file is written (hidden, beside its target, so that a batch listing
    // never picks it up) before the first replaces a report.
    for (auto& p : pending) {
        try {
            writeTemporary(p);
        } catch (...) {
            removeTemporaries(pending, 0);
            throw;
        }
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (::rename(pending[i].tmp.c_str(), pending[i].real.c_str()) != 0) {
            const std::string why = reason();
            // The reason is kept first, since unlink may change errno. Entries before i were
            // renamed, so their temporary names no longer exist.
            removeTemporaries(pending, i);
            throw FileFault(pending[i].report->path, 0, "the report cannot be written: " + why);
        }
        // Recorded after the rename, because the target's inode is now that of the temporary file;
        // an earlier look would keep the replaced file's inode.
        if (currentRun) currentRun->wrote(pending[i].real);
    }
}

// RunRecord -----------------------------------------------------------------------------

RunRecord::Known RunRecord::identify(std::string name, std::string real, std::string input) {
    Known k{std::move(name), std::move(real), false, 0, 0, std::move(input)};
    struct stat st;
    if (!k.real.empty() && ::stat(k.real.c_str(), &st) == 0) {
        k.exists = true;
        k.dev = st.st_dev;
        k.ino = st.st_ino;
    }
    return k;
}

// Two existing files are one when they are one inode; a name that does not exist yet is
// the same file as another name only when both are spelled alike, letter case not counting.
bool RunRecord::Known::same(const Known& other) const {
    if (exists && other.exists) return dev == other.dev && ino == other.ino;
    // exists is a snapshot taken by identify. An input missing when the run began but present now
    // still matches here by its exact resolved name.
    return real == other.real || (!exists && !other.exists && equalsNoCase(real, other.real));
}

RunRecord::RunRecord(const std::vector<std::string>& inputs) : outer_(currentRun) {
    inputs_.reserve(inputs.size());
    for (const auto& in : inputs) inputs_.push_back(identify(in, resolve(in), {}));
    // Set last: if identify throws above, the destructor does not run, and currentRun must not be
    // left pointing at a dead object.
    currentRun = this;
}

RunRecord::~RunRecord() { currentRun = outer_; }

void RunRecord::refuse(const std::string& path, const std::string& real) const {
    const Known target = identify(path, real, current_);
    for (const Known& in : inputs_) {
        if (in.name.empty() || !target.same(in)) continue;
        // Names are compared as text, so startInput must get the spelling used in the
        // constructor's list for this message to be chosen.
        if (in.name == current_)
            throw FileFault(path, 0, "this is the input file itself; the result is not written over it");
        throw FileFault(path, 0, "this is an input file of this run; the result is not written over it");
    }
    for (const Known& w : written_) {
        if (w.input == current_ || !target.same(w)) continue;
        throw FileFault(path, 0, "this run wrote the result of " + w.input + " to this file; the result of " +
                                     current_ + " is not written over it");
    }
}

void RunRecord::wrote(const std::string& real) { written_.push_back(identify(real, real, current_)); }

void setWriteCheck(std::function<bool(const std::string& path)> check) { writeCheck() = std::move(check); }

void copyFile(const std::string& from, const std::string& to) {
    // The source is read whole first, so a missing one leaves `to` alone. The temporary string
    // lives until writeReport returns, as the string_view needs. Passing `from` as an input
    // refuses a copy onto itself.
    writeReport(to, readText(from), {from});
}

void removeFile(const std::string& path) {
    if (path.empty()) return;
    const std::string real = resolve(path);
    if (::unlink(real.c_str()) != 0 && errno != ENOENT)
        throw FileFault(path, 0, "the file cannot be deleted: " + reason());
}

ScratchDir::ScratchDir() {
    const char* base = std::getenv("TMPDIR");
    std::string t = base && *base ? base : "/tmp";
    if (t.back() != '/') t += '/';
    t += "monsoonscope-XXXXXX";
    if (!::mkdtemp(t.data()))
        throw FileFault(folderOf(t), 0, "no scratch folder can be made there: " + reason());
    path_ = t + "/";
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error_code form reports trouble through ec instead of throwing from a destructor.
    std::filesystem::remove_all(path_, ec);
}

bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length of 3 keeps the "\0" in the set; without it the view would end at that
    // character and hold just the two separators.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace frame::fs
