// The first idle turn, which loads the game list, and the turn that runs
// after it for the rest of the run.

#include <string_view>

#include "game/LastGameFile.h"
#include "game/MainWindowModel.h"

namespace kelvaro {

void MainWindowModel::StartupIdle(bool& done) {
    LoadGameList(ReadLastGameName(platform_));
    done = true;
}

void MainWindowModel::PollIdle(bool& done) {
    done = false;
    // A pad that was missing when the mapping was built stays off until the
    // next rebuild; rebuild as soon as one arrives, so plugging in just works.
    const uint32_t connections = platform_.PadConnectionCount();
    if (connections != padConnectionsMapped_) {
        padConnectionsMapped_ = connections;
        RebuildMapping();
    }
    if (windows_.ActiveWindow() != WindowId::Main) {
        // The filter is read live: the settings dialog may be editing it.
        const std::string& filter = settings_.GameSettings_.Class;
        if (!filter.empty()) {
            size_t length = platform_.ForegroundWindowTitle(titleBuffer_, sizeof titleBuffer_);
            if (length >= sizeof titleBuffer_) length = sizeof titleBuffer_ - 1;
            if (std::string_view(titleBuffer_, length) != filter) return;
        }
        pads_.PollPads(true);
        pads_.SendPadKeys();
    } else if (Grid.CurrentRow() >= kFirstButtonRow) {
        CaptureStep();
    }
    CheckSwitchKeys(false);
}

}  // namespace kelvaro
