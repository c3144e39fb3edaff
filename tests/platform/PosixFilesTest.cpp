#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "platform/Unprivileged.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/PosixFiles.h"
#include "text/Cp932.h"

namespace kelvaro::linux_backend {
namespace {

using kelvaro::testing::HandFolderToUnprivileged;
using kelvaro::testing::ReadWholeFile;
using kelvaro::testing::RunUnprivileged;
using kelvaro::testing::TempDir;
using kelvaro::testing::WriteWholeFile;

// Names on disk, as the file system holds them (UTF-8 bytes).
std::vector<std::string> DiskNames() {
    std::vector<std::string> names;
    DIR* dir = opendir(".");
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

class PosixFilesTest : public ::testing::Test {
protected:
    TempDir dir;
    PosixFiles files;
};

TEST_F(PosixFilesTest, JapaneseNamesAreUtf8OnDiskAndCp932InTheProgram) {
    const std::string name = Cp932("ソフト＼ゲーム.gmp");  // ソ and ＼ hold byte 0x5C
    ASSERT_TRUE(files.WriteFile(name, "data\r\n"));
    EXPECT_EQ(DiskNames(), std::vector<std::string>{"ソフト＼ゲーム.gmp"});
    EXPECT_EQ(ReadWholeFile("ソフト＼ゲーム.gmp"), "data\r\n");

    std::string contents;
    EXPECT_TRUE(files.ReadFile(name, 100, contents));
    EXPECT_EQ(contents, "data\r\n");
    EXPECT_TRUE(files.FileExists(name));
    EXPECT_EQ(files.ListFiles(".gmp"), std::vector<std::string>{name});
    EXPECT_TRUE(files.DeleteFile(name));
    EXPECT_FALSE(files.FileExists(name));
    EXPECT_FALSE(files.DeleteFile(name));
}

TEST_F(PosixFilesTest, ListingHoldsConvertibleGameFilesSortedByCp932Bytes) {
    for (const char* disk : {"b.gmp", "あ.gmp", "ソ.gmp", "a.gmp", ".gmp", "upper.GMP",
                             "game.gmp.bak", "game.gmpx", "config.dat",
                             "\xFF\xFE.gmp",          // not UTF-8
                             "\xF0\x9F\x8E\xAE.gmp",  // UTF-8 that CP932 cannot hold
                             // CP932 holds these only as another character's
                             // bytes (～ and \), under which the file cannot be found.
                             "〜.gmp", "¥.gmp"})
        WriteWholeFile(disk, "x");
    mkdir("folder.gmp", 0755);
    symlink("a.gmp", "link.gmp");
    symlink("missing", "dangling.gmp");

    // 0x82 (あ) and 0x83 (ソ) sort after ASCII: bytes compare unsigned.
    std::vector<std::string> expected = {".gmp",     "a.gmp",         "b.gmp",
                                         "link.gmp", Cp932("あ.gmp"), Cp932("ソ.gmp")};
    EXPECT_EQ(files.ListFiles(".gmp"), expected);
    std::string contents;
    for (const std::string& name : files.ListFiles(".gmp"))
        EXPECT_TRUE(files.ReadFile(name, 10, contents)) << name;
}

TEST_F(PosixFilesTest, NamesThatLeaveTheFolderOrDoNotConvertAreRefused) {
    mkdir("sub", 0755);
    WriteWholeFile("sub/x.gmp", "inside");
    const std::string refused[] = {
        "",    ".", "..", "../x.gmp", "sub/x.gmp", "/tmp/x.gmp", std::string("x\0y.gmp", 7),
        "\x81"};  // a lead byte with no trail byte
    for (const std::string& name : refused) {
        std::string contents = "kept";
        EXPECT_FALSE(files.WriteFile(name, "new")) << name;
        EXPECT_FALSE(files.ReadFile(name, 100, contents)) << name;
        EXPECT_EQ(contents, "kept");
        EXPECT_FALSE(files.FileExists(name)) << name;
        EXPECT_FALSE(files.DeleteFile(name)) << name;
        EXPECT_FALSE(files.CopyFile(name, "copy.gmp")) << name;
        EXPECT_FALSE(files.CopyFile("sub", name)) << name;
    }
    EXPECT_EQ(ReadWholeFile("sub/x.gmp"), "inside");
    EXPECT_EQ(DiskNames(), std::vector<std::string>{"sub"});
}

TEST_F(PosixFilesTest, ReadStopsAtTheCapAndOnlyReadsRegularFiles) {
    WriteWholeFile("ten.gmp", "0123456789");
    std::string contents = "old";
    EXPECT_TRUE(files.ReadFile("ten.gmp", 4, contents));
    EXPECT_EQ(contents, "0123");
    EXPECT_TRUE(files.ReadFile("ten.gmp", 0, contents));
    EXPECT_EQ(contents, "");
    EXPECT_TRUE(files.ReadFile("ten.gmp", SIZE_MAX, contents));
    EXPECT_EQ(contents, "0123456789");

    mkdir("folder.gmp", 0755);
    ASSERT_EQ(mkfifo("pipe.gmp", 0644), 0);  // would block a plain open
    for (const char* name : {"missing.gmp", "folder.gmp", "pipe.gmp"})
        EXPECT_FALSE(files.ReadFile(name, 100, contents)) << name;
    EXPECT_FALSE(files.FileExists("folder.gmp"));
    EXPECT_TRUE(files.FileExists("pipe.gmp"));
}

TEST_F(PosixFilesTest, WriteReplacesAtomicallyAndLeavesNoTemporaryFile) {
    WriteWholeFile("game.gmp", "old contents");
    ASSERT_TRUE(files.WriteFile("game.gmp", "new"));
    EXPECT_EQ(ReadWholeFile("game.gmp"), "new");
    ASSERT_TRUE(files.WriteFile("empty.gmp", ""));
    EXPECT_EQ(ReadWholeFile("empty.gmp"), "");

    // A target that cannot be replaced fails, is untouched, and the
    // temporary file is gone.
    mkdir("folder.gmp", 0755);
    WriteWholeFile("folder.gmp/inside", "x");
    EXPECT_FALSE(files.WriteFile("folder.gmp", "new"));
    EXPECT_EQ(ReadWholeFile("folder.gmp/inside"), "x");
    EXPECT_EQ(DiskNames(), (std::vector<std::string>{"empty.gmp", "folder.gmp", "game.gmp"}));
}

TEST_F(PosixFilesTest, TemporaryFilesLeftByACrashedRunAreSteppedOver) {
    // A run that crashed mid-save with the same process id left these.
    std::vector<std::string> stale;
    for (int n = 0; n <= 50; ++n)
        stale.push_back(".kelvaro-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".tmp");
    for (const std::string& name : stale) WriteWholeFile(name, "stale");
    ASSERT_TRUE(files.WriteFile("game.gmp", "saved"));
    EXPECT_EQ(ReadWholeFile("game.gmp"), "saved");
    EXPECT_EQ(DiskNames().size(), stale.size() + 1);
    EXPECT_EQ(files.ListFiles(".gmp"), std::vector<std::string>{"game.gmp"});
}

TEST_F(PosixFilesTest, CopyOverwritesAtomically) {
    WriteWholeFile("a.gmp", "from a");
    WriteWholeFile("b.gmp", "old b");
    ASSERT_TRUE(files.CopyFile("a.gmp", "b.gmp"));
    EXPECT_EQ(ReadWholeFile("b.gmp"), "from a");
    ASSERT_TRUE(files.CopyFile("a.gmp", Cp932("コピー.gmp")));
    EXPECT_EQ(ReadWholeFile("コピー.gmp"), "from a");
    ASSERT_TRUE(files.CopyFile("a.gmp", "a.gmp"));
    EXPECT_EQ(ReadWholeFile("a.gmp"), "from a");

    std::string big(200000, 'z');
    WriteWholeFile("big.gmp", big);
    ASSERT_TRUE(files.CopyFile("big.gmp", "b.gmp"));
    EXPECT_EQ(ReadWholeFile("b.gmp"), big);

    EXPECT_FALSE(files.CopyFile("missing.gmp", "b.gmp"));
    EXPECT_EQ(ReadWholeFile("b.gmp"), big);
    EXPECT_EQ(DiskNames(), (std::vector<std::string>{"a.gmp", "b.gmp", "big.gmp", "コピー.gmp"}));
}

mode_t PermissionBits(const char* name) {
    struct stat st;
    return stat(name, &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(PosixFilesTest, SavingKeepsTheReplacedFilesPermissionBits) {
    for (mode_t mode : {0600, 0640, 0644, 0664}) {
        WriteWholeFile("game.gmp", "old");
        ASSERT_EQ(chmod("game.gmp", mode), 0);
        ASSERT_TRUE(files.WriteFile("game.gmp", "new"));
        EXPECT_EQ(PermissionBits("game.gmp"), mode) << std::oct << mode;
        WriteWholeFile("source.gmp", "copied");
        ASSERT_TRUE(files.CopyFile("source.gmp", "game.gmp"));
        EXPECT_EQ(PermissionBits("game.gmp"), mode) << std::oct << mode;
        EXPECT_EQ(ReadWholeFile("game.gmp"), "copied");
    }
}

// Run as an ordinary user: root may write any file.
TEST_F(PosixFilesTest, AFileTheUserMayNotWriteIsNotReplaced) {
    HandFolderToUnprivileged(dir.Path());
    enum Result { kRefused = 0, kReplaced = 1, kSetUpFailed = 2 };
    const int result = RunUnprivileged([this] {
        WriteWholeFile("read-only.gmp", "kept");
        WriteWholeFile("source.gmp", "copied");
        if (chmod("read-only.gmp", 0444) != 0) return int{kSetUpFailed};
        const bool written = files.WriteFile("read-only.gmp", "new");
        const bool copied = files.CopyFile("source.gmp", "read-only.gmp");
        if (written || copied || ReadWholeFile("read-only.gmp") != "kept") return int{kReplaced};
        return PermissionBits("read-only.gmp") == 0444 ? int{kRefused} : int{kReplaced};
    });
    EXPECT_EQ(result, kRefused);
    // Another user's file without write permission for others.
    WriteWholeFile("theirs.gmp", "kept");
    ASSERT_EQ(chmod("theirs.gmp", 0644), 0);
    if (geteuid() == 0) {
        EXPECT_EQ(RunUnprivileged([this] { return files.WriteFile("theirs.gmp", "new") ? 1 : 0; }),
                  0);
        EXPECT_EQ(ReadWholeFile("theirs.gmp"), "kept");
    }
    EXPECT_EQ(DiskNames(), (std::vector<std::string>{"read-only.gmp", "source.gmp", "theirs.gmp"}));
}

TEST_F(PosixFilesTest, ASymbolicLinkIsSavedThroughAndStaysALink) {
    mkdir("elsewhere", 0755);
    WriteWholeFile("elsewhere/real.gmp", "old");
    ASSERT_EQ(chmod("elsewhere/real.gmp", 0600), 0);
    ASSERT_EQ(symlink("elsewhere/real.gmp", "game.gmp"), 0);
    ASSERT_EQ(symlink((dir.Path() + "/game.gmp").c_str(), "chain.gmp"), 0);

    ASSERT_TRUE(files.WriteFile("game.gmp", "saved"));
    EXPECT_EQ(ReadWholeFile("elsewhere/real.gmp"), "saved");
    ASSERT_TRUE(files.WriteFile("chain.gmp", "through two links"));
    EXPECT_EQ(ReadWholeFile("elsewhere/real.gmp"), "through two links");
    WriteWholeFile("source.gmp", "copied");
    ASSERT_TRUE(files.CopyFile("source.gmp", "game.gmp"));
    EXPECT_EQ(ReadWholeFile("elsewhere/real.gmp"), "copied");

    struct stat st;
    ASSERT_EQ(lstat("game.gmp", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(lstat("chain.gmp", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(PermissionBits("elsewhere/real.gmp"), 0600u);
    // No temporary file is left in either folder.
    EXPECT_EQ(DiskNames(),
              (std::vector<std::string>{"chain.gmp", "elsewhere", "game.gmp", "source.gmp"}));
    ASSERT_EQ(chdir("elsewhere"), 0);
    EXPECT_EQ(DiskNames(), std::vector<std::string>{"real.gmp"});
    ASSERT_EQ(chdir(".."), 0);

    // A link that leads nowhere is not turned into a file.
    ASSERT_EQ(symlink("missing/x.gmp", "dangling.gmp"), 0);
    EXPECT_FALSE(files.WriteFile("dangling.gmp", "new"));
    ASSERT_EQ(lstat("dangling.gmp", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(PosixFilesTest, StartUpRemovesOnlyTheProgramsOwnTemporaryFiles) {
    const std::vector<std::string> stale = {".kelvaro-123-4.tmp", ".kelvaro-1-0.tmp"};
    const std::vector<std::string> kept = {".kelvaro-x-1.tmp", ".kelvaro-1-2.tmp.bak",
                                           "kelvaro-1-2.tmp",  ".kelvaro-1.tmp",
                                           ".kelvaro--1.tmp",  "game.gmp"};
    for (const std::string& name : stale) WriteWholeFile(name, "stale");
    for (const std::string& name : kept) WriteWholeFile(name, "kept");
    mkdir(".kelvaro-5-6.tmp", 0755);
    WriteWholeFile("target", "kept");
    ASSERT_EQ(symlink("target", ".kelvaro-7-8.tmp"), 0);

    files.RemoveStaleTemporaryFiles();
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {".kelvaro-5-6.tmp", ".kelvaro-7-8.tmp", "target"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DiskNames(), expected);
    EXPECT_EQ(ReadWholeFile("target"), "kept");
}

// A box that says a file could not be read or written also says why, in
// the system's words; what failed last is what is told.
TEST(LinuxPlatformFiles, AFailedFileCallKeepsTheSystemsReason) {
    TempDir dir;
    LinuxPlatform platform;
    std::string contents;
    EXPECT_FALSE(platform.ReadFile("missing.gmp", 100, contents));
    EXPECT_EQ(platform.FileFailureReason(), std::strerror(ENOENT));
    EXPECT_TRUE(platform.WriteFile("written.gmp", "x"));
    EXPECT_EQ(platform.FileFailureReason(), std::strerror(ENOENT));
    ASSERT_EQ(mkdir("folder.gmp", 0755), 0);
    EXPECT_FALSE(platform.DeleteFile("folder.gmp"));
    EXPECT_EQ(platform.FileFailureReason(), std::strerror(EISDIR));
}

}  // namespace
}  // namespace kelvaro::linux_backend
