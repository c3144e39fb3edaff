/*
 * Emulates game pads on Linux in a umockdev testbed, so that a program can find, query and read
 * them as input devices. Plug describes a device to the testbed and attaches a handler, which
 * answers queries from the pad's stored state; setters change that state and write the matching
 * events to the pseudo-terminals behind the device node. After a reader connects, the node is
 * pointed at a fresh terminal, so that readers do not take each other's events. RunUnderUmockdev
 * has to run before an EmulatedPads is made: without the preloaded library Ok() is false and Plug
 * returns -1.
 */
#include "umockdev/EmulatedPads.h"

#include <fcntl.h>
#include <linux/input.h>
#include <stdio.h>
#include <stdlib.h>
#include <termios.h>
#include <umockdev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace kelvaro::testing {
namespace {

constexpr int kButtons = 12;
constexpr int kFirstButton = BTN_SOUTH;
// Pad 0 becomes event20, with the device number 13:84 that Plug forms from 64 + 20.
constexpr int kFirstEventNumber = 20;

bool IsHat(uint16_t axis) { return axis >= ABS_HAT0X && axis <= ABS_HAT3Y; }

// The range is not checked here, so the array has to reach the bit. Code 305, for example, is bit
// 1 of byte 38, with the mask 0x02.
template <class Bits>
void SetBit(Bits& bits, int bit, bool on) {
    if (on) {
        bits[bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
    } else {
        bits[bit / 8] &= static_cast<uint8_t>(~(1u << (bit % 8)));
    }
}

// A fresh terminal in raw mode: its controller and the path of its device.
bool OpenRawTerminal(int& controller, std::string& device) {
    // O_NONBLOCK makes a write to a full terminal fail at once; a blocking one would stop Send
    // while the pad's lock is held.
    controller = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (controller < 0) return false;
    termios mode{};
    const char* name = nullptr;
    if (grantpt(controller) != 0 || unlockpt(controller) != 0 ||
        (name = ptsname(controller)) == nullptr || tcgetattr(controller, &mode) != 0) {
        close(controller);
        return false;
    }
    // Raw mode keeps the terminal from echoing or translating bytes. Events are binary, and a byte
    // such as 0x0D could otherwise arrive changed.
    cfmakeraw(&mode);
    if (tcsetattr(controller, TCSANOW, &mode) != 0) {
        close(controller);
        return false;
    }
    device = name;
    return true;
}

}  // namespace

// The handler's callbacks hold a plain pointer to this object, so it has to stay at one address.
// It lives behind a unique_ptr, and growth of the pad list moves just that pointer.
struct EmulatedPad {
    int number = 0;
    PadModel model;
    int32_t axisValues[ABS_CNT] = {};
    std::string sysPath;
    std::string node;
    UMockdevIoctlBase* handler = nullptr;
    std::string testbedRoot;
    std::string hardware;      // the sysfs path of its hardware, empty for none
    std::string deviceNumber;  // "13:M"
    mutable std::mutex lock;
    uint8_t keys[KEY_MAX / 8 + 1] = {};
    // Every terminal an opener may hold; those the testbed made are not ours.
    std::vector<int> controllers;
    std::vector<int> ownControllers;

    ~EmulatedPad() {
        for (int fd : ownControllers) close(fd);
        if (handler) g_object_unref(handler);
    }

