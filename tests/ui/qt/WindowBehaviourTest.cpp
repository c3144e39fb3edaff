// The table of window behaviour (tests/ui/common) run against the Qt windows.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ShellFixture.h"
#include "ui/common/WindowBehaviour.h"
#include "ui/common/WindowTables.h"
#include "ui/qt/Spinner.h"

namespace kelvaro::testing {
namespace {

using namespace ui;

// The program on the offscreen platform, started in a folder holding the
// games a case asks for, and its windows driven as the cases say.
class WindowTableTest : public ShellTest {
protected:
    void StartWith(const std::vector<const char*>& games) {
        // The files must be in the folder before Start, whose first idle turn loads the games.
        PutGames(games);
        Start();
    }

    // Nested so that it may use the fixture's protected helpers.
    class Driver;
};

// Carries out a case's steps on the Qt widgets for RunCase. A control id is looked up in the table
// of its window, and the name found there is the object name of the widget, so the tables and the
// windows must agree on names.
class WindowTableTest::Driver : public WindowDriver {
public:
    explicit Driver(WindowTableTest& test) : test_(test), shell_(test.shell) {}

    // Choose only selects a list item and never calls `inside`. Any other act clicks a button that
    // opens a modal window, in whose loop `inside` runs. False means the item was not found
    // exactly once, or `inside` left the window open past the time limit.
    bool Run(const Step& command, const std::function<void()>& inside) override {
        if (command.act == Act::Choose) {
            auto& list = Get<QListWidget>(command.control);
            const auto found = list.findItems(QString::fromUtf8(command.text), Qt::MatchExactly);
            if (found.size() != 1) return false;
            list.setCurrentItem(found.front());
            ShellTest::Spin();
            return true;
        }
        bool ended = true;
        // The references stay valid because the click below returns only after the modal loop has
        // ended.
        ShellTest::WhenModal([&](QWidget& modal) {
            inside();
            if (!ShellTest::SpinUntil([&] { return !modal.isVisible(); })) {
                ended = false;
                // Lets the blocked click return, so that the case fails and does not hang.
                modal.close();
            }
        });
        Get<QPushButton>(command.control).click();
        ShellTest::Spin();
        return ended;
    }

    std::string Shows(ControlId id) override {
        QWidget& widget = Widget(id);
        // Stays empty for a widget that none of the branches below knows.
        QString shown;
        if (id == Table(id).id) {
            shown = widget.windowTitle();
        } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i) {
                const QString text = list->item(i)->text();
                // Of games A and B with B current this gives A|[B]; with no current row no item is
                // bracketed.
                items << (i == list->currentRow() ? "[" + text + "]" : text);
            }
            shown = items.join("|");
        } else if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
            shown = (box->isChecked() ? "[x] " : "[ ] ") + box->text();
        } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
            shown = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
            shown = label->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
            shown = edit->text();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) {
            shown = memo->toPlainText();
        } else if (auto* choice = qobject_cast<QComboBox*>(&widget)) {
            shown = choice->currentText();
        } else if (auto* spinner = qobject_cast<ui::Spinner*>(&widget)) {
            shown = QString::number(spinner->Value());
        }
        return shown.toStdString();
    }

    void Type(ControlId id, const std::string& text) override {
        QWidget& widget = Widget(id);
        widget.setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(&widget)) edit->selectAll();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) memo->selectAll();
        // Deletes the selected text first, so that an empty `text` leaves the field empty.
        QTest::keyClick(&widget, Qt::Key_Backspace);
        ShellTest::Type(widget, QString::fromUtf8(text));
    }

    void Press(ControlId id, Key key) override {
        QWidget& widget = Widget(id);
        widget.setFocus();
        QTest::keyClick(&widget, key == Key::Enter ? Qt::Key_Return : Qt::Key_Escape);
    }

    void Answer(bool ok) override {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        const QString wanted = ok ? "OK" : "キャンセル";
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == wanted) button->click();
        }
    }

    bool DialogOpen() override {
        // Gives a window that is opening or closing time to finish before the look.
        ShellTest::Spin();
        const QWidget* modal = QApplication::activeModalWidget();
        return modal != nullptr && modal->isVisible();
    }

    std::vector<ControlId> TabOrder(ControlId first, size_t count) override {
        std::vector<ControlId> order = {first};
        QWidget* widget = &Widget(first);
        while (order.size() < count) {
            // The next widget the Tab key stops at, as QWidget::focusNextChild finds it.
            QWidget* next = widget->nextInFocusChain();
            // Skips what Tab does not stop at and ends at the latest when the chain is back at
            // `widget`; that widget is then listed again, so the outer loop still reaches `count`.
            while (next != widget && !((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                                       next->isVisibleTo(next->window()) && next->isEnabled() &&
                                       next->window() == widget->window())) {
                next = next->nextInFocusChain();
            }
            widget = next;
            // A stop without a row in the table is listed as kNoControl, which keeps its place in
            // the order.
            const ControlSpec* row = nullptr;
            for (const ControlSpec& control : Table(first).controls) {
                if (widget->objectName() == control.name) row = &control;
            }
            order.push_back(row != nullptr ? row->id : kNoControl);
        }
        return order;
    }

private:
    static const WindowSpec& Table(ControlId id) {
        // Tested from the highest range down, since an id of the name window also passes the test
        // for the settings window. Window() splits the ids the same way and must stay in step, or
        // names would be sought in the wrong window.
        if (id >= kNameWindow) return NameDialogTable();
        if (id >= kSettingsWindow) return SettingsDialogTable();
        return MainWindowTable();
    }
    QWidget& Window(ControlId id) {
        if (id >= kNameWindow) return shell_.NameWindow();
        if (id >= kSettingsWindow) return shell_.SettingsWindow();
        return shell_.Main();
    }
    QWidget& Widget(ControlId id) {
        const WindowSpec& table = Table(id);
        if (id == table.id) return Window(id);
        return test_.Control(Window(id), FindControl(table, id)->name);
    }
    template <class Control>
    Control& Get(ControlId id) {
        return test_.Control<Control>(Window(id), FindControl(Table(id), id)->name);
    }

    WindowTableTest& test_;
    ui::Shell& shell_;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface.
class WindowBehaviourTest : public WindowTableTest,
                            public ::testing::WithParamInterface<BehaviourCase> {};

TEST_P(WindowBehaviourTest, ControlsShowWhatTheCaseSays) {
    StartWith(GetParam().games);
    Driver driver(*this);
    // Each returned line becomes a failure of its own; none means the case passed.
    for (const std::string& failure : RunCase(GetParam(), driver)) ADD_FAILURE() << failure;
}

// Each case's name becomes part of a test name, so names must be unique within the suite and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Qt, WindowBehaviourTest, ::testing::ValuesIn(BehaviourCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class TabOrderTest : public WindowTableTest, public ::testing::WithParamInterface<TabOrderCase> {};

TEST_P(TabOrderTest, TheTabKeyGoesInTheOrderOfTheCase) {
    StartWith({});
    Driver driver(*this);
    for (const std::string& failure : RunCase(GetParam(), driver)) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Qt, TabOrderTest, ::testing::ValuesIn(TabOrderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvaro::testing
