/*
 * Lists the input event nodes udev knows and reports later changes to them, each described by its
 * flags and its hardware's driver. The constructor opens the udev context and the monitor that the
 * other methods share: All scans through the context, NextChange reads the monitor, and both let
 * IsEventNode pick the devices NodeOf describes. The monitor queues events from construction on,
 * so a node that appears before a call to All can turn up in both.
 */
#include "platform/linux/UdevInputDevices.h"

#include <libudev.h>

#include <cstring>
#include <memory>

namespace kelvaro::linux_backend {
namespace {

struct UdevRelease {
    void operator()(udev_enumerate* list) const { udev_enumerate_unref(list); }
    void operator()(udev_device* device) const { udev_device_unref(device); }
};

bool PropertyIsOne(udev_device* device, const char* name) {
    const char* value = udev_device_get_property_value(device, name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

// Lets event5 through but not its parent input5 or the older js0. Both callers ask this before
// NodeOf, which uses the node path without a null test.
bool IsEventNode(udev_device* device) {
    const char* name = udev_device_get_sysname(device);
    const char* node = udev_device_get_devnode(device);
    return name != nullptr && node != nullptr && std::strncmp(name, "event", 5) == 0;
}

InputNode NodeOf(udev_device* device) {
    InputNode out;
    out.node = udev_device_get_devnode(device);
    out.joystick = PropertyIsOne(device, "ID_INPUT_JOYSTICK");
    out.touchpad = PropertyIsOne(device, "ID_INPUT_TOUCHPAD");
    // The event node and its input device have no driver; the first parent
    // with one is the hardware's (a USB interface, a HID device, ...).
    for (udev_device* at = udev_device_get_parent(device); at != nullptr;
         at = udev_device_get_parent(at)) {
        // A parent belongs to its child device and is not released here. If none has a driver,
        // both fields keep their defaults.
        if (const char* driver = udev_device_get_driver(at)) {
            out.driver = driver;
            out.hardware = udev_device_get_syspath(at);
            break;
        }
    }
    return out;
}

}  // namespace

UdevInputDevices::UdevInputDevices() {
    udev_ = udev_new();
    if (udev_ == nullptr) return;
    // The "udev" source delivers events after udev's rules have run, so the ID_INPUT properties
    // are already set.
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (monitor_ == nullptr) return;
    if (udev_monitor_filter_add_match_subsystem_devtype(monitor_, "input", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor_) < 0) {
        // A null monitor makes NextChange return false at once; All still works, since the context
        // stays open.
        udev_monitor_unref(monitor_);
        monitor_ = nullptr;
        return;
    }
    // The descriptor belongs to the monitor and closes with it.
    monitorFd_ = udev_monitor_get_fd(monitor_);
}

UdevInputDevices::~UdevInputDevices() {
    if (monitor_ != nullptr) udev_monitor_unref(monitor_);
    if (udev_ != nullptr) udev_unref(udev_);
}

std::vector<InputNode> UdevInputDevices::All() const {
    std::vector<InputNode> nodes;
    if (udev_ == nullptr) return nodes;
    std::unique_ptr<udev_enumerate, UdevRelease> list(udev_enumerate_new(udev_));
    if (!list || udev_enumerate_add_match_subsystem(list.get(), "input") < 0 ||
        udev_enumerate_scan_devices(list.get()) < 0)
        return nodes;
    udev_list_entry* entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(list.get())) {
        std::unique_ptr<udev_device, UdevRelease> device(
            udev_device_new_from_syspath(udev_, udev_list_entry_get_name(entry)));
        // The device may have gone since the scan; it is then null and skipped.
        if (device && IsEventNode(device.get())) nodes.push_back(NodeOf(device.get()));
    }
    return nodes;
}

bool UdevInputDevices::NextChange(bool& added, InputNode& node) {
    // Skips events of no interest, so one call gives at most one change and false means none is
    // waiting.
    while (monitor_ != nullptr) {
        std::unique_ptr<udev_device, UdevRelease> device(udev_monitor_receive_device(monitor_));
        if (!device) return false;
        const char* action = udev_device_get_action(device.get());
        if (action == nullptr || !IsEventNode(device.get())) continue;
        if (std::strcmp(action, "remove") == 0) {
            added = false;
        } else if (std::strcmp(action, "add") == 0 || std::strcmp(action, "change") == 0) {
            // A "change" also counts as added, so a node can be reported as added more than once.
            added = true;
        } else {
            continue;
        }
        node = NodeOf(device.get());
        return true;
    }
    return false;
}

}  // namespace kelvaro::linux_backend
