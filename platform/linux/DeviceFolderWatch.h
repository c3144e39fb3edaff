#pragma once

// Pads plugged in or out, noticed from the device folder (/dev/input) with
// inotify: a node appears or goes, or udev changes its permissions once it has
// set it up. Where the folder does not exist yet, /dev is watched for it.

namespace kelvaro::linux_backend {

class DeviceFolderWatch {
public:
    DeviceFolderWatch();
    ~DeviceFolderWatch();
    DeviceFolderWatch(const DeviceFolderWatch&) = delete;
    DeviceFolderWatch& operator=(const DeviceFolderWatch&) = delete;

    // -1 when inotify is not available: plugging then wakes nothing.
    int Descriptor() const { return fd_; }
    // Whether a pad plugged in or out wakes the loop.
    bool Watching() const { return inputWatch_ >= 0 || devWatch_ >= 0; }
    // Reads the notices waiting; true when there was one.
    bool Drain();

private:
    void WatchInputFolder();

    int fd_ = -1;
    int inputWatch_ = -1;
    int devWatch_ = -1;
};

}  // namespace kelvaro::linux_backend
