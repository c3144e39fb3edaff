#pragma once

// The program as kelvaro wires it, on the fake backend in a fresh temporary
// folder, with real windows on the offscreen platform. Modal dialogs and boxes
// are answered from inside their loops with WhenModal.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QPoint>
#include <functional>
#include <string>

#include "fakes/FakePlatform.h"
#include "text/Cp932.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/Shell.h"
#include "ui/qt/TextGridView.h"

namespace kelvaro::testing {

// A fake backend that can be told to throw, to reach the error boxes.
class ThrowingPlatform : public FakePlatform {
public:
    bool throwOnCopy = false;
    int throwOnKeyStateCall = -1;  // the call (counted from 0) that throws, once
    int keyStateCalls = 0;

    bool CopyFile(const std::string& from, const std::string& to) override;
    bool KeyDown(int virtualKey) override;
};

struct SeenBox {
    QString caption;
    QString text;
};

class ShellTest : public ::testing::Test {
protected:
    ShellTest();
    ~ShellTest() override;

    // Shows the main window and lets the first idle turn load the games.
    void Start();
    // Lets the event loop and the idle turns run for a while.
    static void Spin(int milliseconds = 50);
    // Lets them run until `done`, for a few seconds at most; false on time-out.
    static bool SpinUntil(const std::function<bool()>& done);

    template <class Widget = QWidget>
    Widget& Control(QWidget& window, const char* name) {
        auto* widget = window.findChild<Widget*>(name);
        if (widget == nullptr) throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }
    ui::TextGridView& MainGrid() { return Control<ui::TextGridView>(shell.Main(), "Grid"); }
    ui::TextGridView& KeyGrid() {
        return Control<ui::TextGridView>(shell.SettingsWindow(), "Grid");
    }

    // Runs `act` on the next modal widget (dialog or box) once it shows,
    // inside its modal loop. A test fails if none shows within a few seconds.
    static void WhenModal(std::function<void(QWidget&)> act);
    // Answers the next box with the button of that text, recording it, and
    // saves a picture of it when given a name.
    void AnswerBox(const QString& button, const QString& picture = {});
    // Clicks the cell (column, row) of the table, as a mouse over its viewport.
    static void ClickCell(ui::TextGridView& grid, int column, int row, Qt::MouseButton button);
    // Types text as key presses carrying it, the way an input method does; a
    // line feed is Enter. Once a key has opened an editor inside the widget,
    // the editor takes the rest.
    static void Type(QWidget& widget, const QString& text);
    // Saves a picture of the window beside the test binary.
    static void SavePicture(QWidget& window, const QString& name);

    static QString Text(const std::string& cp932);

    TempDir dir;
    ui::QtProgramWindows desktop;
    ThrowingPlatform platform;
    ui::Shell shell{desktop, platform, nullptr};
    std::vector<SeenBox> boxes;
};

}  // namespace kelvaro::testing
