// kelvaro.exe from another process, as a user's Windows runs it: started in
// an empty folder it writes the default game byte for byte as the Linux build
// does; a switch key sent with SendInput shows in the status row; WM_CLOSE
// ends it the normal way and the files say so. The game whose window comes to
// the front is chosen. A second one in the same folder says so and writes
// nothing. Started in the temporary folder it warns and goes on; at a screen
// scale of 150 % its window is scaled and fits. Run by tests/umockdev's Wine
// pad host, it sends a pad's d-pad to the window in front as keys, lets go of
// a held key when another game's window comes to the front, captures presses
// into its grid, and keeps the pad's number when it is plugged back.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/common/ControlIds.h"
#include "ui/win32/Win32Api.h"

namespace {

constexpr DWORD kWaitMs = 20000;

std::wstring Wide(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), length);
    text.resize(static_cast<size_t>(length - 1));
    return text;
}

// A path of the build machine's file system as Wine sees it.
std::wstring HostPath(const char* path) { return L"Z:" + Wide(path); }

std::string ReadBytes(const std::wstring& path) {
    std::string bytes;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        bytes.append(buffer, read);
    }
    CloseHandle(file);
    return bytes;
}

template <class Condition>
bool WaitUntil(Condition condition) {
    const ULONGLONG deadline = GetTickCount64() + kWaitMs;
    while (GetTickCount64() < deadline) {
        if (condition()) return true;
        Sleep(20);
    }
    return condition();
}

struct Search {
    DWORD process;
    std::wstring caption;
    HWND found = nullptr;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t caption[64] = {};
    GetWindowTextW(window, caption, 64);
    if (process == search->process && search->caption == caption && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Reads a cell of the program's grid from outside: the grid answers
// LVM_GETITEMTEXTW as a list view does, into memory of its own process.
std::wstring GridCell(HANDLE process, HWND grid, int column, int row) {
    struct Remote {
        LVITEMW item;
        wchar_t text[64];
    };
    auto* remote = static_cast<Remote*>(
        VirtualAllocEx(process, nullptr, sizeof(Remote), MEM_COMMIT, PAGE_READWRITE));
    if (remote == nullptr) return L"?";
    Remote local = {};
    local.item.iSubItem = column;
    local.item.pszText = remote->text;
    local.item.cchTextMax = 64;
    WriteProcessMemory(process, remote, &local, sizeof local, nullptr);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(grid, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                        reinterpret_cast<LPARAM>(&remote->item), SMTO_NORMAL, 2000, &result);
    ReadProcessMemory(process, remote, &local, sizeof local, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    local.text[63] = L'\0';
    return local.text;
}

void SendKey(WORD virtualKey, bool down) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

class Folder {
public:
    // In the user's own folder by default: under the temporary folder the
    // program warns at start.
    explicit Folder(bool temporary = false) {
        wchar_t base[MAX_PATH] = {};
        if (temporary) {
            GetTempPathW(MAX_PATH, base);
        } else {
            GetEnvironmentVariableW(L"USERPROFILE", base, MAX_PATH);
            wcscat_s(base, L"\\");
        }
        path_ = std::wstring(base) + L"kelvaro-exe-" + std::to_wstring(GetCurrentProcessId()) +
                L"-" + std::to_wstring(GetTickCount64());
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(path_), ignored);
    }
    std::wstring File(const wchar_t* name) const { return path_ + L"\\" + name; }
    const std::wstring& Path() const { return path_; }

private:
    std::wstring path_;
};

// kelvaro.exe started in `folder` with `arguments`; hProcess is 0 when it
// could not start.
PROCESS_INFORMATION StartProgram(const std::wstring& folder, const std::wstring& arguments = L"") {
    std::wstring command = L"\"" + HostPath(KELVARO_EXE) + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION program = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &program))
        return {};
    CloseHandle(program.hThread);
    return program;
}

// A visible top-level window of the process with that caption, or nullptr.
HWND WindowOf(DWORD process, const std::wstring& caption) {
    Search search{process, caption};
    EnumWindows(&FindMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindow(DWORD process, const std::wstring& caption) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = WindowOf(process, caption)) != nullptr; });
    return found;
}

