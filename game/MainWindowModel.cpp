#include "game/MainWindowModel.h"

#include <cstdio>

#include "game/Texts.h"

namespace kelvaro {

namespace {
// Rows the grid shows before the first game is applied.
constexpr int kInitialGridRows = 5;
}  // namespace

MainWindowModel::MainWindowModel(Platform& platform, ProgramWindows& windows, KeyNames& keyNames,
                                 PadEngine& pads, SettingsDialogModel& settings,
                                 NameDialogModel& nameDialog)
    : platform_(platform),
      windows_(windows),
      keyNames_(keyNames),
      pads_(pads),
      settings_(settings),
      nameDialog_(nameDialog) {}

void MainWindowModel::OnCreate() {
    Grid.SetColumnCount(kAssignmentColumns);
    Grid.SetRowCount(kInitialGridRows);
    const std::string& format = kTextTypeHeaderFormat();
    for (int type = 1; type <= kTypeColumns; ++type) {
        char header[32];
        std::snprintf(header, sizeof header, format.c_str(), type);
        Grid.SetCell(type, 0, header);
    }
    // Row 0 and column 0 are headers, so the first selectable cell is (1, 1).
    Grid.SetCurrentCell(1, 1);
}

}  // namespace kelvaro
