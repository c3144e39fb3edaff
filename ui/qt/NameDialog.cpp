#include "ui/qt/NameDialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "ui/common/WindowCommands.h"
#include "ui/common/WindowRefresh.h"
#include "ui/common/WindowTables.h"
#include "ui/qt/Cp932LineEdit.h"
#include "ui/qt/QtProgramWindows.h"

namespace kelvaro::ui {

NameDialog::NameDialog(NameDialogModel& model, QtProgramWindows& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(model),
      desktop_(desktop),
      controls_(*this, NameDialogTable(), desktop, nullptr) {
    connect(&controls_.Get<Cp932LineEdit>(kNameEdit), &Cp932LineEdit::Cp932Edited, this,
            [this](const std::string& text) { model_.SetName(text); });
    for (ControlId id : {kNameOk, kNameCancel}) {
        connect(&controls_.Get<QPushButton>(id), &QPushButton::clicked, this, [this, id] {
            desktop_.Run([this, id] {
                const DialogEnd end = ClickNameButton(model_, id);
                if (end == DialogEnd::Ok) accept();
                if (end == DialogEnd::Cancel) reject();
            });
        });
    }
}

bool NameDialog::RunModal() {
    ShowName(model_, controls_);
    controls_.Widget(kNameEdit).setFocus();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    return exec() == QDialog::Accepted;
}

void NameDialog::keyPressEvent(QKeyEvent* event) {
    if (controls_.PressButtonForKey(*event)) return;
    QDialog::keyPressEvent(event);
}

}  // namespace kelvaro::ui
