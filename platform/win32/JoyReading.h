#pragma once

// What one joyGetPosEx answer reads as: X, Y and the buttons as WinMM gives
// them, with the point-of-view hat (the d-pad of Xbox, PlayStation and Switch
// pads) folded into the stick, as the Linux backend folds a pad's hat.

// clang-format off
#include "platform/win32/WinApi.h"
#include <mmsystem.h>
// clang-format on

#include "platform/Platform.h"

namespace kelvaro::win32_backend {

// The flags to ask joyGetPosEx for what ReadingOf reads.
constexpr DWORD kJoyReadFlags =
    JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS | JOY_RETURNPOV | JOY_RETURNPOVCTS;

PadReading ReadingOf(const JOYINFOEX& info);

}  // namespace kelvaro::win32_backend
