#include "ui/win32/Shell.h"

namespace kelvaro::ui::win32 {

namespace {

// Turns follow each other this often while a source must be polled (pads:
// WinMM has no wake-up). Otherwise what a turn looks at (key state, the
// window in front and its title) is looked at this often, or at once after
// any message; a held switch key lasts far longer.
constexpr DWORD kPollTurnMs = 1;
constexpr DWORD kQuietTurnMs = 20;

// The spinners are common controls; the rest are registered with them.
bool InitCommonControlsOnce() {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS;
    return InitCommonControlsEx(&controls) != FALSE;
}

}  // namespace

Shell::Shell(Platform& platform, WakeUps* wakeUps)
    : commonControls_(InitCommonControlsOnce()),
      windows_(loop_, &fineTimer_),
      wakeUps_(wakeUps),
      program_(platform, windows_),
      mainWindow_(program_.MainWindow(), windows_,
                  {[this] { RequestClose(); }, [this] { EndSession(); }}),
      settingsDialog_(program_.SettingsDialog(), windows_, mainWindow_.Handle()),
      nameDialog_(program_.NameDialog(), windows_, mainWindow_.Handle()) {
    windows_.SetWindows(mainWindow_.Handle(), &settingsDialog_, &nameDialog_);
    loop_.SetDialogs(mainWindow_.Handle(), settingsDialog_.Handle(), nameDialog_.Handle());
    loop_.SetTurn([this](bool& done) { return Turn(done); });
    loop_.SetOnQuit([this] { RequestClose(); });
}

Shell::~Shell() { windows_.SetWindows(nullptr, nullptr, nullptr); }

void Shell::Start() {
    ShowWindow(mainWindow_.Handle(), SW_SHOW);
    SetForegroundWindow(mainWindow_.Handle());
    SetFocus(mainWindow_.Grid().Handle());
}

void Shell::Run(const std::function<bool()>& until) {
    loop_.Run([this, &until] {
        CloseWhenUnwound();
        return closed_ || (until && until());
    });
    fineTimer_.Hold(false);
}

DWORD Shell::Turn(bool& done) {
    if (closed_ || windows_.BoxesOpen() > 0) {
        done = true;
        fineTimer_.Hold(false);
        return INFINITE;
    }
    windows_.Run([&] { program_.Turn(done); });
    mainWindow_.Refresh();
    settingsDialog_.Refresh();
    const DWORD wait = NextTurnWait();
    // Waits of one millisecond need the fine timer, not the default tick of
    // 15.6 ms; a turn due at once keeps whatever the last wait had.
    if (wait != 0) fineTimer_.Hold(wait == kPollTurnMs);
    return wait;
}

DWORD Shell::NextTurnWait() {
    if (wakeUps_ == nullptr) return kPollTurnMs;
    if (wakeUps_->AfterTurn()) return 0;
    return wakeUps_->NeedsPolling() ? kPollTurnMs : kQuietTurnMs;
}

void Shell::RequestClose() {
    closeRequested_ = true;
    windows_.EndModals();
}

void Shell::CloseWhenUnwound() {
    // Closing saves, so it waits until the first idle turn has loaded a game
    // and until every dialog's and box's own loop has returned.
    if (!closeRequested_ || closed_ || !program_.StartupDone()) return;
    if (loop_.Depth() > 1 || windows_.DialogsOpen() > 0 || windows_.BoxesOpen() > 0) return;
    Close();
    closed_ = true;
    ShowWindow(mainWindow_.Handle(), SW_HIDE);
}

void Shell::EndSession() {
    RequestClose();
    if (!program_.StartupDone()) return;
    Close();
    closed_ = true;
}

void Shell::Close() {
    windows_.Run([this] { program_.Close(); });
}

}  // namespace kelvaro::ui::win32
