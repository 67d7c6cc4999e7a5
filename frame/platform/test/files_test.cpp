/*
 * Checks the file functions against real files in a scratch folder made afresh for each Files
 * test. put and entries bypass the code under test, the first to lay out files, the second to see
 * what a folder holds, hidden temporaries included. The cases compare fault paths with the
 * caller's spelling, and look at old content and folder entries after refused or failed writes.
 * Names that differ only in letter case need a case-sensitive file system under the scratch
 * folder. The write check and the process limit set here are put back before their test ends.
 */
#include "frame/platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = frame::fs;
using frame::FileFault;

void put(const std::string& path, const std::string& content) {
    // The stream is a temporary, closed at the end of this statement, so the content can be read
    // back once put returns. Binary mode keeps "\r\n" as written.
    std::ofstream(path, std::ios::binary) << content;
}

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class Files : public ::testing::Test {
protected:
    fs::ScratchDir scratch;
    // Initialised from scratch, so it must stay declared after it. The path ends in "/", so tests
    // append names directly.
    std::string root = scratch.path();
};

TEST_F(Files, ResolveMatchesExistingComponentsWithoutCase) {
    std::filesystem::create_directories(root + "Output/Sub");
    put(root + "Output/Report.TXT", "r");
    put(root + "a.txt", "lower");
    put(root + "A.txt", "upper");
    struct Case { std::string in, want; };
    const Case cases[] = {
        {"OUTPUT/report.txt", "Output/Report.TXT"},
        {"output/", "Output/"},
        {"Output//SUB/", "Output/Sub/"},
        {"OUTPUT/new.txt", "Output/new.txt"},              // a missing name is kept as written
        {"missing/OUTPUT/x", "missing/OUTPUT/x"},          // nothing below a missing folder
        {"A.txt", "A.txt"}, {"a.txt", "a.txt"},            // an exact match wins
        {"a.TXT", "A.txt"},                                // otherwise the first in byte order
    };
    for (const auto& c : cases) EXPECT_EQ(fs::resolve(root + c.in), root + c.want) << c.in;
    EXPECT_TRUE(fs::exists(root + "OUTPUT/REPORT.txt"));
    EXPECT_TRUE(fs::isFolder(root + "oUtPuT"));
    EXPECT_FALSE(fs::isFolder(root + "output/report.txt"));
    EXPECT_FALSE(fs::exists(root + "output/none.txt"));
    EXPECT_EQ(fs::readText(root + "output/REPORT.TXT"), "r");
    try {
        fs::readText(root + "output/none.txt");
        FAIL() << "no fault for a missing file";
    } catch (const FileFault& f) {
        // The fault keeps "output" as asked for, though the folder on disk is "Output".
        EXPECT_EQ(f.file(), root + "output/none.txt");
    }
    EXPECT_THROW(fs::readText(root + "Output"), FileFault);
}

TEST_F(Files, PathParts) {
    EXPECT_EQ(fs::folderOf("/a/b/c.csv"), "/a/b/");
    EXPECT_EQ(fs::fileName("/a/b/c.csv"), "c.csv");
    EXPECT_EQ(fs::folderOf("c.csv"), "");
    EXPECT_EQ(fs::fileName("/a/b/"), "");
}

TEST_F(Files, BatchListsLikeFilesOfTheFolder) {
    for (const char* n : {"s1.csv", "S2.CSV", "mycsv", "notes.txt", ".hidden.csv", "b.Csv", "a,b.csv"})
        put(root + n, "x");
    // Matches the "csv" tail but is dropped by the regular-file test.
    std::filesystem::create_directory(root + "x.csv");
    // In this order 's' and 'S' tie, then '1' comes before '2'. Plain byte order would put
    // "S2.CSV" first, 'S' being 83 and 'a' 97.
    const std::vector<std::string> want = {root + "a,b.csv", root + "b.Csv", root + "mycsv",
                                           root + "s1.csv", root + "S2.CSV"};
    EXPECT_EQ(fs::listBatch(root + "s1.csv"), want);
    EXPECT_EQ(fs::listBatch(root + "S1.CSV"), want);
    EXPECT_EQ(fs::listBatch(root + "notes.txt"), std::vector<std::string>{root + "notes.txt"});
    try {
        fs::listBatch(root + "nofolder/s1.csv");
        FAIL() << "no fault for a missing folder";
    } catch (const FileFault& f) {
        EXPECT_EQ(f.file(), root + "nofolder/");
    }
}

