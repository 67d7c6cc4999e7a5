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

#include "frame/text/detail.h"
#include "frame/text/text_util.h"

namespace frame::fs {

namespace {

std::string reason() { return std::strerror(errno); }

// Letter case not counting; byte order breaks ties so the order is always the same.
bool lessNoCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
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
    if (ea && eb) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (ea || eb) return false;
    return equalsNoCase(ra, rb);   // neither exists yet: the same name is the same file
}

void writeReport(const std::string& path, std::string_view content,
                 const std::vector<std::string>& inputs) {
    if (path.empty() || path.back() == '/') throw FileFault(path, 0, "no file name is given");
    const std::string real = resolve(path);
    const std::string folder = folderForUse(real);
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw FileFault(folderForUse(path), 0, "the folder does not exist");
    for (const auto& in : inputs)
        if (sameFile(real, in))
            throw FileFault(path, 0,
                            "this is the input file itself; the result is not written over it");
    const bool hadOld = ::stat(real.c_str(), &st) == 0;
    if (hadOld && S_ISDIR(st.st_mode)) throw FileFault(path, 0, "this is a folder, not a file");

    // A hidden temporary name beside the target, so a batch listing never picks it up.
    std::string tmp = folderOf(real) + "." + fileName(real) + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) throw FileFault(path, 0, "the report cannot be written: " + reason());
    try {
        writeAll(fd, content, path);
        mode_t mode;
        if (hadOld) {
            mode = st.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(fd, mode);
        if (::close(fd) != 0) {
            ::unlink(tmp.c_str());
            throw FileFault(path, 0, "the report cannot be written: " + reason());
        }
    } catch (...) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw;
    }
    if (::rename(tmp.c_str(), real.c_str()) != 0) {
        const std::string why = reason();
        ::unlink(tmp.c_str());
        throw FileFault(path, 0, "the report cannot be written: " + why);
    }
}

void copyFile(const std::string& from, const std::string& to) {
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
    std::filesystem::remove_all(path_, ec);
}

bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace frame::fs
