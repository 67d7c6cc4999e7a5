#pragma once
// Files and a fresh suite root for window tests driven headless.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "frame/form/form.h"
#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "tools/testing/file_fault.h"
#include "tools/drive/session.h"

namespace mstest {

// Writes a file byte for byte, making the folders on its way.
inline void writeFile(const std::string& path, const std::string& text) {
    const std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A file's bytes; empty when there is no such file.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file with its line n (1-based, lines ending in CR LF) replaced by `text`.
inline std::string withLine(const std::string& file, long n, const std::string& text) {
    std::size_t begin = 0;
    for (long k = 1; k < n; ++k) begin = file.find("\r\n", begin) + 2;
    return file.substr(0, begin) + text + file.substr(file.find("\r\n", begin));
}

// How many entries a folder holds.
inline int entryCount(const std::string& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator()));
}

// Every file below a folder, hidden ones too, by its path relative to the folder, with its
// bytes (a FIFO, device or socket as "<special>", never opened): what stands there, to
// compare before and after a run.
inline std::map<std::string, std::string> filesBelow(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        if (e.is_directory()) continue;
        const std::string name = std::filesystem::relative(e.path(), folder).string();
        out[name] = e.is_regular_file() ? readFile(e.path().string()) : "<special>";
    }
    return out;
}

// While it stands, the n-th report file written (counting from 1) fails as on a full disk,
// through the file layer's write check.
class FailingWrite {
public:
    explicit FailingWrite(int n) {
        frame::fs::setWriteCheck([this, n](const std::string&) { return ++writes_ != n; });
    }
    ~FailingWrite() { frame::fs::setWriteCheck({}); }
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;
    int writes() const { return writes_; }   // report files begun so far
private:
    int writes_ = 0;
};

// A fixture with a suite root of its own in a scratch folder, holding modules/, output/
// and data/; the folder goes with the test. Make builds the window that drive() runs.
template <std::unique_ptr<frame::Form> (*Make)()>
class WindowTest : public ::testing::Test {
protected:
    WindowTest() : root(dir.path()) {
        for (const char* folder : {"modules", "output", "data"})
            std::filesystem::create_directories(root + folder);
    }
    // A path below the root; an absolute path stays as it is.
    std::string at(const std::string& path) const { return path.starts_with('/') ? path : root + path; }
    void write(const std::string& path, const std::string& text) const { writeFile(at(path), text); }
    std::string read(const std::string& path) const { return readFile(at(path)); }
    int entries(const std::string& folder) const { return entryCount(at(folder)); }
    // Every file below the root (or a folder of it), as filesBelow gives them.
    std::map<std::string, std::string> files(const std::string& folder = "") const {
        return filesBelow(at(folder));
    }
    // Runs a script on a new window over this root and gives what it printed.
    std::string drive(const std::string& script) const { return frame::drive::run(Make(), root, script); }
    // The same for a run that must leave every file below the root as it was.
    std::string driveChangingNothing(const std::string& script) const {
        const auto before = files();
        std::string out = drive(script);
        EXPECT_EQ(files(), before) << "a file changed in the run of:\n" << script;
        return out;
    }
    // The same with the n-th report file written failing as on a full disk.
    std::string driveWithFailingWrite(int n, const std::string& script) const {
        FailingWrite full(n);
        std::string out = driveChangingNothing(script);
        EXPECT_EQ(full.writes(), n) << "report files begun";
        return out;
    }

    frame::fs::ScratchDir dir;
    std::string root;   // ends in "/"
};

}  // namespace mstest
