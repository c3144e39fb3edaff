// Whether a folder lies under the temporary folder.

#include <gtest/gtest.h>

#include "platform/win32/TemporaryFolder.h"
#include "platform/win32/WinApi.h"

namespace kelvaro::testing {

namespace {

using win32_backend::IsInsideFolder;

TEST(TemporaryFolderTest, InsideMeansWholeComponentsWithLetterCaseIgnored) {
    const wchar_t* temp = L"C:\\Users\\Ann\\AppData\\Local\\Temp\\";
    struct Case {
        const wchar_t* path;
        bool inside;
    } cases[] = {
        {L"C:\\Users\\Ann\\AppData\\Local\\Temp", true},
        {L"C:\\Users\\Ann\\AppData\\Local\\Temp\\Temp1_kelvaro.zip\\Kelvaro", true},
        {L"c:\\users\\ann\\appdata\\local\\TEMP\\x", true},
        {L"C:\\Users\\Ann\\AppData\\Local\\Temporary", false},
        {L"C:\\Users\\Ann\\AppData\\Local", false},
        {L"D:\\Users\\Ann\\AppData\\Local\\Temp\\x", false},
        {L"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsInsideFolder(c.path, temp), c.inside) << std::wstring(c.path).size();
    }
    EXPECT_FALSE(IsInsideFolder(L"C:\\anything", L""));
}

TEST(TemporaryFolderTest, TheCurrentFolderIsSeenUnderTheTemporaryFolderAndNotElsewhere) {
    wchar_t saved[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, saved);
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    const std::wstring extracted = std::wstring(temporary) + L"Kelvaro zip test";
    CreateDirectoryW(extracted.c_str(), nullptr);

    ASSERT_TRUE(SetCurrentDirectoryW(extracted.c_str()));
    EXPECT_TRUE(win32_backend::CurrentFolderIsTemporary());
    ASSERT_TRUE(SetCurrentDirectoryW(L"C:\\windows"));
    EXPECT_FALSE(win32_backend::CurrentFolderIsTemporary());

    SetCurrentDirectoryW(saved);
    RemoveDirectoryW(extracted.c_str());
}

}  // namespace

}  // namespace kelvaro::testing
