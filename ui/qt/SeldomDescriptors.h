#pragma once

// Descriptors that seldom report (a pad plugged in, another window in front,
// a termination signal), watched through one epoll descriptor: each wait of
// the event loop then polls one descriptor for all of them rather than one
// each, which every press pays for, and a report costs one call more to find
// whose it is.

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

namespace kelvaro::ui {

class WakeUpNotifier;

class SeldomDescriptors : public QObject {
public:
    SeldomDescriptors();
    ~SeldomDescriptors() override;
    SeldomDescriptors(const SeldomDescriptors&) = delete;
    SeldomDescriptors& operator=(const SeldomDescriptors&) = delete;

    // Each time `fd` becomes readable, `report` runs; it must take in what
    // waits there, or it runs again on the next pass of the event loop.
    // False when the system refuses (a descriptor epoll cannot watch, the
    // user's limit of watches): the caller must watch it some other way.
    [[nodiscard]] bool Watch(int fd, std::function<void()> report);
    void Forget(int fd);

private:
    using Watched = std::vector<std::pair<int, std::function<void()>>>;

    Watched::iterator Find(int fd);
    void Report();

    int epoll_ = -1;
    WakeUpNotifier* notifier_ = nullptr;
    Watched watched_;
};

}  // namespace kelvaro::ui
