#pragma once

// A multi-line edit of a CP932 text whose lines end in CR LF. A character
// CP932 cannot hold is refused with a box as it is typed, and the memo keeps
// the text it had before.

#include <QPlainTextEdit>
#include <string>
#include <string_view>

namespace kelvaro::ui {

class QtProgramWindows;

class Cp932Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    Cp932Memo(QtProgramWindows& desktop, QWidget* parent);

    // Shows a text of the program, which becomes the text to fall back on.
    void ShowCp932(std::string_view text);

signals:
    // The user changed the text; `text` is its CP932 bytes, lines ending in CR LF.
    void Cp932Edited(const std::string& text);

private:
    void TakeEdit();
    void ShowAccepted(int cursor);

    QtProgramWindows& desktop_;
    QString accepted_;
    bool showing_ = false;
};

}  // namespace kelvaro::ui
