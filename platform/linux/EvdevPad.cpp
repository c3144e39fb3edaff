#include "platform/linux/EvdevPad.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kelvaro::linux_backend {
namespace {

// A bound on the reads of one wake-up, for a file that never runs dry; what
// is left wakes the loop again.
constexpr int kMaxReadsPerDrain = 16;

bool IsHat(int code) { return code >= ABS_HAT0X && code <= ABS_HAT3Y; }

}  // namespace

uint32_t AxisReading(int32_t value, int32_t min, int32_t max) {
    // The whole range onto 0..0xFFFF, rounded, as SDL showed it (on its
    // -32768..32767, moved up by 32768); an axis without a range rests.
    if (max <= min) return kAxisCentre;
    // In whole numbers, halves rounded up: each report's axes go through here.
    const int64_t range = int64_t{max} - min;
    const int64_t from = std::clamp<int64_t>(int64_t{value} - min, 0, range);
    return static_cast<uint32_t>((from * 2 * kAxisMax + range) / (2 * range));
}

std::unique_ptr<EvdevPad> EvdevPad::Open(const std::string& node, std::string_view driver,
                                         Kind kind) {
    const int fd = open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return nullptr;
    libevdev* device = nullptr;
    if (libevdev_new_from_fd(fd, &device) < 0) {
        close(fd);
        return nullptr;
    }
    std::unique_ptr<EvdevPad> pad(new EvdevPad(fd, device, node));
    pad->Describe(driver, kind);
    return pad;
}

EvdevPad::EvdevPad(int fd, libevdev* device, std::string node)
    : fd_(fd), device_(device), node_(std::move(node)) {}

EvdevPad::~EvdevPad() {
    libevdev_free(device_);
    close(fd_);
}

void EvdevPad::Describe(std::string_view driver, Kind kind) {
    DescribeInputs(driver, kind);
    keyPlace_.fill(kNotRead);
    for (int k = 0; k < keyCount_; ++k) keyPlace_[keys_[k]] = static_cast<uint8_t>(k);
    LoadState();
    reading_ = ReadState();
}

void EvdevPad::DescribeInputs(std::string_view driver, Kind kind) {
    if (kind == Kind::Touchpad) {
        // Only its click is an input: the button Windows shows for it.
        if (libevdev_has_event_code(device_, EV_KEY, BTN_LEFT)) {
            keys_[0] = BTN_LEFT;
            meanings_[0] = {KeyMeaning::Button, kTouchpadClickButton};
            keyCount_ = 1;
        }
        return;
    }
    // Keys numbered from BTN_JOYSTICK up, then the codes below it, as SDL
    // numbered them: the raw order Windows also gives generic pads.
    auto take = [&](int code) {
        if (keyCount_ < kReadKeys && libevdev_has_event_code(device_, EV_KEY, code))
            keys_[keyCount_++] = static_cast<uint16_t>(code);
    };
    for (int code = BTN_JOYSTICK; code < KEY_MAX; ++code) take(code);
    for (int code = 0; code < BTN_JOYSTICK; ++code) take(code);
    family_ = FamilyOf(driver, static_cast<uint16_t>(libevdev_get_id_vendor(device_)),
                       static_cast<uint16_t>(libevdev_get_id_version(device_)));
    MeaningsOf(family_, {keys_.data(), static_cast<size_t>(keyCount_)}, meanings_);

    for (int code = 0; code < ABS_MAX; ++code) {
        if (!libevdev_has_event_code(device_, EV_ABS, code)) continue;
        if (IsHat(code)) {
            // The first hat: its two axes, or the one it has.
            if (hatX_.code < 0 && hatY_.code < 0) {
                const int pair = code - (code - ABS_HAT0X) % 2;
                if (libevdev_has_event_code(device_, EV_ABS, pair)) hatX_.code = pair;
                if (libevdev_has_event_code(device_, EV_ABS, pair + 1)) hatY_.code = pair + 1;
            }
            continue;
        }
        Axis& axis = x_.code < 0 ? x_ : y_;
        if (axis.code >= 0) continue;
        axis = {code, libevdev_get_abs_minimum(device_, code),
                libevdev_get_abs_maximum(device_, code)};
    }
}

std::string EvdevPad::Serial() const {
    const char* serial = libevdev_get_uniq(device_);
    return serial != nullptr ? serial : "";
}

std::string EvdevPad::Model() const {
    char ids[40];
    std::snprintf(ids, sizeof ids, "%04x:%04x:%04x:%04x ", libevdev_get_id_bustype(device_),
                  libevdev_get_id_vendor(device_), libevdev_get_id_product(device_),
                  libevdev_get_id_version(device_));
    const char* name = libevdev_get_name(device_);
    return ids + std::string(name != nullptr ? name : "");
}

