#include "ui/qt/NameDialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "ui/common/WindowLayout.h"
#include "ui/common/WindowTexts.h"
#include "ui/qt/Cp932LineEdit.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/QtText.h"
#include "ui/qt/WindowFont.h"

namespace kelvaro::ui {

namespace {
constexpr int kClientWidth = layout::kNameClientWidth;
constexpr int kClientHeight = layout::kNameClientHeight;
}  // namespace

NameDialog::NameDialog(NameDialogModel& model, QtProgramWindows& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(model),
      desktop_(desktop) {
    setObjectName("TitleForm");
    setWindowTitle(FromCp932(kTextNameCaption()));
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);

    nameEdit_ = new Cp932LineEdit(desktop_, this);
    nameEdit_->setObjectName("Edit1");
    nameEdit_->setGeometry(8, 14, 153, 20);
    okButton_ = new QPushButton(FromCp932(kTextOkButton()), this);
    okButton_->setObjectName("Button1");
    okButton_->setGeometry(168, 12, 75, 25);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(FromCp932(kTextCancelButton()), this);
    cancelButton_->setObjectName("Button2");
    cancelButton_->setGeometry(248, 12, 75, 25);
    // cancelButton_ stays auto-default: Enter presses the button that has the focus.
    setTabOrder(nameEdit_, okButton_);
    setTabOrder(okButton_, cancelButton_);

    connect(nameEdit_, &Cp932LineEdit::Cp932Edited, this,
            [this](const std::string& text) { model_.SetName(text); });
    connect(okButton_, &QPushButton::clicked, this, [this] {
        desktop_.Run([this] {
            if (model_.OnOkClicked() == DialogEnd::Ok) accept();
        });
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        desktop_.Run([this] {
            if (model_.OnCancelClicked() == DialogEnd::Cancel) reject();
        });
    });
}

bool NameDialog::RunModal() {
    nameEdit_->ShowCp932(model_.Name());
    nameEdit_->setFocus();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    return exec() == QDialog::Accepted;
}

}  // namespace kelvaro::ui
