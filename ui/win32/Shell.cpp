#include "ui/win32/Shell.h"

namespace kelvaro::ui::win32 {

namespace {

// The spinners are common controls; the rest are registered with them.
// Turns follow each other this often while pads are read: WinMM has no
// wake-up. Without pads to read, what a turn looks at (key state, the window
// in front and its title) is looked at this often, or at once after any
// message; a held switch key lasts far longer.
constexpr DWORD kPadTurnMs = 1;
constexpr DWORD kQuietTurnMs = 20;

bool InitCommonControlsOnce() {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS;
    return InitCommonControlsEx(&controls) != FALSE;
}

}  // namespace

Shell::Shell(Platform& platform)
    : commonControls_(InitCommonControlsOnce()),
      desktop_(loop_),
      backend_(platform),
      keyNames_(backend_),
      pads_(backend_),
      settings_(backend_, desktop_, keyNames_, record_),
      nameModel_(backend_, desktop_),
      model_(backend_, desktop_, keyNames_, pads_, record_, settings_, nameModel_),
      mainWindow_(model_, desktop_, fonts_, {[this] { RequestClose(); }, [this] { EndSession(); }}),
      settingsDialog_(settings_, desktop_, fonts_, mainWindow_.Handle()),
      nameDialog_(nameModel_, desktop_, fonts_, mainWindow_.Handle()) {
    desktop_.SetWindows(mainWindow_.Handle(), &settingsDialog_, &nameDialog_);
    loop_.SetDialogs(mainWindow_.Handle(), settingsDialog_.Handle(), nameDialog_.Handle());
    loop_.SetTurn([this](bool& done) { return Turn(done); });
    loop_.SetOnQuit([this] { RequestClose(); });
}

Shell::~Shell() { desktop_.SetWindows(nullptr, nullptr, nullptr); }

void Shell::Start() {
    ShowWindow(mainWindow_.Handle(), SW_SHOW);
    SetForegroundWindow(mainWindow_.Handle());
    SetFocus(mainWindow_.Grid().Handle());
}

void Shell::Run(const std::function<bool()>& until) {
    // Waits of one millisecond, not the default tick of 15.6 ms.
    timeBeginPeriod(1);
    loop_.Run([this, &until] {
        CloseWhenUnwound();
        return closed_ || (until && until());
    });
    timeEndPeriod(1);
}

DWORD Shell::Turn(bool& done) {
    if (closed_ || desktop_.BoxesOpen() > 0) {
        done = true;
        return INFINITE;
    }
    desktop_.Run([&] { model_.Turn(done); });
    mainWindow_.Refresh();
    settingsDialog_.Refresh();
    return backend_.TakePadsRead() ? kPadTurnMs : kQuietTurnMs;
}

void Shell::RequestClose() {
    closeRequested_ = true;
    desktop_.EndModals();
}

void Shell::CloseWhenUnwound() {
    // Closing saves, so it waits until the first idle turn has loaded a game
    // and until every dialog's and box's own loop has returned.
    if (!closeRequested_ || closed_ || !model_.StartupDone()) return;
    if (loop_.Depth() > 1 || desktop_.DialogsOpen() > 0 || desktop_.BoxesOpen() > 0) return;
    CloseOnce();
    closed_ = true;
    ShowWindow(mainWindow_.Handle(), SW_HIDE);
}

void Shell::EndSession() {
    RequestClose();
    if (!model_.StartupDone()) return;
    CloseOnce();
    closed_ = true;
}

void Shell::CloseOnce() {
    if (formClosed_) return;
    formClosed_ = true;
    desktop_.Run([this] { model_.OnClose(); });
}

}  // namespace kelvaro::ui::win32
