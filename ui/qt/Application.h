#pragma once

// The application object: Kelvaro's title, and an exception that escapes an
// event handler is shown in a box instead of ending the program.

#include <QApplication>
#include <functional>

namespace kelvaro::ui {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // Shows the message of an exception that reached the event loop; until set,
    // such an exception is written to stderr.
    void SetExceptionReporter(std::function<void(const char* what)> report) {
        report_ = std::move(report);
    }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Report(const char* what);

    std::function<void(const char* what)> report_;
};

}  // namespace kelvaro::ui
