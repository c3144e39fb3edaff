#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fakes/FakePlatform.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WinApi.h"
#include "text/Cp932.h"

namespace kelvaro::win32_backend {
namespace {

using kelvaro::testing::TempDir;

// The folder as Windows holds it: UTF-16 names, sorted.
std::vector<std::wstring> DiskNames() {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(L"*", &entry);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

void WriteWide(const wchar_t* name, const std::string& bytes) {
    HANDLE file = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    CloseHandle(file);
}

std::string ReadWide(const wchar_t* name) {
    std::string bytes;
    HANDLE file = CreateFileW(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<missing>";
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

class Win32FilesTest : public ::testing::Test {
protected:
    TempDir dir;
    Win32Files files;
};

TEST_F(Win32FilesTest, JapaneseNamesAreUtf16OnDiskAndCp932InTheProgram) {
    const std::string name = Cp932("ソフト＼ゲーム.gmp");  // ソ and ＼ hold byte 0x5C
    ASSERT_TRUE(files.WriteFile(name, "data\r\n"));
    EXPECT_EQ(DiskNames(), std::vector<std::wstring>{L"ソフト＼ゲーム.gmp"});
    EXPECT_EQ(ReadWide(L"ソフト＼ゲーム.gmp"), "data\r\n");

    std::string contents;
    EXPECT_TRUE(files.ReadFile(name, 100, contents));
    EXPECT_EQ(contents, "data\r\n");
    EXPECT_TRUE(files.FileExists(name));
    EXPECT_EQ(files.ListFiles(".gmp"), std::vector<std::string>{name});

    const std::string copy = Cp932("表示①.gmp");  // 表 holds 0x5C, ① is an NEC character
    ASSERT_TRUE(files.CopyFile(name, copy));
    EXPECT_EQ(ReadWide(L"表示①.gmp"), "data\r\n");
    EXPECT_TRUE(files.DeleteFile(name));
    EXPECT_FALSE(files.FileExists(name));
    EXPECT_FALSE(files.DeleteFile(name));
    EXPECT_EQ(DiskNames(), std::vector<std::wstring>{L"表示①.gmp"});
}

TEST_F(Win32FilesTest, ListingHoldsFilesCp932CanNameSortedByTheirBytes) {
    for (const wchar_t* disk : {L"b.gmp", L"あ.gmp", L"ソ.gmp", L"a.gmp", L"upper.GMP",
                                L"game.gmp.bak", L"game.gmpx", L"config.dat",
                                L"한국.gmp",  // Hangul: not in CP932
                                // CP932 holds these only as another character's bytes.
                                L"〜.gmp", L"¥.gmp"})
        WriteWide(disk, "x");
    ASSERT_TRUE(CreateDirectoryW(L"folder.gmp", nullptr));

    // 0x82 (あ) and 0x83 (ソ) sort after ASCII: bytes compare unsigned. The
    // extension matches without regard to case, as Windows opens files.
    std::vector<std::string> expected = {"a.gmp", "b.gmp", "upper.GMP", Cp932("あ.gmp"),
                                         Cp932("ソ.gmp")};
    EXPECT_EQ(files.ListFiles(".gmp"), expected);
    EXPECT_EQ(files.ListFiles(".dat"), std::vector<std::string>{"config.dat"});
    std::string contents;
    for (const std::string& name : expected)
        EXPECT_TRUE(files.ReadFile(name, 10, contents)) << name;
}

TEST_F(Win32FilesTest, NamesThatLeaveTheFolderOrDoNotConvertAreRefused) {
    ASSERT_TRUE(CreateDirectoryW(L"sub", nullptr));
    WriteWide(L"sub\\x.gmp", "inside");
    const std::string refused[] = {"",          ".",          "..",
                                   "..\\x.gmp", "sub\\x.gmp", "sub/x.gmp",
                                   "C:x.gmp",   "C:\\x.gmp",  std::string("x\0y.gmp", 7),
                                   "\x81"};  // a lead byte with no trail byte
    for (const std::string& name : refused) {
        std::string contents = "kept";
        EXPECT_FALSE(files.WriteFile(name, "new")) << name;
        EXPECT_FALSE(files.ReadFile(name, 100, contents)) << name;
        EXPECT_EQ(contents, "kept");
        EXPECT_FALSE(files.FileExists(name)) << name;
        EXPECT_FALSE(files.DeleteFile(name)) << name;
        EXPECT_FALSE(files.CopyFile(name, "copy.gmp")) << name;
    }
    EXPECT_EQ(ReadWide(L"sub\\x.gmp"), "inside");
    EXPECT_EQ(DiskNames(), std::vector<std::wstring>{L"sub"});
}

TEST_F(Win32FilesTest, ReadStopsAtTheCapAndOnlyReadsFilesOnDisk) {
    WriteWide(L"ten.gmp", "0123456789");
    std::string contents = "old";
    EXPECT_TRUE(files.ReadFile("ten.gmp", 4, contents));
    EXPECT_EQ(contents, "0123");
    EXPECT_TRUE(files.ReadFile("ten.gmp", 0, contents));
    EXPECT_EQ(contents, "");
    EXPECT_TRUE(files.ReadFile("ten.gmp", SIZE_MAX, contents));
    EXPECT_EQ(contents, "0123456789");

    ASSERT_TRUE(CreateDirectoryW(L"folder.gmp", nullptr));
    // NUL is a device in every folder; reading it as a game file must fail.
    for (const char* name : {"missing.gmp", "folder.gmp", "NUL"})
        EXPECT_FALSE(files.ReadFile(name, 100, contents)) << name;
    EXPECT_FALSE(files.FileExists("folder.gmp"));
}

TEST_F(Win32FilesTest, ReplacingKeepsTheOldFileWhenItFails) {
    WriteWide(L"game.gmp", "old contents");
    ASSERT_TRUE(files.WriteFile("game.gmp", "new"));
    EXPECT_EQ(ReadWide(L"game.gmp"), "new");

    // A read-only file, a folder, and a file another program holds open
    // without letting it be replaced: each refuses, stays as it was, and no
    // temporary file is left.
    WriteWide(L"locked.gmp", "locked");
    ASSERT_TRUE(SetFileAttributesW(L"locked.gmp", FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(CreateDirectoryW(L"folder.gmp", nullptr));
    WriteWide(L"open.gmp", "open");
    HANDLE open =
        CreateFileW(L"open.gmp", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(open, INVALID_HANDLE_VALUE);
    for (const char* name : {"locked.gmp", "folder.gmp", "open.gmp"}) {
        EXPECT_FALSE(files.WriteFile(name, "new")) << name;
        EXPECT_FALSE(files.CopyFile("game.gmp", name)) << name;
    }
    CloseHandle(open);
    EXPECT_EQ(ReadWide(L"locked.gmp"), "locked");
    EXPECT_EQ(ReadWide(L"open.gmp"), "open");
    EXPECT_EQ(DiskNames(),
              (std::vector<std::wstring>{L"folder.gmp", L"game.gmp", L"locked.gmp", L"open.gmp"}));
    SetFileAttributesW(L"locked.gmp", FILE_ATTRIBUTE_NORMAL);
}

// An indexer or a virus scanner opens the file for a moment, without sharing
// it: replacing, copying and deleting wait for it to let go.
TEST_F(Win32FilesTest, AFileHeldForAMomentIsReplacedCopiedAndDeletedOnceLetGo) {
    struct Case {
        const char* what;
        const wchar_t* held;
        std::function<bool(Win32Files&)> run;
    } cases[] = {
        {"replace", L"game.gmp", [](Win32Files& f) { return f.WriteFile("game.gmp", "new"); }},
        {"copy from", L"game.gmp", [](Win32Files& f) { return f.CopyFile("game.gmp", "b.gmp"); }},
        {"copy onto", L"b.gmp", [](Win32Files& f) { return f.CopyFile("game.gmp", "b.gmp"); }},
        {"delete", L"b.gmp", [](Win32Files& f) { return f.DeleteFile("b.gmp"); }},
    };
    WriteWide(L"game.gmp", "old");
    WriteWide(L"b.gmp", "b");
    for (const Case& c : cases) {
        HANDLE held = CreateFileW(c.held, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.what;
        std::thread letGo([held] {
            Sleep(150);
            CloseHandle(held);
        });
        EXPECT_TRUE(c.run(files)) << c.what;
        letGo.join();
    }
    EXPECT_EQ(ReadWide(L"game.gmp"), "new");
    EXPECT_EQ(ReadWide(L"b.gmp"), "<missing>");

    // Held for good: it fails as before, after the bounded wait.
    HANDLE held = CreateFileW(L"game.gmp", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(files.WriteFile("game.gmp", "newer"));
    EXPECT_FALSE(files.DeleteFile("game.gmp"));
    CloseHandle(held);
    EXPECT_EQ(ReadWide(L"game.gmp"), "new");
}

TEST_F(Win32FilesTest, ReplacingKeepsTheHiddenAttribute) {
    WriteWide(L"hidden.gmp", "old");
    ASSERT_TRUE(SetFileAttributesW(L"hidden.gmp", FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(files.WriteFile("hidden.gmp", "new"));
    EXPECT_EQ(ReadWide(L"hidden.gmp"), "new");
    EXPECT_TRUE(GetFileAttributesW(L"hidden.gmp") & FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(files.WriteFile("plain.gmp", "new"));
    EXPECT_FALSE(GetFileAttributesW(L"plain.gmp") & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(Win32FilesTest, TemporaryFilesLeftByACrashedRunAreSteppedOver) {
    // A run that crashed mid-save with the same process id left these.
    const std::wstring pid = std::to_wstring(GetCurrentProcessId());
    for (int n = 0; n <= 50; ++n)
        WriteWide((L".kelvaro-" + pid + L"-" + std::to_wstring(n) + L".tmp").c_str(), "stale");
    ASSERT_TRUE(files.WriteFile("game.gmp", "saved"));
    EXPECT_EQ(ReadWide(L"game.gmp"), "saved");
    EXPECT_EQ(DiskNames().size(), 52u);
    EXPECT_EQ(files.ListFiles(".gmp"), std::vector<std::string>{"game.gmp"});
}

TEST_F(Win32FilesTest, CopyOverwritesAtomically) {
    WriteWide(L"a.gmp", "from a");
    WriteWide(L"b.gmp", "old b");
    ASSERT_TRUE(files.CopyFile("a.gmp", "b.gmp"));
    EXPECT_EQ(ReadWide(L"b.gmp"), "from a");
    ASSERT_TRUE(files.CopyFile("a.gmp", "a.gmp"));
    EXPECT_EQ(ReadWide(L"a.gmp"), "from a");

    std::string big(200000, 'z');
    WriteWide(L"big.gmp", big);
    ASSERT_TRUE(files.CopyFile("big.gmp", "b.gmp"));
    EXPECT_EQ(ReadWide(L"b.gmp"), big);

    EXPECT_FALSE(files.CopyFile("missing.gmp", "b.gmp"));
    EXPECT_EQ(ReadWide(L"b.gmp"), big);
    EXPECT_EQ(DiskNames(), (std::vector<std::wstring>{L"a.gmp", L"b.gmp", L"big.gmp"}));
}

// A box that says a file could not be read or written also says why, in
// the system's words, on one line.
TEST_F(Win32FilesTest, AFailedFileCallKeepsTheSystemsReason) {
    Win32Platform platform;
    std::string contents;
    EXPECT_EQ(platform.FileFailureReason(), "");
    EXPECT_FALSE(platform.ReadFile("missing.gmp", 100, contents));
    const std::string missing = platform.FileFailureReason();
    EXPECT_FALSE(missing.empty());
    EXPECT_EQ(missing.find_first_of("\r\n"), std::string::npos) << missing;
    ASSERT_TRUE(CreateDirectoryW(L"folder.gmp", nullptr));
    EXPECT_FALSE(platform.DeleteFile("folder.gmp"));
    EXPECT_FALSE(platform.FileFailureReason().empty());
    EXPECT_NE(platform.FileFailureReason(), missing);
}

}  // namespace
}  // namespace kelvaro::win32_backend