DWORD WaitForExit(PROCESS_INFORMATION& program) {
    DWORD exitCode = 0xFFFF;
    if (WaitForSingleObject(program.hProcess, kWaitMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(program.hProcess, &exitCode);
    CloseHandle(program.hProcess);
    return exitCode;
}

BOOL CALLBACK CollectText(HWND control, LPARAM data) {
    wchar_t text[256] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 2000,
                        &copied);
    *reinterpret_cast<std::wstring*>(data) += text;
    return TRUE;
}

// What a message box says: the texts of its controls, one after another.
std::wstring BoxText(HWND box) {
    std::wstring text;
    EnumChildWindows(box, &CollectText, reinterpret_cast<LPARAM>(&text));
    return text;
}

// Every file of the folder, name and bytes.
std::map<std::wstring, std::string> Snapshot(const std::wstring& folder) {
    std::map<std::wstring, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder)))
        files[entry.path().filename().wstring()] = ReadBytes(entry.path().wstring());
    return files;
}

TEST(KelvaroExeTest, DefaultGameSwitchKeyAndCloseAsAUserSeesThem) {
    Folder folder;
    PROCESS_INFORMATION program = StartProgram(folder.Path());
    ASSERT_NE(program.hProcess, nullptr);

    const std::wstring gameFile = folder.File(Wide("新規ゲーム.gmp").c_str());
    const std::string expected = ReadBytes(HostPath(KELVARO_DEFAULT_GAME));
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(WaitUntil([&] { return ReadBytes(gameFile) == expected; }));

    const HWND main = WaitForWindow(program.dwProcessId, Wide("Kelvaro　ver1.0"));
    ASSERT_NE(main, nullptr);
    const HWND grid = GetDlgItem(main, kelvaro::ui::kMainGrid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(GridCell(program.hProcess, grid, 1, 0), Wide("タイプ 1"));
    EXPECT_EQ(GridCell(program.hProcess, grid, 2, 1), L"");

    // F2 gives player 1 type 2, whichever window has the focus.
    SendKey(VK_F2, true);
    const bool switched =
        WaitUntil([&] { return GridCell(program.hProcess, grid, 2, 1) == L"1P"; });
    SendKey(VK_F2, false);
    EXPECT_TRUE(switched);

    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(program), 0u);

    // "config.dat" names the game, whose status row keeps the switch.
    EXPECT_EQ(ReadBytes(folder.File(L"config.dat")), "\x90\x56\x8b\x4b\x83\x51\x81\x5b\x83\x80");
    const std::string saved = ReadBytes(gameFile);
    EXPECT_NE(saved.find("\r\n1P\r\n"), std::string::npos);
}

// A one-player game whose window has that title (CP932), player 1 on
// `type`, so the status row tells the games apart.
std::string GameFileOf(const std::string& titleCp932, int type) {
    std::string file;
    auto line = [&file](const std::string& text) { file += text + "\r\n"; };
    line(titleCp932);
    for (const char* number : {"1", "9", "20", "1", "1", "0"}) line(number);
    // The assignment block: columns 0..9, rows 1..20 each.
    for (int column = 0; column <= 9; ++column) {
        for (int row = 1; row <= 20; ++row) {
            if (column == 0 && row == 2) {
                line("A");
            } else if (column == type && row == 1) {
                line("1P");
            } else {
                line("");
            }
        }
    }
    return file;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// A top-level window of this process standing in for a game's window.
class GameWindow {
public:
    explicit GameWindow(const std::wstring& title) {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"KelvaroTestGame";
        RegisterClassW(&windowClass);  // fails harmlessly when already registered
        window_ = CreateWindowExW(0, L"KelvaroTestGame", title.c_str(), WS_OVERLAPPEDWINDOW, 10, 10,
                                  200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ShowWindow(window_, SW_SHOW);
    }
    ~GameWindow() { DestroyWindow(window_); }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    HWND Handle() const { return window_; }

    // Brings it to the front, as the user does by clicking it.
    bool ToFront() {
        return WaitUntil([this] {
            Pump();
            SetForegroundWindow(window_);
            return GetForegroundWindow() == window_;
        });
    }
    static void Pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }

    // Handles the messages that came; true when `message` with `key` was
    // among this window's since the last true.
    bool Got(UINT message, WPARAM key) {
        Pump();
        for (size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i].window == window_ && keys_[i].message == message && keys_[i].key == key) {
                keys_.erase(keys_.begin(), keys_.begin() + static_cast<ptrdiff_t>(i) + 1);
                return true;
            }
        }
        return false;
    }

private:
    // Notes the keys a game window gets.
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_KEYDOWN || message == WM_KEYUP)
            keys_.push_back({window, message, wParam});
        return DefWindowProcW(window, message, wParam, lParam);
    }
    struct Key {
        HWND window;
        UINT message;
        WPARAM key;
    };
    static inline std::vector<Key> keys_;
    HWND window_ = nullptr;
};

