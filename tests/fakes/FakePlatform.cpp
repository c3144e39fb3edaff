/*
 * Answers platform calls from plain members that a test sets, and keeps what the code under test
 * did so that the test can read it back. SetInput and SetButton change a pad's stored reading,
 * which ReadPad hands out only while that pad is marked connected. The file calls work on real
 * files by relative name, with switches that make them fail on request. TempDir moves the whole
 * process into a new folder, so it must exist before such a file is touched and outlive its last
 * use.
 */
#include "fakes/FakePlatform.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace kelvaro::testing {

FakePlatform::FakePlatform() = default;

void FakePlatform::SetButton(int id, int button, bool down) {
    if (down)
        pads[id].buttons |= 1u << button;
    else
        pads[id].buttons &= ~(1u << button);
}

// Letting go of a direction centres its axis whatever was set before: with left on, then right on,
// then left off, x ends at the centre and not at kAxisMax.
void FakePlatform::SetInput(int id, int input, bool on) {
    PadReading& reading = pads[id];
    switch (input) {
        case 0:
            reading.x = on ? kAxisMin : kAxisCentre;
            break;
        case 1:
            reading.y = on ? kAxisMin : kAxisCentre;
            break;
        case 2:
            reading.x = on ? kAxisMax : kAxisCentre;
            break;
        case 3:
            reading.y = on ? kAxisMax : kAxisCentre;
            break;
        default:
            // Button inputs start at 4, so input 4 is bit 0 and input 15 is bit 11.
            SetButton(id, input - 4, on);
    }
}

std::vector<KeyEvent> FakePlatform::AllEvents() const {
    std::vector<KeyEvent> all;
    for (const auto& b : batches) all.insert(all.end(), b.begin(), b.end());
    return all;
}

std::optional<PadReading> FakePlatform::ReadPad(int pad) {
    // Counted before the checks, so reads that give nothing count too.
    ++padReads;
    if (pad < 0 || pad >= kPadCount || !padConnected[pad]) return std::nullopt;
    return pads[pad];
}

uint16_t FakePlatform::ScanCodeOf(uint16_t virtualKey) { return FakeScanCode(virtualKey); }

void FakePlatform::SendKeyEvents(const KeyEvent* events, int count) {
    // Copies the events, as the caller's array may be gone when the test looks; a call with count
    // 0 still adds an empty batch.
    batches.emplace_back(events, events + count);
}

bool FakePlatform::KeyDown(int virtualKey) {
    ++keyQueries;
    return virtualKey >= 0 && virtualKey < kVirtualKeyCount && keysDown[virtualKey];
}

bool FakePlatform::LeftModifierDownOrPressed(int virtualKey) {
    return virtualKey >= 0 && virtualKey < kVirtualKeyCount && asyncLeft[virtualKey];
}

// Cuts the title to leave room for the ending zero: "Notepad" with size 5 gives "Note" and returns
// 4. With size 0 the buffer is not touched.
size_t FakePlatform::ForegroundWindowTitle(char* buffer, size_t size) {
    if (size == 0) return 0;
    size_t n = std::min(foregroundTitle.size(), size - 1);
    std::memcpy(buffer, foregroundTitle.data(), n);
    buffer[n] = 0;
    return n;
}

std::vector<std::string> FakePlatform::ListFiles(std::string_view extension) {
    std::vector<std::string> names;
    DIR* dir = opendir(".");
    if (!dir) return names;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name.ends_with(extension)) names.push_back(name);
    }
    closedir(dir);
    // readdir promises no order, so sorting keeps results the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

// A file longer than maxBytes is cut there and still counts as read. If the file can't be opened,
// contents keeps its old value.
bool FakePlatform::ReadFile(const std::string& name, size_t maxBytes, std::string& contents) {
    if (unreadable.contains(name)) return false;
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) return false;
    contents.clear();
    struct stat st;
    // The size only saves reallocations; the loop below decides how much is read.
    if (fstat(fileno(f), &st) == 0 && st.st_size > 0)
        contents.reserve(std::min(static_cast<size_t>(st.st_size), maxBytes));
    char buffer[4096];
    while (contents.size() < maxBytes) {
        // With maxBytes 5000 the first read asks for 4096 bytes and the second for 904.
        size_t want = std::min(sizeof buffer, maxBytes - contents.size());
        size_t got = std::fread(buffer, 1, want, f);
        if (got == 0) break;
        contents.append(buffer, got);
    }
    std::fclose(f);
    return true;
}

bool FakePlatform::WriteFile(const std::string& name, const std::string& contents) {
    if (failWrites) return false;
    // Written in place: the real backends' atomic replace is theirs to test,
    // and renaming over a file works only on POSIX.
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
    // fclose comes first so that the file is closed even after a short write; it also reports
    // errors from flushing buffered bytes.
    return std::fclose(f) == 0 && ok;
}

bool FakePlatform::CopyFile(const std::string& from, const std::string& to) {
    if (failWrites) return false;
    std::string contents;
    // Going through ReadFile makes the unreadable names apply to the source as well.
    if (!ReadFile(from, SIZE_MAX, contents)) return false;
    return WriteFile(to, contents);
}

bool FakePlatform::DeleteFile(const std::string& name) {
    return !failDeletes && std::remove(name.c_str()) == 0;
}

bool FakePlatform::FileExists(const std::string& name) {
    struct stat st;
    return stat(name.c_str(), &st) == 0;
}

TempDir::TempDir() {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) previous_ = cwd;
    // A new folder of a random name (mkdtemp does not exist for Windows).
    std::filesystem::path temp = std::filesystem::temp_directory_path();
    std::random_device random;
    // create_directory returns false when the folder already exists, so path_ stays empty and
    // another name is tried.
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        std::filesystem::path candidate = temp / ("kelvaro-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) path_ = candidate.string();
    }
    if (path_.empty()) throw std::runtime_error("no temporary folder");
    if (chdir(path_.c_str()) != 0) throw std::runtime_error("chdir failed");
}

TempDir::~TempDir() {
    // Leaves the folder before removing it; if the way back fails, the folder stays.
    if (!previous_.empty() && chdir(previous_.c_str()) != 0) return;
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// A file that can't be opened gives an empty string, just like an empty file.
std::string ReadWholeFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteWholeFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kelvaro::testing
