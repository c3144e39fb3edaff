#include "platform/linux/PosixFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/TemporaryFileName.h"
#include "text/Cp932.h"

namespace kelvaro::linux_backend {
namespace {

bool DiskName(const std::string& cp932, std::string& utf8) {
    if (cp932.empty() || !Cp932ToUtf8(cp932, utf8)) return false;
    if (utf8 == "." || utf8 == "..") return false;
    return utf8.find('/') == std::string::npos && utf8.find('\0') == std::string::npos;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    // Closes now, reporting what close says (a late write error shows here).
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

private:
    int fd_;
};

// A regular file opened for reading; -1 for anything else, so a FIFO or a
// device under a game file's name cannot block or flood the program.
int OpenRegularFile(const std::string& utf8) {
    int fd = open(utf8.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Reads up to `size` bytes; -1 on a read error.
ssize_t ReadSome(int fd, char* buffer, size_t size) {
    ssize_t n;
    do {
        n = read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

// Where a save really goes: the name itself, or for a symbolic link the file
// it leads to, so the link stays a link. `folder` is the folder the temporary
// file must share with it for the rename to be atomic. False when the link
// leads nowhere.
bool ResolveTarget(const std::string& utf8, std::string& target, std::string& folder) {
    struct stat st;
    if (lstat(utf8.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        target = utf8;
        folder = ".";
        return true;
    }
    char* resolved = realpath(utf8.c_str(), nullptr);
    if (resolved == nullptr) return false;
    target = resolved;
    free(resolved);
    folder = target.substr(0, target.rfind('/'));
    if (folder.empty()) folder = "/";
    return true;
}

// Writes a new file through `fill` into a temporary file beside the target
// and renames it over the target once it is safely on disk. A plain write's
// promises hold: a file the user may not write is refused, and the replaced
// file's permission bits are kept.
template <typename Fill>
bool ReplaceAtomically(const std::string& utf8, Fill fill) {
    std::string target, folder;
    if (!ResolveTarget(utf8, target, folder)) return false;
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (!S_ISREG(old.st_mode)) return false;
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
    } else if (errno != ENOENT) {
        return false;
    }

    // A name left by a crashed run with the same process id is skipped.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int tempFd = -1;
    for (int attempt = 0; attempt < 100 && tempFd < 0; ++attempt) {
        temp = folder + "/" +
               TemporaryFileName(static_cast<unsigned long>(getpid()), counter.fetch_add(1));
        tempFd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (tempFd < 0 && errno != EEXIST) return false;
    }
    Fd fd(tempFd);
    if (fd.Get() < 0) return false;
    bool ok = (!replacing || fchmod(fd.Get(), old.st_mode & 0777) == 0) && fill(fd.Get()) &&
              fsync(fd.Get()) == 0;
    ok = fd.Close() && ok;
    if (!ok || rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    Fd folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Get() >= 0) fsync(folderFd.Get());
    return true;
}

}  // namespace

std::vector<std::string> PosixFiles::ListFiles(std::string_view extension) const {
    std::vector<std::string> names;
    std::string diskExtension;
    if (!Cp932ToUtf8(extension, diskExtension)) return names;
    DIR* dir = opendir(".");
    if (!dir) return names;
    std::string cp932, back;
    while (dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!name.ends_with(diskExtension)) continue;
        struct stat st;
        if (stat(entry->d_name, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // Some characters reach CP932 only as another one's bytes ("〜" as
        // "～", "¥" as "\"); such a name would open a different file.
        if (Utf8ToCp932(name, cp932) && Cp932ToUtf8(cp932, back) && back == name)
            names.push_back(cp932);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());  // char_traits<char> compares as unsigned bytes
    return names;
}

bool PosixFiles::ReadFile(const std::string& name, size_t maxBytes, std::string& contents) const {
    std::string utf8;
    if (!DiskName(name, utf8)) return false;
    Fd fd(OpenRegularFile(utf8));
    if (fd.Get() < 0) return false;
    contents.clear();
    // One allocation for the whole file, which may be megabytes.
    struct stat st;
    if (fstat(fd.Get(), &st) == 0 && st.st_size > 0)
        contents.reserve(std::min(static_cast<size_t>(st.st_size), maxBytes));
    char buffer[8192];
    while (contents.size() < maxBytes) {
        ssize_t n = ReadSome(fd.Get(), buffer, std::min(sizeof buffer, maxBytes - contents.size()));
        if (n < 0) return false;
        if (n == 0) break;
        contents.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

bool PosixFiles::WriteFile(const std::string& name, const std::string& contents) const {
    std::string utf8;
    if (!DiskName(name, utf8)) return false;
    return ReplaceAtomically(
        utf8, [&](int fd) { return WriteAll(fd, contents.data(), contents.size()); });
}

bool PosixFiles::CopyFile(const std::string& from, const std::string& to) const {
    std::string fromUtf8, toUtf8;
    if (!DiskName(from, fromUtf8) || !DiskName(to, toUtf8)) return false;
    Fd source(OpenRegularFile(fromUtf8));
    if (source.Get() < 0) return false;
    return ReplaceAtomically(toUtf8, [&](int fd) {
        char buffer[8192];
        for (;;) {
            ssize_t n = ReadSome(source.Get(), buffer, sizeof buffer);
            if (n < 0) return false;
            if (n == 0) return true;
            if (!WriteAll(fd, buffer, static_cast<size_t>(n))) return false;
        }
    });
}

bool PosixFiles::DeleteFile(const std::string& name) const {
    std::string utf8;
    return DiskName(name, utf8) && unlink(utf8.c_str()) == 0;
}

void PosixFiles::RemoveStaleTemporaryFiles() const {
    DIR* dir = opendir(".");
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        struct stat st;
        if (!IsTemporaryFileName(entry->d_name) || lstat(entry->d_name, &st) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        // One that cannot be removed stays: hidden, never listed, harmless.
        unlink(entry->d_name);
    }
    closedir(dir);
}

bool PosixFiles::FileExists(const std::string& name) const {
    std::string utf8;
    struct stat st;
    return DiskName(name, utf8) && stat(utf8.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace kelvaro::linux_backend
