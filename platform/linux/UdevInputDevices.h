#pragma once

// The input devices' event nodes as udev knows them: those there now, and
// those plugged in or out since, from a udev monitor whose descriptor wakes
// the idle loop. udev announces a node once its rules have run, so its
// permissions are already set.

#include <string>
#include <vector>

struct udev;
struct udev_monitor;

namespace kelvaro::linux_backend {

struct InputNode {
    std::string node;      // "/dev/input/eventN"
    std::string hardware;  // the device its driver runs on: shared by a pad's nodes
    std::string driver;    // that device's kernel driver ("xpad", ...), empty when none
    bool joystick = false;
    bool touchpad = false;
};

class UdevInputDevices {
public:
    UdevInputDevices();
    ~UdevInputDevices();
    UdevInputDevices(const UdevInputDevices&) = delete;
    UdevInputDevices& operator=(const UdevInputDevices&) = delete;

    // The monitor's descriptor; -1 when plugging cannot be followed.
    int Descriptor() const { return monitorFd_; }
    // Every event node there now.
    std::vector<InputNode> All() const;
    // Takes the next change the monitor holds; false when none waits. A node
    // whose permissions changed comes again as added.
    bool NextChange(bool& added, InputNode& node);

private:
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    int monitorFd_ = -1;
};

}  // namespace kelvaro::linux_backend