int SelectedRow(HWND list) {
    DWORD_PTR row = 0;
    SendMessageTimeoutW(list, LB_GETCURSEL, 0, 0, SMTO_NORMAL, 2000, &row);
    return static_cast<int>(row);
}

TEST(KelvaroExeTest, TheGameWhoseWindowComesToTheFrontIsChosen) {
    Folder folder;
    // CP932 titles: "一つ目" and "二つ目".
    const std::string firstTitle = "\x88\xEA\x82\xC2\x96\xDA";
    const std::string secondTitle = "\x93\xF1\x82\xC2\x96\xDA";
    WriteBytes(folder.File(L"first.gmp"), GameFileOf(firstTitle, 1));
    WriteBytes(folder.File(L"second.gmp"), GameFileOf(secondTitle, 2));
    WriteBytes(folder.File(L"config.dat"), "first");
    PROCESS_INFORMATION program = StartProgram(folder.Path());
    ASSERT_NE(program.hProcess, nullptr);
    const HWND main = WaitForWindow(program.dwProcessId, Wide("Kelvaro　ver1.0"));
    ASSERT_NE(main, nullptr);
    const HWND list = GetDlgItem(main, kelvaro::ui::kMainFileList);
    const HWND grid = GetDlgItem(main, kelvaro::ui::kMainGrid);
    ASSERT_TRUE(WaitUntil([&] { return GridCell(program.hProcess, grid, 1, 1) == L"1P"; }));
    EXPECT_EQ(SelectedRow(list), 0);

    GameWindow second(Wide("二つ目"));
    ASSERT_TRUE(second.ToFront());
    EXPECT_TRUE(WaitUntil([&] {
        GameWindow::Pump();
        return SelectedRow(list) == 1 && GridCell(program.hProcess, grid, 2, 1) == L"1P";
    }));
    EXPECT_EQ(GridCell(program.hProcess, grid, 1, 1), L"");

    GameWindow first(Wide("一つ目"));
    ASSERT_TRUE(first.ToFront());
    EXPECT_TRUE(WaitUntil([&] {
        GameWindow::Pump();
        return SelectedRow(list) == 0 && GridCell(program.hProcess, grid, 1, 1) == L"1P";
    }));

    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(program), 0u);
    // The order of use, most recent first, beside config.dat.
    EXPECT_EQ(ReadBytes(folder.File(L"kelvaro.dat")),
              "follow=1\r\nrecent=first\r\nrecent=second\r\n");
}

TEST(KelvaroExeTest, ASecondInstanceInTheSameFolderSaysSoAndWritesNothing) {
    Folder folder;
    // The first is given a folder that does not exist yet; it makes it.
    const std::wstring games = folder.File(Wide("ゲーム").c_str());
    PROCESS_INFORMATION first = StartProgram(folder.Path(), L"\"--games-folder=" + games + L"\"");
    ASSERT_NE(first.hProcess, nullptr);
    const HWND main = WaitForWindow(first.dwProcessId, Wide("Kelvaro　ver1.0"));
    ASSERT_NE(main, nullptr);
    const std::wstring gameFile = games + L"\\" + Wide("新規ゲーム.gmp");
    ASSERT_TRUE(WaitUntil([&] { return !ReadBytes(gameFile).empty(); }));
    const auto before = Snapshot(games);

    PROCESS_INFORMATION second = StartProgram(games);
    ASSERT_NE(second.hProcess, nullptr);
    const HWND box = WaitForWindow(second.dwProcessId, L"Kelvaro");
    ASSERT_NE(box, nullptr);
    const std::wstring text = BoxText(box);
    EXPECT_NE(text.find(Wide("既に実行中")), std::wstring::npos);
    EXPECT_EQ(WindowOf(second.dwProcessId, Wide("Kelvaro　ver1.0")), nullptr);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WaitForExit(second), 1u);
    EXPECT_EQ(Snapshot(games), before);

    // The first goes on and ends as ever.
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(first), 0u);
}

TEST(KelvaroExeTest, StartedUnderTheTemporaryFolderItSaysSoAndGoesOn) {
    Folder folder(true);
    PROCESS_INFORMATION program = StartProgram(folder.Path());
    ASSERT_NE(program.hProcess, nullptr);
    const HWND box = WaitForWindow(program.dwProcessId, L"Kelvaro");
    ASSERT_NE(box, nullptr);
    const std::wstring text = BoxText(box);
    EXPECT_NE(text.find(Wide("一時フォルダ")), std::wstring::npos);
    EXPECT_NE(text.find(Wide("展開")), std::wstring::npos);
    PostMessageW(box, WM_COMMAND, IDOK, 0);

    const HWND main = WaitForWindow(program.dwProcessId, Wide("Kelvaro　ver1.0"));
    ASSERT_NE(main, nullptr);
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(program), 0u);
}

