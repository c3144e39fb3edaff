/*
 * Checks the whole text after each change, then either reports its bytes or restores the last
 * accepted text.
 */
#include "ui/qt/Cp932Memo.h"

#include <QTextCursor>
#include <algorithm>

#include "game/Texts.h"
#include "ui/common/WindowTexts.h"
#include "ui/qt/QtDesktop.h"
#include "ui/qt/QtText.h"

namespace kelvaro::ui {

Cp932Memo::Cp932Memo(QtDesktop& desktop, QWidget* parent)
    : QPlainTextEdit(parent), desktop_(desktop) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &Cp932Memo::TakeEdit);
}

void Cp932Memo::ShowCp932(std::string_view text) {
    const QString shown = FromCp932Lines(text);
    // Showing the same text again would throw the user's cursor back to the start.
    if (shown == accepted_ && toPlainText() == shown) return;
    accepted_ = shown;
    ShowAccepted(0);
}

void Cp932Memo::ShowAccepted(int cursor) {
    // setPlainText emits textChanged before it returns; the flag keeps TakeEdit from reporting the
    // program's own text as an edit.
    showing_ = true;
    setPlainText(accepted_);
    QTextCursor place = textCursor();
    place.setPosition(std::clamp(cursor, 0, static_cast<int>(accepted_.size())));
    setTextCursor(place);
    showing_ = false;
}

void Cp932Memo::TakeEdit() {
    if (showing_) return;
    const QString text = toPlainText();
    std::string bytes;
    if (ToCp932Lines(text, bytes)) {
        accepted_ = text;
        emit Cp932Edited(bytes);
        return;
    }
    // A character refused at the end of "ab" gives 3 - (3 - 2) = 2; ShowAccepted clamps what falls
    // outside the text.
    const qsizetype cursor = textCursor().position() - (text.size() - accepted_.size());
    ShowAccepted(static_cast<int>(cursor));
    desktop_.ShowMessage(window(), FromCp932(kTextCharacterRefused()), FromCp932(kTextError()),
                         MessageButtons::Ok);
}

}  // namespace kelvaro::ui
