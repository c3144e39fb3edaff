// A key pressed on the real keyboard in the settings dialog: the X event that
// reaches the Qt window is named by the code the layout gives its key.

#include <X11/keysym.h>

#include <QPushButton>
#include <QTimer>

#include "e2e/ProgramFixture.h"
#include "text/Cp932.h"
#include "ui/qt/TextGridView.h"

namespace kelvaro::testing {
namespace {

using KeyCaptureTest = ProgramTest;

TEST_F(KeyCaptureTest, AKeyPressedInTheKeyGridIsStoredByTheCodeOfItsPlace) {
    ActivateMainWindow();
    const TextTable& keys = Shell().Logic().Record().keys;
    std::string stored;
    QTimer::singleShot(0, &Shell().Main(), [&] {
        QWidget& dialog = Shell().SettingsWindow();
        ActivateWindow(dialog);
        Shell().Logic().SettingsDialog().SelectKeyCell(1, 1);
        dialog.findChild<ui::TextGridView*>("Grid")->setFocus();
        // "=" on the test server's US keymap: the key Windows calls 0xBB,
        // named ";" after the Japanese keyboard's key in that code.
        PressKey(XK_equal, true);
        PressKey(XK_equal, false);
        SpinUntil([&] { return keys.Cell(1, 1) == ";"; });
        stored = keys.Cell(1, 1);
        dialog.findChild<QPushButton*>("Cansel")->click();
    });
    Shell().Main().findChild<QPushButton*>("SetGame")->click();
    EXPECT_EQ(stored, ";");
}

}  // namespace
}  // namespace kelvaro::testing