// Wine takes the screen's dpi from the registry when a program starts.
class ScreenDpi {
public:
    explicit ScreenDpi(DWORD dpi) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"LogPixels", REG_DWORD, &dpi, sizeof dpi);
    }
    ~ScreenDpi() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"LogPixels"); }

private:
    static constexpr const wchar_t* kKey = L"Control Panel\\Desktop";
};

TEST(KelvaroExeTest, AtAScreenScaleOf150PercentTheMainWindowIsScaledAndFitsTheWorkArea) {
    Folder folder;
    PROCESS_INFORMATION program;
    {
        ScreenDpi dpi(144);
        program = StartProgram(folder.Path());
        ASSERT_NE(program.hProcess, nullptr);
        WaitForInputIdle(program.hProcess, kWaitMs);
    }
    const HWND main = WaitForWindow(program.dwProcessId, Wide("Kelvaro　ver1.0"));
    ASSERT_NE(main, nullptr);
    RECT window = {};
    GetWindowRect(main, &window);
    RECT client = {};
    GetClientRect(main, &client);
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    std::printf(
        "kelvaro: at 144 dpi the main window is %ldx%ld (client %ldx%ld) in a %ldx%ld work area\n",
        window.right - window.left, window.bottom - window.top, client.right, client.bottom,
        work.right - work.left, work.bottom - work.top);
    EXPECT_GT(client.right, 873);
    EXPECT_GT(client.bottom, 655);
    EXPECT_GE(window.left, work.left);
    EXPECT_GE(window.top, work.top);
    EXPECT_LE(window.right, work.right);
    EXPECT_LE(window.bottom, work.bottom);
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(program), 0u);
}

// --- With a pad: only when tests/umockdev's Wine pad host runs this program
// under a Wine that has its emulated pad, and moves the pad when asked.

bool PadHostPresent() { return GetEnvironmentVariableW(L"KELVARO_PAD_HOST", nullptr, 0) > 0; }

// "hat X Y", "button B 1", "unplug": done when this returns.
void MovePad(const char* command) {
    std::printf("pad %s\n", command);
    std::fflush(stdout);
    char reply[16] = {};
    std::fgets(reply, sizeof reply, stdin);
}

// Whether WinMM reads pad 0 as this process sees it.
bool PadZeroPresent() {
    JOYINFOEX info = {};
    info.dwSize = sizeof info;
    info.dwFlags = JOY_RETURNALL;
    return joyGetPosEx(0, &info) == JOYERR_NOERROR;
}

// The worked example (player 1 plays type 1, pad 0 left on Z) as the game of
// the window with that title (CP932), player 1's key for left replaced.
std::string WorkedExampleFor(const std::string& titleCp932, const std::string& leftKey) {
    std::string file = ReadBytes(HostPath(KELVARO_WORKED_EXAMPLE));
    // Its first line, the window title, is empty.
    file.insert(0, titleCp932);
    const size_t z = file.find("\r\nZ\r\nX\r\n");
    if (z != std::string::npos) file.replace(z + 2, 1, leftKey);
    return file;
}

TEST(KelvaroExePadTest, AHeldKeyIsLetGoWhenTheNextGameComesToTheFrontAndItsOwnKeyGoesDown) {
    if (!PadHostPresent()) GTEST_SKIP() << "needs the Wine pad host of tests/umockdev";
    ASSERT_TRUE(WaitUntil(PadZeroPresent));
    Folder folder;
    // "一つ目" gives Z for pad 0 left, "二つ目" C.
    WriteBytes(folder.File(L"first.gmp"), WorkedExampleFor("\x88\xEA\x82\xC2\x96\xDA", "Z"));
    WriteBytes(folder.File(L"second.gmp"), WorkedExampleFor("\x93\xF1\x82\xC2\x96\xDA", "C"));
    WriteBytes(folder.File(L"config.dat"), "first");
    PROCESS_INFORMATION program = StartProgram(folder.Path());
    ASSERT_NE(program.hProcess, nullptr);
    const HWND main = WaitForWindow(program.dwProcessId, Wide("Kelvaro　ver1.0"));
    ASSERT_NE(main, nullptr);
    const HWND list = GetDlgItem(main, kelvaro::ui::kMainFileList);

    GameWindow first(Wide("一つ目"));
    ASSERT_TRUE(first.ToFront());
    // Pressed again until it shows: Kelvaro finds the pad some seconds after
    // its start. Then held.
    ASSERT_TRUE(WaitUntil([&] {
        MovePad("hat 0 0");
        Sleep(200);
        MovePad("hat -1 0");
        Sleep(300);
        return first.Got(WM_KEYDOWN, 'Z');
    }));

    GameWindow second(Wide("二つ目"));
    ASSERT_TRUE(second.ToFront());
    EXPECT_TRUE(WaitUntil([&] { return SelectedRow(list) == 1; }));
    // The key held in the game left goes up (where keys go: the window in
    // front), and the left still held presses the new game's key.
    EXPECT_TRUE(WaitUntil([&] { return second.Got(WM_KEYUP, 'Z'); }));
    EXPECT_TRUE(WaitUntil([&] { return second.Got(WM_KEYDOWN, 'C'); }));
    MovePad("hat 0 0");
    EXPECT_TRUE(WaitUntil([&] { return second.Got(WM_KEYUP, 'C'); }));

    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(program), 0u);
}

