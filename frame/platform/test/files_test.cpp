/*
 * Checks the file functions against a real file system, with a fresh scratch folder for each test
 * of the fixture. Files are laid down by put(), which does not use the code under test, and are
 * then addressed in other letter cases. Faults are often caught by hand so that the path they name
 * can be checked too. The scratch folder has to lie on a file system that tells letter cases
 * apart, since some names differ in nothing else.
 */
#include "frame/platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = frame::fs;
using frame::FileFault;

// The stream is a temporary that closes at the end of the statement, so the next call finds the
// content in the file.
void put(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// directory_iterator leaves out "." and ".." but gives hidden names, so a leftover temporary file
// would show here. Its order is unspecified, hence the sort.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// A new object is built for each test. scratch has to be declared before root, because members are
// initialised in that order and root reads its path.
class Files : public ::testing::Test {
protected:
    fs::ScratchDir scratch;
    std::string root = scratch.path();
};

TEST_F(Files, ResolveMatchesExistingComponentsWithoutCase) {
    std::filesystem::create_directories(root + "Output/Sub");
    put(root + "Output/Report.TXT", "r");
    // Two names that differ only in case: each matches itself exactly, while "a.TXT" matches
    // neither and gets "A.txt", as 'A' (0x41) comes before 'a' (0x61).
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
        EXPECT_EQ(f.file(), root + "output/none.txt");
    }
    // Linux lets a folder be opened for reading, so a successful open alone does not prove that
    // there is a file to read.
    EXPECT_THROW(fs::readText(root + "Output"), FileFault);
}

TEST_F(Files, PathParts) {
    EXPECT_EQ(fs::folderOf("/a/b/c.csv"), "/a/b/");
    EXPECT_EQ(fs::fileName("/a/b/c.csv"), "c.csv");
    // A bare name has no folder part and a path ending in "/" has no name; joined again, the two
    // parts give the path.
    EXPECT_EQ(fs::folderOf("c.csv"), "");
    EXPECT_EQ(fs::fileName("/a/b/"), "");
}

TEST_F(Files, BatchListsLikeFilesOfTheFolder) {
    // Each name stands for a rule: "mycsv" has no dot but the same last three characters,
    // ".hidden.csv" is hidden, "notes.txt" ends differently, and "S2.CSV" and "b.Csv" match only
    // without regard to case.
    for (const char* n : {"s1.csv", "S2.CSV", "mycsv", "notes.txt", ".hidden.csv", "b.Csv", "a,b.csv"})
        put(root + n, "x");
    // The name matches but it is a folder, so it has to stay out of the list.
    std::filesystem::create_directory(root + "x.csv");
    // In plain byte order "S2.CSV" would head the list, since 'S' (0x53) is below 'a' (0x61); with
    // case folded it follows "s1.csv", 1 before 2.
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
    // The extra "./" makes the two texts differ, but both lead to one device and inode.
    EXPECT_TRUE(fs::sameFile(root + "./In.csv", root + "IN.csv"));
    EXPECT_FALSE(fs::sameFile(root + "In.csv", root + "other.csv"));
    EXPECT_FALSE(fs::sameFile(root + "In.csv", root + "none.csv"));
}

TEST_F(Files, WriteReportReplacesWholeOrNotAtAll) {
    std::filesystem::create_directory(root + "output");
    const std::string report = root + "output/r.txt";
    fs::writeReport(report, "first\r\n");
    fs::writeReport(root + "OUTPUT/R.TXT", "second\r\n");   // the same file, by another case
    EXPECT_EQ(fs::readText(report), "second\r\n");
    // The single entry shows two things: the second write went to "r.txt" instead of a new
    // "R.TXT", and no temporary file stayed behind.
    EXPECT_EQ(entries(root + "output"), std::vector<std::string>{"r.txt"});

    put(root + "in.csv", "input");
    try {
        // Target and input are spelled differently, so comparing the texts exactly would let this
        // through.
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
    // rename must not be reached with a folder in the target's place; the next line checks that
    // the folder is still there.
    EXPECT_THROW(fs::writeReport(root + "output/dir.txt", "x"), FileFault);
    EXPECT_TRUE(fs::isFolder(root + "output/dir.txt"));
}

TEST_F(Files, FailedWriteLeavesTheOldReport) {
    const std::string report = root + "r.txt";
    fs::writeReport(report, "old report\r\n");
    // Make writing fail part-way: a file size limit below the new content's length.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, write() fails instead and the fault can be observed.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit again,
    // so lowering that would make the restore below fail.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool faulted = false;
    try {
        // The first write() can take 1024 of the 100000 bytes and the next one fails, so the fault
        // arises with a partly filled temporary file.
        fs::writeReport(report, std::string(100000, 'x'));
    } catch (const FileFault& f) {
        faulted = true;
        EXPECT_EQ(f.file(), report);
    }
    // Limit and handler belong to the whole process, so both are put back before the checks, which
    // may themselves write output.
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
    // The target is the source in another case, which copyFile hands on as an input and
    // writeReport refuses.
    EXPECT_THROW(fs::copyFile(root + "a.csv", root + "A.csv"), FileFault);
    EXPECT_THROW(fs::copyFile(root + "none.csv", root + "c.csv"), FileFault);
    // The source is read before the target is created, so the failed copy has left nothing.
    EXPECT_FALSE(fs::exists(root + "c.csv"));
    fs::removeFile(root + "B.CSV");
    EXPECT_FALSE(fs::exists(root + "b.csv"));
    EXPECT_NO_THROW(fs::removeFile(root + "b.csv"));
}

TEST(ScratchDir, PrivateFolderRemovedWithItsContent) {
    std::string path;
    {
        // Two objects alive at once must have different folders.
        fs::ScratchDir a, b;
        path = a.path();
        ASSERT_EQ(path.back(), '/');
        EXPECT_NE(path, b.path());
        EXPECT_TRUE(fs::isFolder(path));
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u);   // nobody else can look in
        std::filesystem::create_directories(path + "deep/er");
        put(path + "deep/er/f.txt", "x");
    }
    // Both objects are gone by now. The standard library is asked directly, so the answer does not
    // depend on resolve().
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PlainName, NoSeparatorsNoDots) {
    struct Case { const char* name; bool plain; };
    // Only the whole names "." and ".." are refused, so "a..b" is plain. In C++ source "a\\b" is
    // the three characters a, backslash, b.
    const Case cases[] = {
        {"report", true}, {"my file.csv", true}, {"a..b", true}, {"", false}, {".", false},
        {"..", false}, {"a/b", false}, {"a\\b", false}, {"/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(fs::isPlainName(c.name), c.plain) << c.name;
}

}  // namespace
