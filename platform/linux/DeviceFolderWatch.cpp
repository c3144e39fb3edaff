/*
 * Keeps one inotify descriptor on the input folder or, while that cannot be watched, on its
 * parent, and moves between the two as the folder goes and comes back. Drain() empties the queue
 * and marks a lost folder watch with -1, which makes it call WatchInputFolder() again.
 */
#include "platform/linux/DeviceFolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace kelvaro::linux_backend {
namespace {

constexpr const char* kInputFolder = "/dev/input";
constexpr const char* kDevFolder = "/dev";
constexpr uint32_t kInputChanges =
    IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF;

}  // namespace

DeviceFolderWatch::DeviceFolderWatch() {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    WatchInputFolder();
}

DeviceFolderWatch::~DeviceFolderWatch() {
    if (fd_ >= 0) close(fd_);
}

void DeviceFolderWatch::WatchInputFolder() {
    if (fd_ < 0) return;
    inputWatch_ = inotify_add_watch(fd_, kInputFolder, kInputChanges);
    if (inputWatch_ >= 0) {
        // The IN_IGNORED notice this causes carries the old devWatch_ number, so Drain() does not
        // take it for the loss of the input folder.
        if (devWatch_ >= 0) inotify_rm_watch(fd_, devWatch_);
        devWatch_ = -1;
    } else if (devWatch_ < 0) {
        devWatch_ = inotify_add_watch(fd_, kDevFolder, IN_CREATE | IN_MOVED_TO);
    }
}

bool DeviceFolderWatch::Drain() {
    if (fd_ < 0) return false;
    alignas(inotify_event) char buffer[4096];
    bool any = false;
    for (;;) {
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        any = true;
        for (ssize_t at = 0; at < got;) {
            const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
            // The folder itself went (or the watch ended): watch for it again.
            if (notice->wd == inputWatch_ && (notice->mask & (IN_DELETE_SELF | IN_IGNORED)))
                inputWatch_ = -1;
            at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
        }
    }
    // While inputWatch_ is -1, a new entry in /dev leads here and the folder is tried again; a
    // failed try keeps the /dev watch.
    if (any && inputWatch_ < 0) WatchInputFolder();
    return any;
}

}  // namespace kelvaro::linux_backend