TEST_F(Files, SameFileAfterResolving) {
    put(root + "In.csv", "x");
    put(root + "other.csv", "y");
    EXPECT_TRUE(fs::sameFile(root + "in.CSV", root + "In.csv"));
    EXPECT_TRUE(fs::sameFile(root + "./In.csv", root + "IN.csv"));
    EXPECT_FALSE(fs::sameFile(root + "In.csv", root + "other.csv"));
    // One file exists and the other does not, which settles the answer without comparing names.
    EXPECT_FALSE(fs::sameFile(root + "In.csv", root + "none.csv"));
}

TEST_F(Files, WriteReportReplacesWholeOrNotAtAll) {
    std::filesystem::create_directory(root + "output");
    const std::string report = root + "output/r.txt";
    fs::writeReport(report, "first\r\n");
    fs::writeReport(root + "OUTPUT/R.TXT", "second\r\n");   // the same file, by another case
    EXPECT_EQ(fs::readText(report), "second\r\n");
    // One entry, still "r.txt": the second write was resolved to the existing name, and its
    // temporary was renamed away.
    EXPECT_EQ(entries(root + "output"), std::vector<std::string>{"r.txt"});

    put(root + "in.csv", "input");
    try {
        fs::writeReport(root + "IN.CSV", "result", {root + "in.csv"});
        FAIL() << "a report was allowed over its input";
    } catch (const FileFault& f) {
        EXPECT_EQ(f.file(), root + "IN.CSV");
    }
    EXPECT_EQ(fs::readText(root + "in.csv"), "input");

    try {
        fs::writeReport(root + "Missing/r.txt", "x");
        FAIL() << "no fault for a missing folder";
    } catch (const FileFault& f) {
        EXPECT_EQ(f.file(), root + "Missing/");
    }
    EXPECT_FALSE(fs::exists(root + "Missing"));   // no folder is made

    std::filesystem::create_directory(root + "output/dir.txt");
    EXPECT_THROW(fs::writeReport(root + "output/dir.txt", "x"), FileFault);
    EXPECT_TRUE(fs::isFolder(root + "output/dir.txt"));
}

