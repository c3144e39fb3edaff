#include "ui/qt/ExitSave.h"

#include <cstdlib>
#include <utility>

namespace kelvaro::ui {

namespace {
ExitSave* armed = nullptr;
}  // namespace

ExitSave::ExitSave(std::function<void()> save) : save_(std::move(save)) {
    // Registered once per process, late: it runs before the statics that
    // were made before it are destroyed.
    static const bool registered = std::atexit(&ExitSave::RunAtExit) == 0;
    if (registered) armed = this;
}

ExitSave::~ExitSave() {
    if (armed == this) armed = nullptr;
}

void ExitSave::RunAtExit() {
    ExitSave* self = std::exchange(armed, nullptr);
    if (self != nullptr) self->save_();
}

}  // namespace kelvaro::ui
