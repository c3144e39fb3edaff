/*
 * Checks each edit of the user against CP932, then either reports its bytes or restores the last
 * accepted text.
 */
#include "ui/qt/Cp932LineEdit.h"

#include <algorithm>

#include "game/Texts.h"
#include "ui/common/WindowTexts.h"
#include "ui/qt/QtDesktop.h"
#include "ui/qt/QtText.h"

namespace kelvaro::ui {

Cp932LineEdit::Cp932LineEdit(QtDesktop& desktop, QWidget* parent)
    : QLineEdit(parent), desktop_(desktop) {
    // textEdited, unlike textChanged, stays silent on setText, so texts the program shows never
    // reach TakeEdit.
    connect(this, &QLineEdit::textEdited, this, &Cp932LineEdit::TakeEdit);
}

void Cp932LineEdit::ShowCp932(std::string_view text) { ShowText(FromCp932(text)); }

void Cp932LineEdit::ShowText(const QString& text) {
    accepted_ = text;
    if (this->text() != text) setText(text);
}

void Cp932LineEdit::TakeEdit(const QString& text) {
    std::string bytes;
    if (ToCp932(text, bytes)) {
        accepted_ = text;
        emit Cp932Edited(bytes);
        return;
    }
    // Back to the text before the edit, the cursor where the edit began.
    const qsizetype cursor = cursorPosition() - (text.size() - accepted_.size());
    // setText moves the cursor to the end, so its place was taken before: a character refused
    // after "ab" in "abc" gives 3 - (4 - 3) = 2.
    setText(accepted_);
    setCursorPosition(static_cast<int>(std::clamp<qsizetype>(cursor, 0, accepted_.size())));
    desktop_.ShowMessage(window(), FromCp932(kTextCharacterRefused()), FromCp932(kTextError()),
                         MessageButtons::Ok);
}

}  // namespace kelvaro::ui
