/*
 * Makes one FIFO per virtual pad and has SDL_JoystickPath name it. The constructor builds the
 * folder and the FIFOs and registers the set in current; the SDL_JoystickPath defined here looks a
 * pad up there by product id and falls back to SDL's own function when the set has no path for it.
 * Product id n sits at index n - 1 of both vectors. The destructor clears current before it
 * removes the files.
 */
#include "linux/FifoPadFiles.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace kelvaro::bench {
namespace {

FifoPadFiles* current = nullptr;

}  // namespace

FifoPadFiles::FifoPadFiles(int pads) {
    char pattern[] = "/tmp/kelvaro-bench-pads-XXXXXX";
    if (!mkdtemp(pattern)) return;
    folder_ = pattern;
    ok_ = true;
    for (int id = 1; id <= pads; ++id) {
        const std::string path = folder_ + "/pad" + std::to_string(id);
        const int fd =
            mkfifo(path.c_str(), 0600) == 0 ? open(path.c_str(), O_RDWR | O_NONBLOCK) : -1;
        ok_ = ok_ && fd >= 0;
        paths_.push_back(path);
        // A FIFO that failed keeps its place as -1, so the index stays id - 1.
        fds_.push_back(fd);
    }
    current = this;
}

FifoPadFiles::~FifoPadFiles() {
    current = nullptr;
    for (int fd : fds_)
        if (fd >= 0) close(fd);
    for (const std::string& path : paths_) unlink(path.c_str());
    if (!folder_.empty()) rmdir(folder_.c_str());
}

bool FifoPadFiles::Report(int productId) {
    if (productId < 1 || productId > static_cast<int>(fds_.size())) return false;
    const char byte = 1;
    return write(fds_[productId - 1], &byte, 1) == 1;
}

const std::string& FifoPadFiles::PathOf(int productId) const {
    static const std::string none;
    if (productId < 1 || productId > static_cast<int>(paths_.size())) return none;
    return paths_[productId - 1];
}

}  // namespace kelvaro::bench

// Takes the place of SDL's own for the program in this executable: SDL has no
// file for a virtual pad.
extern "C" const char* SDL_JoystickPath(SDL_Joystick* joystick) {
    using Real = const char* (*)(SDL_Joystick*);
    // RTLD_NEXT skips this definition; a plain call would recurse.
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_JoystickPath"));
    using kelvaro::bench::current;
    if (current && joystick) {
        const std::string& path = current->PathOf(SDL_JoystickGetProduct(joystick));
        if (!path.empty()) return path.c_str();
    }
    return real ? real(joystick) : nullptr;
}
