#pragma once

// A one-line edit of a CP932 text. A character CP932 cannot hold is refused
// with a box as it is typed, and the edit keeps the text it had before.

#include <QLineEdit>
#include <string>
#include <string_view>

namespace kelvaro::ui {

class QtProgramWindows;

class Cp932LineEdit : public QLineEdit {
    Q_OBJECT

public:
    Cp932LineEdit(QtProgramWindows& desktop, QWidget* parent);

    // Shows a text of the program, which becomes the text to fall back on.
    void ShowCp932(std::string_view text);
    void ShowText(const QString& text);

signals:
    // The user changed the text; `text` is its CP932 bytes.
    void Cp932Edited(const std::string& text);

private:
    void TakeEdit(const QString& text);

    QtProgramWindows& desktop_;
    QString accepted_;
};

}  // namespace kelvaro::ui
