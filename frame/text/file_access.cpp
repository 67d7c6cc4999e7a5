// Reading whole files and resolving paths without regard to letter case. The platform's
// file functions build on these; the readers' open() functions use them directly.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "frame/text/detail.h"
#include "frame/text/fault.h"
#include "frame/text/text_util.h"

namespace frame::detail {

namespace {

// The entry of `folder` whose name equals `name` without regard to letter case; when
// several do, the first in byte order, so the choice never depends on listing order.
bool findNoCase(const std::string& folder, const std::string& name, std::string& found) {
    DIR* d = opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return false;
    bool any = false;
    while (dirent* e = readdir(d)) {
        const std::string_view n(e->d_name);
        if (n == "." || n == "..") continue;
        if (equalsNoCase(n, name) && (!any || n < found)) {
            found.assign(n);
            any = true;
        }
    }
    closedir(d);
    return any;
}

}  // namespace

std::string resolvePath(const std::string& path) {
    if (path.empty()) return path;
    const bool absolute = path.front() == '/';
    const bool trailing = path.back() == '/' && path.size() > 1;
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t j = path.find('/', i);
        const std::size_t e = j == std::string::npos ? path.size() : j;
        if (e > i) parts.emplace_back(path, i, e - i);
        i = e + 1;
    }
    std::string cur = absolute ? "/" : "";
    bool missing = false;
    struct stat st;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string& part = parts[k];
        std::string chosen = part;
        if (!missing && part != "." && part != "..") {
            if (lstat((cur + part).c_str(), &st) != 0) {
                std::string found;
                if (findNoCase(cur, part, found))
                    chosen = found;
                else
                    missing = true;   // nothing below a missing component can exist
            }
        }
        cur += chosen;
        if (k + 1 < parts.size()) cur += '/';
    }
    if (trailing && !parts.empty()) cur += '/';
    return cur;
}

std::string readWholeFile(const std::string& path) {
    if (path.empty()) throw FileFault(path, 0, "the file cannot be found");
    const std::string real = resolvePath(path);
    // Opened without blocking and checked once open, so that a FIFO or a device (or one
    // put in the file's place after a check by name) is refused, never waited on or read.
    const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int why = errno;
        struct stat st;
        if (why == ENOENT || why == ENOTDIR) throw FileFault(path, 0, "the file cannot be found");
        // A socket cannot be opened at all: named for what it is.
        if (::stat(real.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            throw FileFault(path, 0, "this is not a regular file");
        throw FileFault(path, 0, std::string("the file cannot be read: ") + std::strerror(why));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    auto unreadable = [&] {
        return FileFault(path, 0, std::string("the file cannot be read: ") + std::strerror(errno));
    };
    struct stat st;
    if (::fstat(fd, &st) != 0) throw unreadable();
    if (!S_ISREG(st.st_mode))
        throw FileFault(path, 0, S_ISDIR(st.st_mode) ? "this is a folder, not a file" : "this is not a regular file");
    std::string out;
    if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw unreadable();
        }
        if (got == 0) break;
        out.append(buf, static_cast<std::size_t>(got));
    }
    return out;
}

}  // namespace frame::detail
