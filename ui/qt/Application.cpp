#include "ui/qt/Application.h"

#include <QIcon>
#include <cstdio>
#include <exception>

#include "ui/common/WindowTexts.h"
#include "ui/qt/QtText.h"
#include "ui/qt/WakeUpNotifier.h"

namespace kelvaro::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(FromCp932(kTextApplicationTitle()));
    // The installed menu entry and icon, which the desktop shows for the windows.
    setDesktopFileName(QStringLiteral("kelvaro"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("kelvaro")));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        // A wake-up's report goes straight to its notifier, which nothing
        // filters: QApplication's delivery was about 400 instructions of a
        // pad press.
        if (event->type() == QEvent::SockAct && dynamic_cast<WakeUpNotifier*>(receiver) != nullptr)
            return receiver->event(event);
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Report(e.what());
    } catch (...) {
        Report(nullptr);
    }
    return false;
}

void Application::Report(const char* what) {
    if (report_) {
        report_(what);
    } else {
        std::fprintf(stderr, "kelvaro: %s\n", what != nullptr ? what : "unknown exception");
    }
}

}  // namespace kelvaro::ui
