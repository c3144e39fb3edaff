/*
 * A failing read costs a call only during Update's probe, because Read skips ids not marked
 * present. Both go through ReadNow, which alone changes presence and the connection count, so a
 * pad that fails once is left to the next probe.
 */
#include "platform/win32/WinMmPads.h"

#include "platform/win32/JoyReading.h"

namespace kelvaro::win32_backend {
namespace {

bool ValidId(int id) { return id >= 0 && id < kPadCount; }

}  // namespace

void WinMmPads::Update() {
    const uint64_t now = GetTickCount64();
    // probed_ lets the first call through even when fewer than 1000 ms have passed since system
    // start, as lastProbe_ begins at 0.
    if (probed_ && now - lastProbe_ < kProbeIntervalMs) return;
    probed_ = true;
    lastProbe_ = now;
    for (int id = 0; id < kPadCount; ++id)
        if (!present_[id]) ReadNow(id);
}

std::optional<PadReading> WinMmPads::Read(int id) {
    if (!ValidId(id) || !present_[id]) return std::nullopt;
    return ReadNow(id);
}

std::optional<PadReading> WinMmPads::ReadNow(int id) {
    JOYINFOEX info{};
    info.dwSize = sizeof info;
    info.dwFlags = kJoyReadFlags;
    const MMRESULT result = joyGetPosEx(static_cast<UINT>(id), &info);
    const bool ok = result == JOYERR_NOERROR;
    if (ok && !present_[id]) ++connections_;
    present_[id] = ok;
    if (!ok) return std::nullopt;
    return ReadingOf(info);
}

}  // namespace kelvaro::win32_backend
