// Reading whole files and resolving paths without regard to letter case. The platform's
// file functions build on these; the readers' open() functions use them directly.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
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
    const std::string real = resolvePath(path);
    struct stat st;
    if (path.empty() || stat(real.c_str(), &st) != 0)
        throw FileFault(path, 0, "the file cannot be found");
    if (S_ISDIR(st.st_mode)) throw FileFault(path, 0, "this is a folder, not a file");
    std::FILE* f = std::fopen(real.c_str(), "rb");
    if (!f) throw FileFault(path, 0, std::string("the file cannot be read: ") + std::strerror(errno));
    std::string out;
    if (S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const std::size_t got = std::fread(buf, 1, sizeof buf, f);
        out.append(buf, got);
        if (got < sizeof buf) break;
    }
    const bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad) throw FileFault(path, 0, "the file cannot be read");
    return out;
}

}  // namespace frame::detail
