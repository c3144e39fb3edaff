// The table of window behaviour (tests/ui/common) run against the Win32
// windows: the command runs in the program's loop on the test thread, and
// what the case does inside a dialog or box is done from a helper thread.

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "ui/common/WindowBehaviour.h"
#include "ui/common/WindowTables.h"

namespace kelvaro::testing {

namespace {

using namespace ui;
using namespace ui::win32;

// Press returns before its posted keys are handled, so it sleeps this long to let the program's
// loop take them.
constexpr DWORD kKeyHandledMs = 150;

std::string Utf8(const std::wstring& text) {
    std::string bytes;
    for (wchar_t c : text) {
        if (c == L'\r') continue;  // lines end in LF in the cases
        char buffer[8];
        const int length =
            WideCharToMultiByte(CP_UTF8, 0, &c, 1, buffer, sizeof buffer, nullptr, nullptr);
        bytes.append(buffer, static_cast<size_t>(length > 0 ? length : 0));
    }
    return bytes;
}

// The id ranges are tested from the highest start down; the other way round, an id of the name
// dialog would already match kSettingsWindow. Window() splits the ids at the same bounds and has
// to change together with this.
const WindowSpec& TableOf(ControlId id) {
    if (id >= kNameWindow) return NameDialogTable();
    if (id >= kSettingsWindow) return SettingsDialogTable();
    return MainWindowTable();
}

// The program in a folder holding the games a case asks for, its windows
// driven as the cases say.
class WindowTableTest : public Win32WindowTest {
protected:
    // The games have to be in the folder before the base SetUp, which starts the shell and waits
    // for its game list to fill.
    void StartWith(const std::vector<const char*>& games) {
        PutGames(games);
        Win32WindowTest::SetUp();
    }
    void SetUp() override {}  // each test starts the program once its games are there

    class Driver;
};

// Nested in the fixture so that it can reach protected members such as RunUntil and uiThread. Run
// belongs to the test thread; `inside` runs on a helper thread, where a SendMessageW to a control
// returns once the test thread's loop has answered it.
class WindowTableTest::Driver : public WindowDriver {
public:
    explicit Driver(WindowTableTest& test) : test_(test) {}

    // Choosing a list item is done directly, without calling `inside`. For other commands the
    // result is true when a dialog or box opened, `inside` ran and the window closed without being
    // forced.
    bool Run(const Step& command, const std::function<void()>& inside) override {
        if (command.act == Act::Choose) {
            const HWND list = Handle(command.control);
            const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                if (test_.ListItem(list, i) != Wide(command.text)) continue;
                SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
                // LB_SETCURSEL does not notify the parent, so the LBN_SELCHANGE that a user's
                // click would cause is sent by hand.
                SendMessageW(GetParent(list), WM_COMMAND,
                             MAKEWPARAM(command.control, LBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(list));
                return true;
            }
            return false;
        }
        bool ended = true;
        // The helper starts before the click, because the command stays in the window's loop until
        // something closes it. If nothing opens, Acted() stays false and Run returns false after
        // the wait. `act` is declared after `ended`, so its destructor joins the thread while
        // `ended` still exists.
        WhenReady act([this] { return ModalOpen(); },
                      [&] {
                          inside();
                          // What `inside` posted to close the window may still be queued, so the
                          // window gets 5 s to go. After that it is ended by force, to free the
                          // command from its loop, and `ended` records this.
                          const ULONGLONG deadline = GetTickCount64() + 5000;
                          while (ModalOpen() && GetTickCount64() < deadline) Sleep(5);
                          if (!ModalOpen()) return;
                          ended = false;
                          EndModal();
                      });
        test_.Click(test_.shell->Main().Handle(), command.control);
        // Both parts are needed: no window is open before the command has run either, and the
        // helper's work alone does not show that the window has gone.
        const bool finished = test_.RunUntil([&] { return act.Acted() && !ModalOpen(); });
        return ended && finished;
    }

    std::string Shows(ControlId id) override {
        const HWND control = Handle(id);
        const ControlSpec* row = FindControl(TableOf(id), id);
        const std::string text = Utf8(WindowTextOf(control));
        if (row == nullptr) return text;  // the window's caption
        switch (row->kind) {
            case ControlKind::CheckBox:
                return (SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "[x] " : "[ ] ") +
                       text;
            case ControlKind::List: {
                const int count = static_cast<int>(SendMessageW(control, LB_GETCOUNT, 0, 0));
                const int selected = static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0));
                std::string items;
                // With items A, B and C and B selected this gives "A|[B]|C". Without a selection
                // LB_GETCURSEL is -1, which matches no index, so nothing is bracketed.
                for (int i = 0; i < count; ++i) {
                    const std::string item = Utf8(test_.ListItem(control, i));
                    if (i > 0) items += "|";
                    items += i == selected ? "[" + item + "]" : item;
                }
                return items;
            }
            case ControlKind::DropDown: {
                const LRESULT selected = SendMessageW(control, CB_GETCURSEL, 0, 0);
                if (selected < 0) return "";
                wchar_t item[64] = {};
                // CB_GETLBTEXT copies without a limit, so the length is asked for first; 63
                // characters and the ending null just fill the buffer.
                if (SendMessageW(control, CB_GETLBTEXTLEN, selected, 0) >= 64) return "(too long)";
                SendMessageW(control, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(item));
                return Utf8(item);
            }
            case ControlKind::Spinner:
                return std::to_string(SendMessageW(control, UDM_GETPOS32, 0, 0));
            default:
                return text;
        }
    }

