#pragma once

// A platform backend whose window services come from the Qt desktop: which of
// the program's windows is active, and the message boxes. Everything else is
// the backend's own (the Linux backend, or the fake one in tests).

#include <string>
#include <utility>

#include "platform/Platform.h"
#include "ui/QtDesktop.h"

namespace kelvaro::ui {

template <class Backend>
class QtPlatform final : public Backend {
public:
    template <class... BackendArgs>
    explicit QtPlatform(QtDesktop& desktop, BackendArgs&&... args)
        : Backend(std::forward<BackendArgs>(args)...), desktop_(desktop) {}

    WindowId ActiveWindow() override { return desktop_.ActiveWindow(); }

    MessageAnswer ShowMessage(WindowId owner, const std::string& text, const std::string& caption,
                              MessageButtons buttons) override {
        return desktop_.ShowMessage(owner, text, caption, buttons);
    }

private:
    QtDesktop& desktop_;
};

}  // namespace kelvaro::ui