EvdevPad::Drained EvdevPad::Drain() {
    // The file is read here rather than through libevdev_next_event, which
    // reads once more to hear "empty" after every report: a read that does
    // not fill the buffer took everything there was, and what comes later
    // wakes the loop again. libevdev makes good what the kernel dropped.
    alignas(input_event) unsigned char buffer[kEventsPerRead * sizeof(input_event)];
    bool took = false;
    bool dropped = false;
    for (int reads = 0; reads < kMaxReadsPerDrain; ++reads) {
        // The kernel gives whole events; a file that may not (a terminal
        // standing in for a device) keeps a split event's head for later.
        if (splitBytes_ > 0) std::memcpy(buffer, split_.data(), splitBytes_);
        const size_t room = sizeof buffer - splitBytes_;
        const ssize_t got = read(fd_, buffer + splitBytes_, room);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (got <= 0) return Drained::Ended;  // the device went (ENODEV) or fails
        took = true;
        const size_t bytes = splitBytes_ + static_cast<size_t>(got);
        const size_t count = bytes / sizeof(input_event);
        splitBytes_ = bytes % sizeof(input_event);
        if (splitBytes_ > 0)
            std::memcpy(split_.data(), buffer + count * sizeof(input_event), splitBytes_);
        for (size_t i = 0; i < count; ++i) {
            input_event event;
            std::memcpy(&event, buffer + i * sizeof(input_event), sizeof event);
            if (event.type == EV_SYN && event.code == SYN_DROPPED) dropped = true;
            Take(event);
        }
        if (static_cast<size_t>(got) < room) break;
    }
    if (dropped) {
        Resynchronise();
        LoadState();
    }
    if (!took) return Drained::Nothing;
    const PadReading now = ReadState();
    if (now == reading_) return Drained::Nothing;
    reading_ = now;
    return Drained::Changed;
}

void EvdevPad::Resynchronise() {
    // libevdev asks the device for its whole state and hands over the
    // changes from the state it last had as events, which are dropped here
    // with what the file still held, the state now being newer.
    input_event event;
    int status = libevdev_next_event(device_, LIBEVDEV_READ_FLAG_FORCE_SYNC, &event);
    while (status == LIBEVDEV_READ_STATUS_SYNC)
        status = libevdev_next_event(device_, LIBEVDEV_READ_FLAG_SYNC, &event);
}

void EvdevPad::LoadState() {
    keysDown_ = 0;
    for (int k = 0; k < keyCount_; ++k)
        if (libevdev_get_event_value(device_, EV_KEY, keys_[k]) != 0) keysDown_ |= uint64_t{1} << k;
    for (Axis* axis : {&x_, &y_, &hatX_, &hatY_})
        if (axis->code >= 0) axis->value = libevdev_get_event_value(device_, EV_ABS, axis->code);
}

void EvdevPad::Take(const input_event& event) {
    if (event.type == EV_KEY) {
        if (event.code >= KEY_CNT || keyPlace_[event.code] == kNotRead) return;
        const uint64_t key = uint64_t{1} << keyPlace_[event.code];
        keysDown_ = event.value != 0 ? keysDown_ | key : keysDown_ & ~key;
    } else if (event.type == EV_ABS) {
        for (Axis* axis : {&x_, &y_, &hatX_, &hatY_})
            if (axis->code == event.code) axis->value = event.value;
    }
}

PadReading EvdevPad::ReadState() const {
    PadReading out;
    if (x_.code >= 0) out.x = AxisReading(x_.value, x_.min, x_.max);
    if (y_.code >= 0) out.y = AxisReading(y_.value, y_.min, y_.max);
    // Most pads report their d-pad as a hat: a pressed direction moves the
    // stick position to that end, so the d-pad gives the four directions too.
    if (hatX_.value < 0) out.x = kAxisMin;
    if (hatX_.value > 0) out.x = kAxisMax;
    if (hatY_.value < 0) out.y = kAxisMin;
    if (hatY_.value > 0) out.y = kAxisMax;
    for (uint64_t down = keysDown_; down != 0; down &= down - 1) {
        const KeyMeaning meaning = meanings_[std::countr_zero(down)];
        switch (meaning.kind) {
            case KeyMeaning::Button:
                if (meaning.button < kPadButtonCount) out.buttons |= 1u << meaning.button;
                break;
            case KeyMeaning::Left:
                out.x = kAxisMin;
                break;
            case KeyMeaning::Right:
                out.x = kAxisMax;
                break;
            case KeyMeaning::Up:
                out.y = kAxisMin;
                break;
            case KeyMeaning::Down:
                out.y = kAxisMax;
                break;
            case KeyMeaning::Nothing:
                break;
        }
    }
    return out;
}

}  // namespace kelvaro::linux_backend
