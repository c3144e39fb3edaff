#pragma once

// When the X server goes away, Xlib and Qt both end the process with exit(),
// past the normal close. While an ExitSave lives, such an exit first runs its
// `save`, so the files are written all the same. `save` runs at most once, on
// the thread that calls exit(), and must not touch the windows or the X
// server, nor texts made after the ExitSave (statics made later are already
// destroyed then). One instance at a time.

#include <functional>

namespace kelvaro::ui {

class ExitSave {
public:
    explicit ExitSave(std::function<void()> save);
    ~ExitSave();
    ExitSave(const ExitSave&) = delete;
    ExitSave& operator=(const ExitSave&) = delete;

private:
    static void RunAtExit();

    std::function<void()> save_;
};

}  // namespace kelvaro::ui
