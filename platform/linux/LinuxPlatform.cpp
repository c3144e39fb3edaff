/*
 * Forwards each call of the platform interface to the backend object that does the work: pads,
 * keys, windows or files. The file calls that can fail for a reason worth telling also pass
 * through NoteFailure, which keeps errno until FileFailureReason turns it into text.
 */
#include "platform/linux/LinuxPlatform.h"

#include <cerrno>
#include <cstring>

#include "platform/linux/ScanCodes.h"
#include "text/Cp932.h"

namespace kelvaro {

// Members are built in the order the class declares them. wakeUps_ must stay declared after the
// four objects it is given, because its constructor already calls them.
LinuxPlatform::LinuxPlatform(const char* displayName)
    : display_(displayName),
      keys_(display_),
      windows_(display_),
      wakeUps_(pads_, display_, keys_, windows_) {}

std::optional<PadReading> LinuxPlatform::ReadPad(int pad) { return pads_.Read(pad); }

uint32_t LinuxPlatform::PadConnectionCount() const { return pads_.ConnectionCount(); }

uint16_t LinuxPlatform::ScanCodeOf(uint16_t virtualKey) {
    return linux_backend::ScanCodeOfVirtualKey(virtualKey);
}

void LinuxPlatform::SendKeyEvents(const KeyEvent* events, int count) { keys_.Send(events, count); }

bool LinuxPlatform::KeyDown(int virtualKey) { return keys_.Down(virtualKey); }

uint64_t LinuxPlatform::KeyStateVersion() { return keys_.StateVersion(); }

bool LinuxPlatform::LeftModifierDownOrPressed(int virtualKey) { return keys_.DownNow(virtualKey); }

size_t LinuxPlatform::ForegroundWindowTitle(char* buffer, size_t size) {
    return windows_.ForegroundTitle(buffer, size);
}

std::vector<std::string> LinuxPlatform::ListFiles(std::string_view extension) {
    return files_.ListFiles(extension);
}

bool LinuxPlatform::ReadFile(const std::string& name, size_t maxBytes, std::string& contents) {
    // Cleared so that a failure which sets no errno is not given the number of some earlier error.
    errno = 0;
    return NoteFailure(files_.ReadFile(name, maxBytes, contents));
}

bool LinuxPlatform::WriteFile(const std::string& name, const std::string& contents) {
    errno = 0;
    return NoteFailure(files_.WriteFile(name, contents));
}

bool LinuxPlatform::CopyFile(const std::string& from, const std::string& to) {
    errno = 0;
    return NoteFailure(files_.CopyFile(from, to));
}

bool LinuxPlatform::DeleteFile(const std::string& name) {
    errno = 0;
    return NoteFailure(files_.DeleteFile(name));
}

// Must run right after the file call, before anything else can change errno. A success leaves the
// saved error alone, so the reason stays that of the last failure.
bool LinuxPlatform::NoteFailure(bool done) {
    if (!done) fileError_ = errno;
    return done;
}

std::string LinuxPlatform::FileFailureReason() {
    if (fileError_ == 0) return {};
    // strerror speaks the user's language, in the locale's encoding (UTF-8).
    std::string reason;
    // Text that does not convert to CP932 is replaced by the number: a saved 13 gives "errno 13".
    if (!Utf8ToCp932(std::strerror(fileError_), reason))
        reason = "errno " + std::to_string(fileError_);
    return reason;
}

bool LinuxPlatform::FileExists(const std::string& name) { return files_.FileExists(name); }

}  // namespace kelvaro
