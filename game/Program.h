#pragma once

// The program's logic as one object, whichever toolkit shows it: the key
// names, the pad engine, the current game's record and the models of the
// three windows, created in the
// program's order and prepared as the windows open; the idle turn; and the
// one close that every way of ending takes (the close box, a signal, the
// session's end, the display going away).

#include "engine/PadEngine.h"
#include "game/GameRecord.h"
#include "game/KeyNames.h"
#include "game/MainWindowModel.h"
#include "game/NameDialogModel.h"
#include "game/ProgramWindows.h"
#include "game/SettingsDialogModel.h"
#include "game/WatchedWindows.h"
#include "platform/Platform.h"

namespace kelvaro {

class Program {
public:
    // `windows` is not called before the first turn.
    Program(Platform& platform, ProgramWindows& windows);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindowModel& MainWindow() { return main_; }
    SettingsDialogModel& SettingsDialog() { return settings_; }
    NameDialogModel& NameDialog() { return name_; }
    PadEngine& Pads() { return pads_; }
    // The current game, held once for every model.
    const GameRecord& Record() const { return record_; }

    // One idle turn; the first loads the game named in "config.dat".
    void Turn(bool& done) { main_.Turn(done); }
    // True once the first turn has run: from then on there is a game to save.
    bool StartupDone() const { return main_.StartupDone(); }

    // Saves the game, writes "config.dat" and releases every held key. Runs
    // once; a later close, however it comes, does nothing.
    void Close();
    // The close when the display is gone: the files are written, no key needs
    // releasing and no box can show. A dialog open with unconfirmed edits
    // leaves the game file as last saved. False when a file could not be
    // written.
    bool CloseOnLostDisplay(bool dialogOpen);
    bool Closed() const { return closed_; }

private:
    WatchedWindows windows_;
    KeyNames keyNames_;
    PadEngine pads_;
    GameRecord record_;
    SettingsDialogModel settings_;
    NameDialogModel name_;
    MainWindowModel main_;
    bool closed_ = false;
};

}  // namespace kelvaro
