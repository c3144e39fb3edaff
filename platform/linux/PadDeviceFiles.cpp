#include "platform/linux/PadDeviceFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/linux/SdlPads.h"

namespace kelvaro::linux_backend {
namespace {

// A multiple of an evdev record (24 bytes) and larger than a hidraw report.
constexpr size_t kReadChunk = 24 * 170;
// A bound on one drain, for a file that never runs dry; what is left wakes
// the loop again.
constexpr int kMaxChunks = 16;

enum class Drained { Nothing, Read, Ended };

Drained ReadAll(int fd) {
    char buffer[kReadChunk];
    bool took = false;
    for (int chunks = 0; chunks < kMaxChunks;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // A read that does not fill the buffer took all there was: what comes
        // later wakes the loop again, so no read is spent to hear "empty".
        if (got > 0 && static_cast<size_t>(got) < sizeof buffer) return Drained::Read;
        if (got > 0) {
            ++chunks;
            took = true;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return took ? Drained::Read : Drained::Nothing;
        // End of file, or the device went (ENODEV) or fails.
        return Drained::Ended;
    }
    return Drained::Read;
}

}  // namespace

PadDeviceFiles::~PadDeviceFiles() {
    for (File& file : files_) Close(file);
}

bool PadDeviceFiles::Follow(const SdlPads& pads) {
    bool changed = false;
    bool opened = false;
    for (int slot = 0; slot < kPadCount; ++slot) {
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

bool PadDeviceFiles::Drain(int fd) {
    for (File& file : files_) {
        if (file.fd != fd) continue;
        switch (ReadAll(file.fd)) {
            case Drained::Nothing:
                return false;
            case Drained::Read:
                return true;
            case Drained::Ended:
                Close(file);
                Recount();
                return true;
        }
    }
    return false;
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
