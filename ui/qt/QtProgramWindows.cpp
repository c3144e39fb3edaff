#include "ui/qt/QtProgramWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringDecoder>
#include <string_view>

#include "ui/common/WindowTexts.h"
#include "ui/qt/QtText.h"

namespace kelvaro::ui {

namespace {

QString ExceptionText(const char* what) {
    if (what == nullptr) return FromCp932(kTextUnknownError());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(what));
    if (!utf8.hasError()) return text;
    return FromCp932(std::string_view(what));
}

}  // namespace

void QtProgramWindows::SetWindows(QWidget* main, QWidget* settings, QWidget* name) {
    main_ = main;
    settings_ = settings;
    name_ = name;
}

void QtProgramWindows::SetDialogs(DialogRun settings, DialogRun name) {
    runSettings_ = std::move(settings);
    runName_ = std::move(name);
}

WindowId QtProgramWindows::ActiveWindow() {
    const QWidget* active = QApplication::activeWindow();
    if (active == nullptr) return WindowId::None;
    if (active == main_) return WindowId::Main;
    if (active == settings_) return WindowId::Settings;
    if (active == name_) return WindowId::Name;
    return WindowId::None;
}

QWidget* QtProgramWindows::Window(WindowId id) const {
    switch (id) {
        case WindowId::Settings:
            return settings_;
        case WindowId::Name:
            return name_;
        case WindowId::Main:
        case WindowId::None:
            break;
    }
    return main_;
}

MessageAnswer QtProgramWindows::ShowMessage(QWidget* owner, const QString& text,
                                            const QString& caption, MessageButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(FromCp932(kTextOkButton()), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    if (buttons == MessageButtons::OkCancel) {
        cancel = box.addButton(FromCp932(kTextCancelButton()), QMessageBox::RejectRole);
    }
    box.setDefaultButton(ok);
    // Esc and the close box answer Cancel, or OK when there is no Cancel.
    box.setEscapeButton(cancel != nullptr ? cancel : ok);

    if (openBoxes_++ == 0) emit MessageBoxOpened();
    box.exec();
    if (--openBoxes_ == 0) emit MessageBoxClosed();

    if (owner != nullptr && owner->isVisible()) owner->activateWindow();
    return box.clickedButton() == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

MessageAnswer QtProgramWindows::ShowMessage(WindowId owner, const std::string& text,
                                            const std::string& caption, MessageButtons buttons) {
    return ShowMessage(Window(owner), FromCp932(text), FromCp932(caption), buttons);
}

bool QtProgramWindows::ShowSettingsDialog() { return RunDialog(runSettings_); }

bool QtProgramWindows::ShowNameDialog() { return RunDialog(runName_); }

bool QtProgramWindows::RunDialog(const DialogRun& run) {
    if (!run) return false;
    ++openDialogs_;
    const bool ok = run();
    --openDialogs_;
    // As on Windows, the main window is active again once its dialog ends.
    if (main_ != nullptr && main_->isVisible()) main_->activateWindow();
    return ok;
}

void QtProgramWindows::ShowException(const char* what) {
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) owner = QApplication::activeWindow();
    if (owner == nullptr) owner = main_;
    ShowMessage(owner, ExceptionText(what), FromCp932(kTextApplicationTitle()), MessageButtons::Ok);
}

}  // namespace kelvaro::ui