TEST(KelvaroExePadTest,
     ThePadReachesAnotherWindowIsCapturedIntoTheGridAndKeepsItsNumberWhenPluggedBack) {
    if (!PadHostPresent()) GTEST_SKIP() << "needs the Wine pad host of tests/umockdev";
    // Wine's pad driver finds the pad a few seconds after the session starts.
    ASSERT_TRUE(WaitUntil(PadZeroPresent));
    Folder folder;
    // Player 1 plays type 1: pad 0 left is Z; player 2 type 2.
    ASSERT_TRUE(CopyFileW(HostPath(KELVARO_WORKED_EXAMPLE).c_str(),
                          folder.File(L"game.gmp").c_str(), FALSE));
    PROCESS_INFORMATION program = StartProgram(folder.Path());
    ASSERT_NE(program.hProcess, nullptr);
    const HWND main = WaitForWindow(program.dwProcessId, Wide("Kelvaro　ver1.0"));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main; }));

    // Moved until it shows: Kelvaro's WinMM finds the pad some seconds after
    // the start, and what is held while it looks counts as no new press.
    auto pulse = [&](const char* press, const char* release, const std::function<bool()>& shown) {
        return WaitUntil([&] {
            MovePad(press);
            Sleep(300);
            MovePad(release);
            Sleep(300);
            return shown();
        });
    };

    // The d-pad (WinMM's point of view hat, folded into the directions)
    // presses and lets go of player 1's key in the window in front.
    {
        GameWindow game(L"Game");
        ASSERT_TRUE(WaitUntil([&] {
            SetForegroundWindow(game.Handle());
            return GetForegroundWindow() == game.Handle();
        }));
        bool down = false;
        EXPECT_TRUE(pulse("hat -1 0", "hat 0 0", [&] {
            down = down || game.Got(WM_KEYDOWN, 'Z');
            return down && game.Got(WM_KEYUP, 'Z');
        }));
    }

    // In the main window a button row's cell takes the next press, and the
    // cell below the one after: type 2's, at 96 dpi in the middle of (2, 2).
    ASSERT_TRUE(WaitUntil([&] {
        SetForegroundWindow(main);
        return GetForegroundWindow() == main;
    }));
    const HWND grid = GetDlgItem(main, kelvaro::ui::kMainGrid);
    PostMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(224, 60));
    PostMessageW(grid, WM_LBUTTONUP, 0, MAKELPARAM(224, 60));
    EXPECT_TRUE(pulse("button 3 1", "button 3 0",
                      [&] { return GridCell(program.hProcess, grid, 2, 2) == L"PAD 0-3"; }));
    EXPECT_TRUE(pulse("hat -1 0", "hat 0 0",
                      [&] { return GridCell(program.hProcess, grid, 2, 3) == Wide("PAD 0←"); }));

    // Unplugged and plugged back, the pad is pad 0 again: its d-pad still
    // steers player 1. (Only Kelvaro's own WinMM is asked: Wine's WinMM in
    // this process never noticed the pad's return.)
    MovePad("unplug");
    EXPECT_TRUE(WaitUntil([] { return !PadZeroPresent(); }));
    MovePad("plug");
    {
        GameWindow game(L"Game");
        ASSERT_TRUE(game.ToFront());
        bool down = false;
        EXPECT_TRUE(pulse("hat -1 0", "hat 0 0", [&] {
            down = down || game.Got(WM_KEYDOWN, 'Z');
            return down && game.Got(WM_KEYUP, 'Z');
        }));
    }

    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(program), 0u);
}

}  // namespace
