#pragma once

// A wake-up descriptor's notifier that hands each report straight to the idle
// loop. QSocketNotifier's own handling emits two signals for every report;
// a pad press passes through here, and those emissions were about 400 of the
// 8,100 instructions the whole press cost.

#include <QSocketNotifier>
#include <functional>

namespace kelvaro::ui {

class WakeUpNotifier final : public QSocketNotifier {
public:
    WakeUpNotifier(int fd, std::function<void(int)> woken, QObject* parent);

protected:
    bool event(QEvent* event) override;

private:
    std::function<void(int)> woken_;
};

}  // namespace kelvaro::ui
