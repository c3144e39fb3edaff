#include "game/MainWindowModel.h"

#include <string_view>

namespace kelvaro {

MainWindowModel::MainWindowModel(Platform& platform, WatchedWindows& windows, KeyNames& keyNames,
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
        // Only while the user is in another program with none of Kelvaro's
        // dialogs or boxes open: a game being edited never changes under it.
        const bool follow = active == WindowId::None && !windows_.ModalOpen() &&
                            library_.Front().Following() && library_.Front().AnyTitle();
        if (!follow) followedRow_ = -1;
        if (!filter.empty() || follow) {
            const std::string_view title = ReadForegroundTitle();
            if (follow) FollowFront(title);
            // The filter is the record's: a switch has just changed it.
            if (!filter.empty() && title != filter) {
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

std::string_view MainWindowModel::ReadForegroundTitle() {
    size_t length = platform_.ForegroundWindowTitle(titleBuffer_, sizeof titleBuffer_);
    if (length >= sizeof titleBuffer_) length = sizeof titleBuffer_ - 1;
    return {titleBuffer_, length};
}

void MainWindowModel::FollowFront(std::string_view title) {
    const int row = title == record_.windowTitle ? -1 : library_.Front().RowFor(title);
    if (row < 0 || row == library_.List().Selected) {
        followedRow_ = -1;
        return;
    }
    if (row == followedRow_) return;
    followedRow_ = row;
    // The game being left lets go of its keys before its mapping is gone.
    LetGoOfGame();
    library_.OnGameChosen(row);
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