TEST_F(Files, FailedWriteLeavesTheOldReport) {
    const std::string report = root + "r.txt";
    fs::writeReport(report, "old report\r\n");
    // Make writing fail part-way: a file size limit below the new content's length.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going over the limit raises SIGXFSZ, which would end the process; ignored, it lets write
    // fail with EFBIG instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered, so the old value can be put back without privileges.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // A flag instead of FAIL(), which would return at once and leave the small limit and the
    // ignored signal in force.
    bool faulted = false;
    try {
        // With 1024 bytes allowed, the first write is cut short and the next one fails, so
        // writeAll faults part-way through the temporary file.
        fs::writeReport(report, std::string(100000, 'x'));
    } catch (const FileFault& f) {
        faulted = true;
        EXPECT_EQ(f.file(), report);
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(faulted);
    EXPECT_EQ(fs::readText(report), "old report\r\n");
    EXPECT_EQ(entries(root), std::vector<std::string>{"r.txt"});   // no temporary file left
}

TEST_F(Files, CopyAndRemove) {
    put(root + "a.csv", "line\r\n");
    fs::copyFile(root + "A.CSV", root + "b.csv");
    EXPECT_EQ(fs::readText(root + "b.csv"), "line\r\n");
    // Both names resolve to a.csv, and copyFile passes its source as an input, so the copy is
    // refused.
    EXPECT_THROW(fs::copyFile(root + "a.csv", root + "A.csv"), FileFault);
    // The source is read before the target is handled, so c.csv does not come into being.
    EXPECT_THROW(fs::copyFile(root + "none.csv", root + "c.csv"), FileFault);
    EXPECT_FALSE(fs::exists(root + "c.csv"));
    fs::removeFile(root + "B.CSV");
    EXPECT_FALSE(fs::exists(root + "b.csv"));
    EXPECT_NO_THROW(fs::removeFile(root + "b.csv"));
}

// A FIFO, a device, a socket (and a link to one) are refused as they are, never waited
// on or read; a folder keeps its own message. A watchdog ends the test program should a
// read block.
TEST_F(Files, OnlyRegularFilesAreRead) {
    // Nothing here opens the writing end, so an ordinary blocking open for reading would wait.
    ASSERT_EQ(::mkfifo((root + "fifo.csv").c_str(), 0600), 0);
    std::filesystem::create_symlink(root + "fifo.csv", root + "link.csv");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string sockPath = root + "sock.csv";
    // sun_path is a fixed array. Strictly less leaves room for the ending zero, which addr{} has
    // already supplied.
    ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
    std::copy(sockPath.begin(), sockPath.end(), addr.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    std::filesystem::create_directory(root + "folder.csv");
    struct Case { std::string path, problem; };
    const Case cases[] = {
        {root + "fifo.csv", "this is not a regular file"},
        {root + "FIFO.CSV", "this is not a regular file"},     // resolved first
        {root + "link.csv", "this is not a regular file"},
        {root + "sock.csv", "this is not a regular file"},
        {"/dev/zero", "this is not a regular file"},
        {"/dev/null", "this is not a regular file"},
        {root + "folder.csv", "this is a folder, not a file"},
    };
    ::alarm(60);
    for (const auto& c : cases) {
        try {
            fs::readText(c.path);
            // ADD_FAILURE notes the failure and carries on, so the remaining cases still run.
            ADD_FAILURE() << c.path << " was read";
        } catch (const FileFault& f) {
            EXPECT_EQ(f.file(), c.path);
            EXPECT_EQ(f.problem(), c.problem) << c.path;
            EXPECT_EQ(std::string(f.what()), c.path + ": " + c.problem);
        }
    }
    ::alarm(0);
    ::close(sock);
}

// The reports of a set: every temporary file is written before the first is renamed, so a
// write that fails part-way leaves the old set whole, and a target that is refused stops
// the set before any file is made.
TEST_F(Files, ASetOfReportsIsWrittenAllOrNone) {
    const std::vector<std::string> names = {"a.csv", "b.csv", "c.csv"};
    for (const auto& n : names) put(root + n, "old " + n);
    int writes = 0;
    // writes becomes 1 for a.csv and passes, then 2 for B.CSV and fails; c.csv is not reached, so
    // the count stays 2.
    fs::setWriteCheck([&](const std::string&) { return ++writes != 2; });   // the second fails
    try {
        fs::writeReports({{root + "a.csv", "new a"}, {root + "B.CSV", "new b"}, {root + "c.csv", "new c"}});
        ADD_FAILURE() << "the failing write went unnoticed";
    } catch (const FileFault& f) {
        EXPECT_EQ(std::string(f.what()), root + "B.CSV: the report cannot be written: No space left on device");
    }
    // The check holds a reference to the local writes and is shared by the whole process, so it
    // must be cleared before this test returns.
    fs::setWriteCheck({});
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(entries(root), names);   // no temporary file left
    for (const auto& n : names) EXPECT_EQ(fs::readText(root + n), "old " + n);

    std::filesystem::create_directory(root + "d.csv");
    // a.csv passes its check, but the folder d.csv stops the set before either report has a
    // temporary file.
    EXPECT_THROW(fs::writeReports({{root + "a.csv", "new a"}, {root + "d.csv", "new d"}}), FileFault);
    EXPECT_THROW(fs::writeReports({{root + "a.csv", "new a"}, {root + "b.csv", "new b"}}, {root + "B.csv"}),
                 FileFault);
    for (const auto& n : names) EXPECT_EQ(fs::readText(root + n), "old " + n);

    fs::writeReports({{root + "a.csv", "new a"}, {root + "b.csv", "new b"}, {root + "c.csv", "new c"}});
    for (const auto& n : names) EXPECT_EQ(fs::readText(root + n), "new " + n.substr(0, 1));
    // The three reports and the folder d.csv made above.
    EXPECT_EQ(entries(root).size(), 4u);
}

// While a run stands, no report replaces one of its inputs, and a later input's result
// never replaces a file an earlier one wrote (letter case not counting); the same input
// may write its report again, and a later run replaces the run's reports as ever.
TEST_F(Files, ARunWritesEachPathOnceAndNeverOverItsInputs) {
    std::filesystem::create_directory(root + "in");
    std::filesystem::create_directory(root + "out");
    // Two separate files whose names differ only in case, so the refusals below must tell them
    // apart by inode.
    const std::string a = root + "in/a.csv", b = root + "in/A.CSV";
    put(a, "a");
    put(b, "b");
    // Gives the fault's problem text, or "written" when no fault came, so that each case is one
    // comparison.
    const auto refused = [](const std::function<void()>& write, const std::string& file) {
        try {
            write();
            return std::string("written");
        } catch (const FileFault& f) {
            EXPECT_EQ(f.file(), file);
            return f.problem();
        }
    };
    {
        fs::RunRecord run({b, a});
        run.startInput(b);
        fs::writeReport(root + "out/R.txt", "from b");
        // "r.TXT" resolves to "R.txt", recorded for b, and b is still the current input.
        fs::writeReport(root + "out/r.TXT", "from b again");   // the same input, once more
        EXPECT_EQ(refused([&] { fs::writeReport(root + "IN/a.csv", "x"); }, root + "IN/a.csv"),
                  "this is an input file of this run; the result is not written over it");
        EXPECT_EQ(refused([&] { fs::writeReport(root + "IN/A.CSV", "x"); }, root + "IN/A.CSV"),
                  "this is the input file itself; the result is not written over it");
        run.startInput(a);
        EXPECT_EQ(refused([&] { fs::writeReport(root + "out/r.txt", "from a"); }, root + "out/r.txt"),
                  "this run wrote the result of " + b + " to this file; the result of " + a +
                      " is not written over it");
        EXPECT_EQ(refused([&] { fs::writeReports({{root + "out/s.txt", "s"}, {root + "OUT/R.TXT", "r"}}); },
                          root + "OUT/R.TXT"),
                  "this run wrote the result of " + b + " to this file; the result of " + a +
                      " is not written over it");
        EXPECT_FALSE(fs::exists(root + "out/s.txt"));   // refused as a set
        fs::writeReport(root + "out/other.txt", "from a");
    }
    // 'R' is 82 and 'o' is 111, hence this byte order. The outer parentheses keep the macro from
    // splitting the list at its comma.
    EXPECT_EQ(entries(root + "out"), (std::vector<std::string>{"R.txt", "other.txt"}));
    EXPECT_EQ(fs::readText(root + "out/R.txt"), "from b again");
    EXPECT_EQ(fs::readText(a), "a");
    EXPECT_EQ(fs::readText(b), "b");
    // The earlier record went with its block, so this one starts with nothing written and R.txt
    // may be replaced.
    fs::RunRecord later({a});
    later.startInput(a);
    fs::writeReport(root + "out/r.txt", "later");
    EXPECT_EQ(fs::readText(root + "out/R.txt"), "later");
}

TEST(ScratchDir, PrivateFolderRemovedWithItsContent) {
    std::string path;
    {
        fs::ScratchDir a, b;
        // Copied, because it is used after the object and its own string are gone.
        path = a.path();
        ASSERT_EQ(path.back(), '/');
        EXPECT_NE(path, b.path());
        EXPECT_TRUE(fs::isFolder(path));
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        // 077 covers the group and other bits; 0700 & 077 is 0.
        EXPECT_EQ(st.st_mode & 077, 0u);   // nobody else can look in
        // Nested content shows that removal goes down the tree, not just one level.
        std::filesystem::create_directories(path + "deep/er");
        put(path + "deep/er/f.txt", "x");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PlainName, NoSeparatorsNoDots) {
    struct Case { const char* name; bool plain; };
    const Case cases[] = {
        {"report", true}, {"my file.csv", true}, {"a..b", true}, {"", false}, {".", false},
        {"..", false}, {"a/b", false}, {"a\\b", false}, {"/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(fs::isPlainName(c.name), c.plain) << c.name;
}

}  // namespace
