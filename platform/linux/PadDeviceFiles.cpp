#include "platform/linux/PadDeviceFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/linux/SdlPads.h"

namespace kelvaro::linux_backend {
namespace {

static_assert(SdlPads::kSlotCount == 16);

// A multiple of an evdev record (24 bytes) and larger than a hidraw report.
constexpr size_t kReadChunk = 24 * 170;
// A bound on one drain, for a file that never runs dry; what is left wakes
// the loop again.
constexpr int kMaxChunks = 16;

enum class Drained { Empty, Ended };

Drained ReadAll(int fd) {
    char buffer[kReadChunk];
    for (int chunks = 0; chunks < kMaxChunks;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            ++chunks;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Drained::Empty;
        // End of file, or the device went (ENODEV) or fails.
        return Drained::Ended;
    }
    return Drained::Empty;
}

}  // namespace

PadDeviceFiles::~PadDeviceFiles() {
    for (File& file : files_) Close(file);
}

bool PadDeviceFiles::Follow(const SdlPads& pads) {
    bool changed = false;
    bool opened = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        File& file = files_[slot];
        const int32_t pad = pads.PadIn(slot);
        if (pad == file.pad) continue;
        Close(file);
        file.pad = pad;
        changed = true;
        const std::string& path = pads.DeviceFile(slot);
        if (pad < 0 || path.empty()) continue;
        file.fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (file.fd >= 0) opened = true;
    }
    if (changed) Recount();
    return opened;
}

void PadDeviceFiles::Drain() {
    bool changed = false;
    for (File& file : files_) {
        if (file.fd < 0 || ReadAll(file.fd) == Drained::Empty) continue;
        Close(file);
        changed = true;
    }
    if (changed) Recount();
}

void PadDeviceFiles::Close(File& file) {
    if (file.fd >= 0) close(file.fd);
    file.fd = -1;
}

void PadDeviceFiles::Recount() {
    openCount_ = 0;
    unwatched_ = 0;
    for (const File& file : files_) {
        if (file.fd >= 0) {
            open_[openCount_++] = file.fd;
        } else if (file.pad >= 0) {
            ++unwatched_;
        }
    }
    ++version_;
}

}  // namespace kelvaro::linux_backend
