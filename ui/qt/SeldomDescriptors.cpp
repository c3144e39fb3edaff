#include "ui/qt/SeldomDescriptors.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "ui/qt/WakeUpNotifier.h"

namespace kelvaro::ui {

SeldomDescriptors::SeldomDescriptors() {
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    if (epoll_ < 0) throw std::system_error(errno, std::generic_category(), "epoll");
    notifier_ = new WakeUpNotifier(
        epoll_, [this](int) { Report(); }, this);
}

SeldomDescriptors::~SeldomDescriptors() {
    delete notifier_;
    close(epoll_);
}

bool SeldomDescriptors::Watch(int fd, std::function<void()> report) {
    Forget(fd);
    epoll_event event = {};
    event.events = EPOLLIN;
    event.data.fd = fd;
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event) != 0) return false;
    watched_.emplace_back(fd, std::move(report));
    return true;
}

SeldomDescriptors::Watched::iterator SeldomDescriptors::Find(int fd) {
    return std::find_if(watched_.begin(), watched_.end(),
                        [fd](const auto& watched) { return watched.first == fd; });
}

void SeldomDescriptors::Forget(int fd) {
    const auto it = Find(fd);
    if (it == watched_.end()) return;
    // Already closed, it left the set by itself.
    epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
    watched_.erase(it);
}

void SeldomDescriptors::Report() {
    std::array<epoll_event, 8> ready;
    const int count = epoll_wait(epoll_, ready.data(), static_cast<int>(ready.size()), 0);
    for (int i = 0; i < count; ++i) {
        const auto it = Find(ready[i].data.fd);
        if (it == watched_.end()) continue;
        // From a copy: a report may forget or watch descriptors, its own too.
        const std::function<void()> report = it->second;
        report();
    }
}

}  // namespace kelvaro::ui
