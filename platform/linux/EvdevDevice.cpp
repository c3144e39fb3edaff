/*
 * Asks the kernel which keys a device file has, and udev which driver stands behind it. Both
 * functions start from the file's path and keep nothing open between calls.
 */
#include "platform/linux/EvdevDevice.h"

#include <fcntl.h>
#include <libudev.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>

namespace kelvaro::linux_backend {
namespace {

constexpr size_t kKeyBytes = KEY_MAX / 8 + 1;

// Code 304, for example, is bit 0 of byte 38.
bool Has(const uint8_t (&bits)[kKeyBytes], int code) { return (bits[code / 8] >> (code % 8)) & 1u; }

struct UdevRelease {
    void operator()(udev* context) const { udev_unref(context); }
    void operator()(udev_device* device) const { udev_device_unref(device); }
};

}  // namespace

int KeysInSdlOrder(const std::string& deviceFile, std::span<uint16_t> out) {
    const int fd = open(deviceFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    uint8_t bits[kKeyBytes] = {};
    const int got = ioctl(fd, EVIOCGBIT(EV_KEY, sizeof bits), bits);
    close(fd);
    if (got < 0) return -1;
    int count = 0;
    auto take = [&](int code) {
        if (!Has(bits, code)) return;
        // Codes beyond the end of out are still counted, so a result above out.size() tells the
        // caller that the list was cut short.
        if (static_cast<size_t>(count) < out.size()) out[count] = static_cast<uint16_t>(code);
        ++count;
    };
    for (int code = BTN_JOYSTICK; code < KEY_MAX; ++code) take(code);
    for (int code = 0; code < BTN_JOYSTICK; ++code) take(code);
    return count;
}

std::string DriverOf(const std::string& deviceFile) {
    // "/dev/input/eventN" is the input device "eventN".
    const size_t slash = deviceFile.rfind('/');
    const std::string name = deviceFile.substr(slash == std::string::npos ? 0 : slash + 1);
    std::unique_ptr<udev, UdevRelease> context(udev_new());
    if (!context || name.empty()) return {};
    // When udev does not know the name the device is null, the loop below never runs and the
    // result is empty.
    std::unique_ptr<udev_device, UdevRelease> device(
        udev_device_new_from_subsystem_sysname(context.get(), "input", name.c_str()));
    // The event node and its input device have no driver; the first parent
    // with one is the hardware's (a USB interface, a HID device, ...).
    for (udev_device* at = device.get(); at != nullptr; at = udev_device_get_parent(at)) {
        // The text belongs to the udev device, so it is copied into the returned string before
        // device is released. Parents belong to their child and need no release of their own.
        if (const char* driver = udev_device_get_driver(at)) return driver;
    }
    return {};
}

}  // namespace kelvaro::linux_backend
