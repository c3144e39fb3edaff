#include "ui/TitleForm.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "ui/Cp932LineEdit.h"
#include "ui/QtDesktop.h"
#include "ui/QtText.h"
#include "ui/WindowFont.h"
#include "ui/WindowTexts.h"

namespace kelvaro::ui {

namespace {
constexpr int kClientWidth = 328;
constexpr int kClientHeight = 48;
}  // namespace

TTitleForm::TTitleForm(NameDialogModel& model, QtDesktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(model),
      desktop_(desktop) {
    setObjectName("TitleForm");
    setWindowTitle(FromCp932(kTextNameCaption()));
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);

    Edit1 = new Cp932LineEdit(desktop_, this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(8, 14, 153, 20);
    Button1 = new QPushButton(FromCp932(kTextOkButton()), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(168, 12, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(FromCp932(kTextCancelButton()), this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(248, 12, 75, 25);
    // Button2 stays auto-default: Enter presses the button that has the focus.
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);

    connect(Edit1, &Cp932LineEdit::Cp932Edited, this,
            [this](const std::string& text) { model_.Edit1 = text; });
    connect(Button1, &QPushButton::clicked, this, [this] {
        desktop_.Run([this] {
            if (model_.Button1Click() == DialogEnd::Ok) accept();
        });
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        desktop_.Run([this] {
            if (model_.Button2Click() == DialogEnd::Cancel) reject();
        });
    });
}

bool TTitleForm::RunModal() {
    Edit1->ShowCp932(model_.Edit1);
    Edit1->setFocus();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    return exec() == QDialog::Accepted;
}

}  // namespace kelvaro::ui
