#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "platform/win32/Win32ProgramFolder.h"

namespace kelvaro::win32_backend {
namespace {

using kelvaro::testing::TempDir;
using kelvaro::testing::WriteWholeFile;
using Claim = ProgramFolder::Claim;

std::vector<std::string> DiskNames() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    const HANDLE find = FindFirstFileA("*", &entry);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = entry.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Win32ProgramFolderTest, OneHolderPerFolderUntilItGoes) {
    TempDir dir;
    {
        Win32ProgramFolder first;
        EXPECT_EQ(first.ClaimCurrent(), Claim::Held);
        Win32ProgramFolder second;
        EXPECT_EQ(second.ClaimCurrent(), Claim::HeldElsewhere);
    }
    EXPECT_EQ(Win32ProgramFolder().ClaimCurrent(), Claim::Held);
    // The lock file is hidden, as a temporary file is.
    EXPECT_TRUE(GetFileAttributesW(L".kelvaro.lock") & FILE_ATTRIBUTE_HIDDEN);

    // A lock file made read-only by someone else still locks.
    ASSERT_TRUE(SetFileAttributesW(L".kelvaro.lock", FILE_ATTRIBUTE_READONLY));
    {
        Win32ProgramFolder readOnly;
        EXPECT_EQ(readOnly.ClaimCurrent(), Claim::Held);
        EXPECT_EQ(Win32ProgramFolder().ClaimCurrent(), Claim::HeldElsewhere);
    }
    SetFileAttributesW(L".kelvaro.lock", FILE_ATTRIBUTE_NORMAL);
}

TEST(Win32ProgramFolderTest, StartUpRemovesOnlyTheProgramsOwnTemporaryFiles) {
    TempDir dir;
    const std::vector<std::string> stale = {".kelvaro-123-4.tmp", ".kelvaro-1-0.tmp"};
    const std::vector<std::string> kept = {".kelvaro-x-1.tmp", ".kelvaro-1-2.tmp.bak",
                                           "kelvaro-1-2.tmp",  ".kelvaro-1.tmp",
                                           ".kelvaro--1.tmp",  "game.gmp"};
    for (const std::string& name : stale) WriteWholeFile(name, "stale");
    for (const std::string& name : kept) WriteWholeFile(name, "kept");
    ASSERT_TRUE(CreateDirectoryW(L".kelvaro-5-6.tmp", nullptr));

    Win32ProgramFolder().RemoveStaleTemporaryFiles();
    std::vector<std::string> expected = kept;
    expected.push_back(".kelvaro-5-6.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DiskNames(), expected);
}

TEST(Win32ProgramFolderTest, EntersTheGamesFolderCreatingItWhenMissing) {
    TempDir dir;
    Win32ProgramFolder folder;
    const std::string start = folder.CurrentPath();
    const std::string games = start + "\\ゲーム\\パッド";

    EXPECT_EQ(folder.Enter(games), "");
    EXPECT_EQ(folder.CurrentPath(), games);
    EXPECT_EQ(folder.Enter(games), "");  // already there: fine

    // A file where the folder should be is reported, and the folder stays.
    const std::string blocked = start + "\\blocked";
    WriteWholeFile(blocked, "x");
    const std::string failure = folder.Enter(blocked);
    EXPECT_EQ(failure.rfind(blocked + ": ", 0), 0u) << failure;
    EXPECT_GT(failure.size(), blocked.size() + 2);
    EXPECT_EQ(folder.CurrentPath(), games);
}

}  // namespace
}  // namespace kelvaro::win32_backend
