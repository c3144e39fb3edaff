#include "platform/win32/WinMmPads.h"

// clang-format off
#include "platform/win32/WinApi.h"
#include <mmsystem.h>
// clang-format on

#include <cwchar>
#include <string>

#include "text/Cp932Prefix.h"
#include "text/Cp932Wide.h"

namespace kelvaro::win32_backend {
namespace {

bool ValidId(int id) { return id >= 0 && id < WinMmPads::kPadCount; }

}  // namespace

void WinMmPads::Update() {
    const uint64_t now = GetTickCount64();
    if (probed_ && now - lastProbe_ < kProbeIntervalMs) return;
    probed_ = true;
    lastProbe_ = now;
    PadReading ignored;
    for (int id = 0; id < kPadCount; ++id)
        if (!present_[id]) ReadNow(id, ignored);
}

int WinMmPads::Read(int id, PadReading& out) {
    if (!ValidId(id)) return JOYERR_PARMS;
    return ReadNow(id, out);
}

int WinMmPads::ReadNow(int id, PadReading& out) {
    JOYINFOEX info{};
    info.dwSize = sizeof info;
    info.dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;
    const MMRESULT result = joyGetPosEx(static_cast<UINT>(id), &info);
    const bool ok = result == JOYERR_NOERROR;
    if (ok && !present_[id]) ++connections_;
    present_[id] = ok;
    if (!ok) return static_cast<int>(result);
    out.x = info.dwXpos;
    out.y = info.dwYpos;
    out.buttons = info.dwButtons;
    return 0;
}

void WinMmPads::Capabilities(int id, PadCapabilities& out) const {
    out = PadCapabilities{};
    JOYCAPSW caps{};
    if (!ValidId(id) || joyGetDevCapsW(static_cast<UINT>(id), &caps, sizeof caps) != JOYERR_NOERROR)
        return;
    out.buttonCount = static_cast<int>(caps.wNumButtons);
    // The name is for people: left empty when CP932 cannot hold it.
    std::string name;
    if (WideToCp932(std::wstring_view(caps.szPname, wcsnlen(caps.szPname, MAXPNAMELEN)), name))
        CopyCp932Prefix(name, out.name, sizeof out.name);
}

}  // namespace kelvaro::win32_backend
