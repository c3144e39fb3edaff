/*
 * Starts the program's windows on the test thread, runs their loop under a time limit and reads
 * their controls, while helper threads wait for a box or a condition and act on it. BoxAnswer and
 * WhenReady poll every 5 ms for up to 5 s; their destructors set a stop flag, which ends the wait
 * early, and join the thread. Clicks and answers are posted, so a command that opens a modal
 * window does not hold up the thread that asked for it.
 */
#include "WindowFixture.h"

#include <chrono>

#include "text/Cp932.h"
#include "ui/win32/WideText.h"

namespace kelvaro::testing {

namespace {

constexpr DWORD kWaitMs = 5000;
constexpr int kMessageBoxTextId = 0xFFFF;
constexpr int kMessageBoxIconId = 0x440;  // the box's icon control (1088)

struct BoxSearch {
    HWND found = nullptr;
};

// Returning FALSE ends the enumeration, so the first match is kept. A visible "#32770" window
// counts as a message box when it has a control with the id of the box's text, which tells it from
// other dialogs of that class.
BOOL CALLBACK FindBox(HWND window, LPARAM data) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring_view(className) == L"#32770" && IsWindowVisible(window) &&
        GetDlgItem(window, kMessageBoxTextId) != nullptr) {
        reinterpret_cast<BoxSearch*>(data)->found = window;
        return FALSE;
    }
    return TRUE;
}

template <class Stop>
bool WaitFor(const std::function<bool()>& condition, const Stop& stop) {
    const ULONGLONG deadline = GetTickCount64() + kWaitMs;
    while (!stop && GetTickCount64() < deadline) {
        if (condition()) return true;
        Sleep(5);
    }
    return false;
}

}  // namespace

std::wstring Wide(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    // With -1 as the source length the count includes the ending null: "OK" gives 3, and the text
    // is cut back to 2 at the end. A count of 0 gives an empty text.
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), length);
    text.resize(static_cast<size_t>(length > 0 ? length - 1 : 0));
    return text;
}

HWND OpenBox(DWORD thread) {
    BoxSearch search;
    EnumThreadWindows(thread, &FindBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForBox(DWORD thread) {
    BoxSearch search;
    const std::atomic<bool> stop{false};
    WaitFor(
        [&] {
            EnumThreadWindows(thread, &FindBox, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        stop);
    return search.found;
}

Probe::Probe(std::function<LRESULT()> value) : value_(std::move(value)) {
    window_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // The address is stored before Procedure takes over, which reads it to find the probe. The
    // window belongs to the thread that constructs the Probe, so `value_` runs there, whichever
    // thread calls Read.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Probe::Procedure));
}

Probe::~Probe() { DestroyWindow(window_); }

LRESULT Probe::Read() const {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window_, WM_APP, 0, 0, SMTO_NORMAL, kWaitMs, &result);
    return static_cast<LRESULT>(result);
}

LRESULT CALLBACK Probe::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* probe = reinterpret_cast<Probe*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_APP && probe != nullptr) return probe->value_();
    return DefWindowProcW(window, message, wParam, lParam);
}

BoxAnswer::BoxAnswer(DWORD uiThread, int answer)
    : thread_([this, uiThread, answer] {
          BoxSearch search;
          const bool found = WaitFor(
              [&] {
                  EnumThreadWindows(uiThread, &FindBox, reinterpret_cast<LPARAM>(&search));
                  return search.found != nullptr;
              },
              stop_);
          if (!found) return;
          const HWND box = search.found;
          seen_.window = box;
          seen_.owner = GetWindow(box, GW_OWNER);
          seen_.text = ui::win32::WindowTextOf(GetDlgItem(box, kMessageBoxTextId));
          seen_.caption = ui::win32::WindowTextOf(box);
          const HWND icon = GetDlgItem(box, kMessageBoxIconId);
          seen_.iconShown = icon != nullptr && IsWindowVisible(icon) &&
                            SendMessageW(icon, STM_GETICON, 0, 0) != 0;
          // `seen_` is filled before this flag is set, so a test that finds Answered() true can
          // read Seen() while the thread still runs. The box is answered last, because its
          // controls go when it closes.
          answered_ = true;
          PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
      }) {}

BoxAnswer::~BoxAnswer() {
    stop_ = true;
    thread_.join();
}

WhenReady::WhenReady(std::function<bool()> ready, std::function<void()> act)
    : thread_([this, ready = std::move(ready), act = std::move(act)] {
          if (!WaitFor(ready, stop_)) return;
          act();
          acted_ = true;
      }) {}

WhenReady::~WhenReady() {
    stop_ = true;
    thread_.join();
}

void Win32WindowTest::SetUp() {
    shell = std::make_unique<ui::win32::Shell>(platform);
    shell->Start();
    // The first turn loads the game list.
    ASSERT_TRUE(
        RunUntil([&] { return !shell->Logic().MainWindow().Library().List().Items.empty(); }));
}

void Win32WindowTest::TearDown() {
    // The windows go before the queue is emptied, so that what their destruction posts is removed
    // as well.
    shell.reset();
    // A WM_QUIT or a late message left here would end the next test's boxes.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

bool Win32WindowTest::RunUntil(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + kWaitMs;
    shell->Run([&] { return condition() || GetTickCount64() > deadline; });
    // The condition is asked again instead of the clock, so one that comes true right at the
    // deadline still counts. It has to be a function that can be called repeatedly.
    return condition();
}

void Win32WindowTest::RunFor(DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    shell->Run([&] { return GetTickCount64() > deadline; });
}

void Win32WindowTest::Click(HWND window, int control) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, control)));
}

std::wstring Win32WindowTest::ListItem(HWND list, int index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    // LB_GETTEXT writes an ending null, hence the extra character, which is cut off afterwards. A
    // bad index has already left above, as LB_ERR is -1.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::wstring Win32WindowTest::GridText(HWND grid, int column, int row) {
    wchar_t buffer[256] = {};
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = 256;
    SendMessageW(grid, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

std::string Win32WindowTest::Cp932(const char* utf8) { return kelvaro::Cp932(utf8); }

}  // namespace kelvaro::testing
