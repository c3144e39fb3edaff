#pragma once

// The Win32 windows in-process over the fake backend, in a fresh folder.
// The test thread runs the program's loop (bounded); a helper thread answers
// the dialogs and boxes that a command opens, since the command waits in
// their loops.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "fakes/FakePlatform.h"
#include "ui/win32/Shell.h"
#include "ui/win32/WideText.h"

namespace kelvaro::testing {

// A window the helper thread found and what it saw there.
struct SeenBox {
    HWND window = nullptr;
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    bool iconShown = false;
};

// Waits on its own thread, bounded, for a message box of `thread` to open,
// notes what it shows and answers it with IDOK or IDCANCEL.
class BoxAnswer {
public:
    BoxAnswer(DWORD thread, int answer);
    ~BoxAnswer();
    // True once a box was answered; `Seen` then tells what it showed.
    bool Answered() const { return answered_; }
    const SeenBox& Seen() const { return seen_; }

private:
    std::atomic<bool> answered_{false};
    std::atomic<bool> stop_{false};
    SeenBox seen_;
    std::thread thread_;
};

// The message box of `thread` that is open now, waiting for one (bounded);
// null when none opened.
HWND WaitForBox(DWORD thread);
// The same without waiting.
HWND OpenBox(DWORD thread);

// Runs `act` on its own thread once `ready` is true (bounded wait).
class WhenReady {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> act);
    ~WhenReady();
    bool Acted() const { return acted_; }

private:
    std::atomic<bool> acted_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Asks the test thread for a value while the program's loops (or a box's)
// run there: a window of the test thread answers a sent message with it.
class Probe {
public:
    explicit Probe(std::function<LRESULT()> value);
    ~Probe();
    // From any thread.
    LRESULT Read() const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::function<LRESULT()> value_;
    HWND window_;
};

class Win32WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program's loop until `condition` holds or 5 s have passed.
    bool RunUntil(const std::function<bool()>& condition);
    // Runs the loop for a while, for what must not happen.
    void RunFor(DWORD milliseconds);

    // Clicks a button as a user does: the command it runs may open a dialog
    // or box, which the loop then runs.
    void Click(HWND window, int control);

    std::wstring ListItem(HWND list, int index);
    static std::wstring GridText(HWND grid, int column, int row);
    static std::string Cp932(const char* utf8);

    TempDir dir;
    FakePlatform platform;
    std::unique_ptr<ui::win32::Shell> shell;
    DWORD uiThread = GetCurrentThreadId();
};

// The UTF-16 of a UTF-8 text, for comparing with what the controls show.
std::wstring Wide(const char* utf8);

}  // namespace kelvaro::testing
