#include "platform/win32/JoyReading.h"

#include <algorithm>

namespace kelvaro::win32_backend {
namespace {

// The hat's bearing in hundredths of a degree, clockwise from up.
constexpr DWORD kUp = 0;
constexpr DWORD kRight = 9000;
constexpr DWORD kDown = 18000;
constexpr DWORD kLeft = 27000;
constexpr DWORD kFullCircle = 36000;
// A direction is pressed while the bearing lies within 67.5 degrees of it:
// the eight bearings a d-pad gives press one or two directions each.
constexpr DWORD kHalfSector = 6750;

bool Toward(DWORD bearing, DWORD direction) {
    const DWORD apart = bearing > direction ? bearing - direction : direction - bearing;
    return std::min(apart, kFullCircle - apart) < kHalfSector;
}

}  // namespace

PadReading ReadingOf(const JOYINFOEX& info) {
    PadReading reading{info.dwXpos, info.dwYpos, info.dwButtons};
    const DWORD bearing = info.dwPOV;
    // Centred is JOY_POVCENTERED; any other value past a full circle is no
    // bearing either.
    if (bearing >= kFullCircle) return reading;
    if (Toward(bearing, kUp)) reading.y = kAxisMin;
    if (Toward(bearing, kRight)) reading.x = kAxisMax;
    if (Toward(bearing, kDown)) reading.y = kAxisMax;
    if (Toward(bearing, kLeft)) reading.x = kAxisMin;
    return reading;
}

}  // namespace kelvaro::win32_backend