    void Type(ControlId id, const std::string& text) override {
        SendMessageW(Handle(id), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(Wide(text.c_str()).c_str()));
    }

    void Press(ControlId id, Key key) override {
        // As the keyboard does: to the control with the focus, through the
        // program's loop and the dialog manager.
        const HWND control = Handle(id);
        SendMessageW(GetAncestor(control, GA_ROOT), WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(control), TRUE);
        const UINT virtualKey = key == Key::Enter ? VK_RETURN : VK_ESCAPE;
        // Repeat count 1 is in the low word and the scan code starts at bit 16, so Enter gives
        // 0x1C0001. The key-up adds bits 30 and 31, for a key that was down and is released:
        // 0xC01C0001.
        const LPARAM flags = 1 | ((key == Key::Enter ? 0x1C : 0x01) << 16);
        PostMessageW(control, WM_KEYDOWN, virtualKey, flags);
        PostMessageW(control, WM_KEYUP, virtualKey, flags | (3u << 30));
        Sleep(kKeyHandledMs);
    }

    void Answer(bool ok) override {
        const HWND box = WaitForBox(test_.uiThread);
        const int button = ok ? IDOK : IDCANCEL;
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    }

    bool DialogOpen() override {
        return IsWindowVisible(test_.shell->SettingsWindow().Handle()) ||
               IsWindowVisible(test_.shell->NameWindow().Handle());
    }

    std::vector<ControlId> TabOrder(ControlId first, size_t count) override {
        std::vector<ControlId> order = {first};
        HWND control = Handle(first);
        while (order.size() < count) {
            // The search wraps round after the last control, so `count` is what ends the loop. A
            // count of 0 or 1 gives just `first`.
            control = GetNextDlgTabItem(GetAncestor(control, GA_ROOT), control, FALSE);
            order.push_back(static_cast<ControlId>(GetDlgCtrlID(control)));
        }
        return order;
    }

private:
    HWND Window(ControlId id) {
        if (id >= kNameWindow) return test_.shell->NameWindow().Handle();
        if (id >= kSettingsWindow) return test_.shell->SettingsWindow().Handle();
        return test_.shell->Main().Handle();
    }
    HWND Handle(ControlId id) {
        // GetDlgItem looks among a window's children, so the window's own id, which is the `id` of
        // its table, has to be answered separately.
        return id == TableOf(id).id ? Window(id) : GetDlgItem(Window(id), id);
    }
    bool ModalOpen() { return DialogOpen() || OpenBox(test_.uiThread) != nullptr; }
    void EndModal() {
        // A box goes first, since a dialog that opened it waits in the box's loop. The messages
        // are posted so that the helper thread does not wait for them to be handled.
        if (const HWND box = OpenBox(test_.uiThread)) {
            PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        for (const HWND dialog :
             {test_.shell->SettingsWindow().Handle(), test_.shell->NameWindow().Handle()}) {
            if (IsWindowVisible(dialog)) PostMessageW(dialog, WM_CLOSE, 0, 0);
        }
    }

    WindowTableTest& test_;
};

class WindowBehaviourTest : public WindowTableTest,
                            public ::testing::WithParamInterface<BehaviourCase> {};

TEST_P(WindowBehaviourTest, ControlsShowWhatTheCaseSays) {
    StartWith(GetParam().games);
    Driver driver(*this);
    // ADD_FAILURE does not end the test, so the mismatches that RunCase returns are reported
    // together.
    for (const std::string& failure : RunCase(GetParam(), driver)) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Win32, WindowBehaviourTest, ::testing::ValuesIn(BehaviourCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class TabOrderTest : public WindowTableTest, public ::testing::WithParamInterface<TabOrderCase> {};

TEST_P(TabOrderTest, TheTabKeyGoesInTheOrderOfTheCase) {
    StartWith({});
    Driver driver(*this);
    for (const std::string& failure : RunCase(GetParam(), driver)) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Win32, TabOrderTest, ::testing::ValuesIn(TabOrderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace kelvaro::testing