    // Points the node at a terminal of its own for the next opener.
    void PrepareNextOpener() {
        // The caller holds the pad's lock, since `controllers` changes here. If a step fails, the
        // node still leads to the terminal it had.
        int controller = -1;
        std::string device;
        if (!OpenRawTerminal(controller, device)) return;
        // For the terminal /dev/pts/5 the map entry is named _dev_pts_5, and it links to the
        // device number, such as 13:84.
        std::string mapped = device;
        for (char& c : mapped)
            if (c == '/') c = '_';
        const std::string map = testbedRoot + "/dev/.ptymap/" + mapped;
        const std::string link = testbedRoot + node;
        const std::string fresh = link + ".next";
        unlink(map.c_str());
        unlink(fresh.c_str());
        // The map entry is made before the node leads to the terminal. The rename replaces the old
        // link in one step, so a program opening the node at that moment finds the old terminal or
        // the new one, not a missing file.
        if (symlink(deviceNumber.c_str(), map.c_str()) != 0 ||
            symlink(device.c_str(), fresh.c_str()) != 0 ||
            rename(fresh.c_str(), link.c_str()) != 0) {
            close(controller);
            return;
        }
        controllers.push_back(controller);
        ownControllers.push_back(controller);
    }

    // The caller holds the pad's lock, which guards `controllers`.
    void Send(uint16_t type, uint16_t code, int32_t value) {
        input_event event{};
        gettimeofday(&event.time, nullptr);
        event.type = type;
        event.code = code;
        event.value = value;
        for (int fd : controllers) {
            // An opener that closed its node, or never read, loses the event,
            // as with a real device.
            if (write(fd, &event, sizeof event) != static_cast<ssize_t>(sizeof event)) continue;
        }
    }
};

namespace {

gboolean HandleIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
    auto* pad = static_cast<EmulatedPad*>(data);
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    // Only evdev requests that read are served; one that writes, such as EVIOCGRAB, gets EINVAL.
    if (_IOC_TYPE(request) != 'E' || _IOC_DIR(request) != _IOC_READ) {
        umockdev_ioctl_client_complete(client, -1, EINVAL);
        return TRUE;
    }
    const unsigned nr = _IOC_NR(request);
    const size_t size = _IOC_SIZE(request);
    // The request number carries the size of the caller's buffer. Answers are cut to it, and what
    // they do not fill stays zero.
    std::vector<uint8_t> answer(size, 0);
    long result = 0;
    {
        std::lock_guard<std::mutex> hold(pad->lock);
        const PadModel& model = pad->model;
        if (nr == _IOC_NR(EVIOCGID)) {
            input_id id{model.bus, model.vendor, model.product, model.version};
            std::memcpy(answer.data(), &id, std::min(size, sizeof id));
        } else if (nr == _IOC_NR(EVIOCGNAME(0))) {
            // The count includes the ending null: a name of 3 characters returns 4, or 3 and no
            // null when the buffer holds just 3 bytes.
            result = static_cast<long>(std::min(size, model.name.size() + 1));
            std::memcpy(answer.data(), model.name.c_str(), static_cast<size_t>(result));
        } else if (nr == _IOC_NR(EVIOCGVERSION)) {
            const int version = EV_VERSION;
            std::memcpy(answer.data(), &version, std::min(size, sizeof version));
        } else if (nr == _IOC_NR(EVIOCGUNIQ(0)) && !model.serial.empty()) {
            result = static_cast<long>(std::min(size, model.serial.size() + 1));
            std::memcpy(answer.data(), model.serial.c_str(), static_cast<size_t>(result));
        } else if (nr == _IOC_NR(EVIOCGUNIQ(0)) || nr == _IOC_NR(EVIOCGPHYS(0))) {
            result = -ENOENT;  // what the kernel says of a device without one
        } else if (nr == _IOC_NR(EVIOCGPROP(0)) || nr == _IOC_NR(EVIOCGLED(0)) ||
                   nr == _IOC_NR(EVIOCGSW(0))) {
            result = static_cast<long>(size);  // none set
        } else if (nr == _IOC_NR(EVIOCGKEY(0))) {
            std::memcpy(answer.data(), pad->keys, std::min(size, sizeof pad->keys));
            result = static_cast<long>(std::min(size, sizeof pad->keys));
        } else if (nr >= _IOC_NR(EVIOCGBIT(0, 0)) && nr < _IOC_NR(EVIOCGBIT(EV_MAX + 1, 0))) {
            // The distance from the first EVIOCGBIT number is the event type. Type 0 asks which
            // types exist, EV_KEY and EV_ABS ask for their codes, and other types get an empty
            // set.
            const unsigned type = nr - _IOC_NR(EVIOCGBIT(0, 0));
            std::vector<uint8_t> bits(KEY_MAX / 8 + 1, 0);
            if (type == 0) {
                SetBit(bits, EV_SYN, true);
                SetBit(bits, EV_KEY, true);
                SetBit(bits, EV_ABS, true);
            } else if (type == EV_KEY) {
                for (uint16_t code : model.keys) SetBit(bits, code, true);
            } else if (type == EV_ABS) {
                for (uint16_t code : model.axes) SetBit(bits, code, true);
            }
            std::memcpy(answer.data(), bits.data(), std::min(size, bits.size()));
            result = static_cast<long>(std::min(size, bits.size()));
        } else if (nr >= _IOC_NR(EVIOCGABS(0)) && nr <= _IOC_NR(EVIOCGABS(ABS_MAX)) &&
                   std::count(model.axes.begin(), model.axes.end(), nr - _IOC_NR(EVIOCGABS(0))) >
                       0) {
            const uint16_t axis = static_cast<uint16_t>(nr - _IOC_NR(EVIOCGABS(0)));
            // The fields are value, minimum, maximum, fuzz, flat and resolution. A hat reports -1
            // to 1 instead of the model's range, with no fuzz or flat. An axis the model does not
            // list fails the condition above and gets EINVAL.
            input_absinfo info{pad->axisValues[axis], model.axisMin, model.axisMax, 16, 128, 1};
            if (IsHat(axis)) info = {pad->axisValues[axis], -1, 1, 0, 0, 0};
            std::memcpy(answer.data(), &info, std::min(size, sizeof info));
        } else {
            result = -EINVAL;
        }
    }
    if (result < 0) {
        umockdev_ioctl_client_complete(client, -1, static_cast<int>(-result));
        return TRUE;
    }
    GError* error = nullptr;
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(arg, 0, size, &error);
    if (buffer == nullptr) {
        g_clear_error(&error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return TRUE;
    }
    std::memcpy(buffer->data, answer.data(), size);
    umockdev_ioctl_client_complete(client, result, 0);
    return TRUE;
}

// The reader that just connected keeps the terminal it opened; the node is changed for the one
// after it.
void OpenerConnected(UMockdevIoctlBase*, UMockdevIoctlClient*, gpointer data) {
    auto* pad = static_cast<EmulatedPad*>(data);
    std::lock_guard<std::mutex> hold(pad->lock);
    pad->PrepareNextOpener();
}

}  // namespace

namespace {
constexpr const char* kPreload = "libumockdev-preload.so.0";

bool Preloaded() {
    const char* preload = getenv("LD_PRELOAD");
    return preload && std::strstr(preload, kPreload);
}
}  // namespace

// Returns at once when the library is already loaded, which keeps the program from restarting
// itself forever, and otherwise only when execv fails. What the program did before this call is
// done again in the new run, so the call belongs early in main.
void RunUnderUmockdev(char** argv) {
    if (Preloaded()) return;
    std::string preload = kPreload;
    if (const char* old = getenv("LD_PRELOAD"); old && *old) preload += std::string(":") + old;
    setenv("LD_PRELOAD", preload.c_str(), 1);
    // A sanitized program refuses a library loaded before its runtime.
    std::string asan = "verify_asan_link_order=0";
    if (const char* old = getenv("ASAN_OPTIONS"); old && *old) asan = std::string(old) + ":" + asan;
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    execv("/proc/self/exe", argv);
    std::perror("re-running under umockdev");
}

// A pad's number is its index in `pads`. Unplugged pads stay in the list, so the numbers handed
// out remain valid.
struct EmulatedPads::Impl {
    UMockdevTestbed* testbed = nullptr;
    std::string root;
    std::vector<std::unique_ptr<EmulatedPad>> pads;
};

EmulatedPads::EmulatedPads() : impl_(std::make_unique<Impl>()) {
    if (!Preloaded()) return;
    impl_->testbed = umockdev_testbed_new();
    gchar* root = umockdev_testbed_get_root_dir(impl_->testbed);
    impl_->root = root;
    g_free(root);
}

EmulatedPads::~EmulatedPads() {
    // The testbed first: it stops serving the nodes before their pads go.
    if (impl_->testbed) g_object_unref(impl_->testbed);
    impl_->pads.clear();
}

bool EmulatedPads::Ok() const { return impl_->testbed != nullptr; }

int EmulatedPads::Plug(const std::string& name) {
    PadModel model;
    model.name = name;
    model.vendor = 0x1209;
    model.product = static_cast<uint16_t>(0x7000 + impl_->pads.size());
    model.version = 1;
    for (int b = 0; b < kButtons; ++b)
        model.keys.push_back(static_cast<uint16_t>(kFirstButton + b));
    model.axes = {ABS_X, ABS_Y};
    return Plug(model);
}

int EmulatedPads::Plug(const PadModel& model) {
    if (!Ok()) return -1;
    auto pad = std::make_unique<EmulatedPad>();
    pad->number = static_cast<int>(impl_->pads.size());
    pad->model = model;
    const int event = kFirstEventNumber + pad->number;
    // With a driver, the input device sits below the hardware's device (here
    // a HID device), which names its driver as the kernel does.
    std::string hardware;
    // A touchpad has to name a pad plugged earlier. It takes over that pad's hardware path, so
    // with a driver both input devices sit below the same HID device.
    const bool touchpad = model.touchpadOf >= 0 && model.touchpadOf < pad->number;
    if (touchpad) {
        hardware = impl_->pads[model.touchpadOf]->hardware;
    } else if (!model.driver.empty()) {
        char id[32];
        // Bus 3, vendor 0x1209 and product 0x7000 as pad 0 give 0003:1209:7000.0001. The last part
        // differs by pad, so two pads of one model get separate paths.
        std::snprintf(id, sizeof id, "%04X:%04X:%04X.%04X", model.bus, model.vendor, model.product,
                      pad->number + 1);
        hardware = "/devices/virtual/hid/" + std::string(id);
    }
    const std::string input = (hardware.empty() ? "/devices/virtual" : hardware) + "/input/input" +
                              std::to_string(100 + pad->number);
    pad->sysPath = "/sys" + input + "/event" + std::to_string(event);
    pad->node = "/dev/input/event" + std::to_string(event);
    pad->testbedRoot = impl_->root;
    pad->deviceNumber = "13:" + std::to_string(64 + event);
    pad->handler = umockdev_ioctl_base_new();
    g_signal_connect(pad->handler, "handle-ioctl", G_CALLBACK(HandleIoctl), pad.get());
    g_signal_connect(pad->handler, "client-connected", G_CALLBACK(OpenerConnected), pad.get());
    GError* error = nullptr;
    // Before the device: a reader may open it as soon as it is added.
    if (!umockdev_testbed_attach_ioctl(impl_->testbed, pad->node.c_str(), pad->handler, &error)) {
        g_clear_error(&error);
        return -1;
    }
    // The description goes from child to parent: the event node, its input device, then the
    // hardware if there is one. A blank line separates the devices.
    std::string description = "P: " + input + "/event" + std::to_string(event) +
                              "\nN: input/event" + std::to_string(event) +
                              "\nE: DEVNAME=" + pad->node +
                              "\nE: SUBSYSTEM=input\nE: ID_INPUT=1\nE: " +
                              (touchpad ? "ID_INPUT_TOUCHPAD" : "ID_INPUT_JOYSTICK") +
                              "=1\nE: MAJOR=13\nE: MINOR=" + std::to_string(64 + event) +
                              "\nA: dev=" + pad->deviceNumber + "\n\nP: " + input +
                              "\nE: SUBSYSTEM=input\nA: name=" + model.name + "\n";
    pad->hardware = hardware;
    // A touchpad's hardware was already described when its pad was plugged, so it is not added a
    // second time.
    if (!hardware.empty() && !touchpad)
        description += "\nP: " + hardware + "\nE: SUBSYSTEM=hid\nE: DRIVER=" + model.driver +
                       "\nL: driver=../../../bus/hid/drivers/" + model.driver + "\n";
    if (!umockdev_testbed_add_from_string(impl_->testbed, description.c_str(), &error)) {
        g_clear_error(&error);
        return -1;
    }
    const int controller = umockdev_testbed_get_dev_fd(impl_->testbed, pad->node.c_str());
    if (controller >= 0) {
        const int flags = fcntl(controller, F_GETFL);
        // The testbed's own terminal has to be non-blocking like the others; if that cannot be
        // set, no events are sent to it. A reader may already have connected by now, hence the
        // lock.
        if (flags >= 0 && fcntl(controller, F_SETFL, flags | O_NONBLOCK) == 0) {
            std::lock_guard<std::mutex> hold(pad->lock);
            pad->controllers.push_back(controller);
        }
    }
    impl_->pads.push_back(std::move(pad));
    return impl_->pads.back()->number;
}

void EmulatedPads::Unplug(int pad) {
    if (pad < 0 || pad >= static_cast<int>(impl_->pads.size())) return;
    const std::string sysPath = impl_->pads[pad]->sysPath;
    // The event is sent while the device is still in the testbed. The pad itself stays in the
    // list.
    umockdev_testbed_uevent(impl_->testbed, sysPath.c_str(), "remove");
    umockdev_testbed_remove_device(impl_->testbed, sysPath.c_str());
}

void EmulatedPads::SetButton(int pad, int button, bool down) {
    if (button < 0 || button >= kButtons) return;
    SetKey(pad, static_cast<uint16_t>(kFirstButton + button), down);
}

void EmulatedPads::SetKey(int pad, uint16_t code, bool down) {
    if (pad < 0 || pad >= static_cast<int>(impl_->pads.size()) || code > KEY_MAX) return;
    EmulatedPad& p = *impl_->pads[pad];
    std::lock_guard<std::mutex> hold(p.lock);
    // State and events change under one lock, so a query in HandleIoctl cannot fall between them.
    // SYN_REPORT marks the end of a group of events, which tells readers that the change is
    // complete.
    SetBit(p.keys, code, down);
    p.Send(EV_KEY, code, down ? 1 : 0);
    p.Send(EV_SYN, SYN_REPORT, 0);
}

void EmulatedPads::SetAxis(int pad, uint16_t code, int32_t value) {
    if (pad < 0 || pad >= static_cast<int>(impl_->pads.size()) || code > ABS_MAX) return;
    EmulatedPad& p = *impl_->pads[pad];
    std::lock_guard<std::mutex> hold(p.lock);
    p.axisValues[code] = value;
    p.Send(EV_ABS, code, value);
    p.Send(EV_SYN, SYN_REPORT, 0);
}

void EmulatedPads::DropKeyChange(int pad, uint16_t code, bool down) {
    if (pad < 0 || pad >= static_cast<int>(impl_->pads.size()) || code > KEY_MAX) return;
    EmulatedPad& p = *impl_->pads[pad];
    std::lock_guard<std::mutex> hold(p.lock);
    // The state changes but the key event is withheld: a reader gets SYN_DROPPED and has to ask
    // with EVIOCGKEY to learn the new state.
    SetBit(p.keys, code, down);
    p.Send(EV_SYN, SYN_DROPPED, 0);
}

std::string EmulatedPads::DeviceFile(int pad) const {
    // An unknown number gives an empty path; an unplugged pad still gives the node it had.
    if (pad < 0 || pad >= static_cast<int>(impl_->pads.size())) return {};
    return impl_->pads[pad]->node;
}

}  // namespace kelvaro::testing
