#include "game/MainWindowModel.h"

#include <string_view>

namespace kelvaro {

MainWindowModel::MainWindowModel(Platform& platform, ProgramWindows& windows, KeyNames& keyNames,
                                 PadEngine& pads, GameRecord& record, SettingsDialogModel& settings,
                                 NameDialogModel& nameDialog)
    : platform_(platform),
      windows_(windows),
      pads_(pads),
      record_(record),
      grid_(keyNames, pads, record),
      switches_(platform, record, grid_),
      library_(platform, windows, record, settings, nameDialog, grid_) {}

void MainWindowModel::Turn(bool& done) {
    if (startupDone_) {
        PollIdle(done);
        return;
    }
    startupDone_ = true;
    StartupIdle(done);
}

void MainWindowModel::StartupIdle(bool& done) {
    library_.LoadLastGame();
    done = true;
}

void MainWindowModel::PollIdle(bool& done) {
    done = false;
    // A pad that was missing when the mapping was built stays off until the
    // next rebuild; rebuild as soon as one arrives, so plugging in just works.
    const uint32_t connections = platform_.PadConnectionCount();
    if (connections != padConnectionsMapped_) {
        padConnectionsMapped_ = connections;
        grid_.RebuildMapping();
    }
    const WindowId active = windows_.ActiveWindow();
    if (active != WindowId::Main) {
        // Read live: the settings dialog may be editing it.
        const std::string& filter = record_.windowTitle;
        if (!filter.empty()) {
            size_t length = platform_.ForegroundWindowTitle(titleBuffer_, sizeof titleBuffer_);
            if (length >= sizeof titleBuffer_) length = sizeof titleBuffer_ - 1;
            if (std::string_view(titleBuffer_, length) != filter) {
                LetGoOfGame();
                return;
            }
        }
        // Kelvaro's own dialogs are never the game.
        if (active == WindowId::None) {
            SendToGame();
        } else {
            LetGoOfGame();
        }
    } else {
        LetGoOfGame();
        if (grid_.Table().CurrentRow() >= kFirstButtonRow) grid_.CaptureStep();
    }
    switches_.Check(false);
}

void MainWindowModel::SendToGame() {
    gameRefusesKeys_ = platform_.ForegroundRefusesKeys();
    if (gameRefusesKeys_) {
        LetGoOfGame();
        return;
    }
    if (!sendingToGame_) {
        sendingToGame_ = true;
        pads_.ForgetPressedInputs();
    }
    pads_.PollPads(true);
    pads_.SendPadKeys();
}

void MainWindowModel::LetGoOfGame() {
    if (!sendingToGame_) return;
    sendingToGame_ = false;
    pads_.ReleaseAllKeys();
}

void MainWindowModel::OnClose() {
    library_.SaveOnClose();
    pads_.ReleaseAllKeys();
}

}  // namespace kelvaro
