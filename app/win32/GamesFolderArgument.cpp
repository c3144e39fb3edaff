/*
 * Picks the games folder out of the process's wide command line and hands it on as UTF-8, or an
 * error text in its place.
 */
#include "app/win32/GamesFolderArgument.h"

#include <string_view>

#include "platform/win32/Utf8Wide.h"
#include "platform/win32/WinApi.h"

// After windows.h, which it needs.
#include <shellapi.h>

namespace kelvaro::app {

namespace {

constexpr std::wstring_view kOption = L"--games-folder";

}  // namespace

// Later options do not clear an earlier error, so "--games-folder --games-folder=D" sets both
// fields and the caller has to check error first.
GamesFolderArgument ReadGamesFolderArgument() {
    GamesFolderArgument argument;
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (args == nullptr) return argument;
    for (int i = 1; i < count; ++i) {
        const std::wstring_view arg = args[i];
        const bool withValue =
            arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == L'=';
        // "--games-folders=D" is skipped here, since the option must be followed directly by '='.
        if (arg != kOption && !withValue) continue;
        const std::wstring_view folder = withValue ? arg.substr(kOption.size() + 1) : L"";
        // The bare option ends up here too, as there is no default folder.
        if (folder.empty()) {
            argument.error = "--games-folder needs a folder: --games-folder=FOLDER";
        } else {
            argument.folder = win32_backend::Utf8OfWide(folder);
        }
    }
    // The views point into this one block, so the folder has to be converted before it is freed.
    LocalFree(args);
    return argument;
}

}  // namespace kelvaro::app
