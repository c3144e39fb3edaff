/*
 * Overrides event() so that a socket activation calls the stored callback with the descriptor,
 * while other events keep QSocketNotifier's handling.
 */
#include "ui/qt/WakeUpNotifier.h"

#include <QEvent>

namespace kelvaro::ui {

WakeUpNotifier::WakeUpNotifier(int fd, std::function<void(int)> woken, QObject* parent)
    : QSocketNotifier(fd, QSocketNotifier::Read, parent), woken_(std::move(woken)) {}

bool WakeUpNotifier::event(QEvent* event) {
    if (event->type() != QEvent::SockAct) return QSocketNotifier::event(event);
    woken_(static_cast<int>(socket()));
    return true;
}

}  // namespace kelvaro::ui
