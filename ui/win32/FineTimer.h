#pragma once

// The system timer at one millisecond, held only while it is needed: while
// pad turns follow each other a millisecond apart. Held for a whole run it
// costs the machine power while Kelvaro only waits for messages, and Windows
// 11 may not honour it for a covered window anyway.

#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

class FineTimer {
public:
    using PeriodCall = MMRESULT(WINAPI*)(UINT);

    // The calls that take and give back the period; tests count them.
    explicit FineTimer(PeriodCall begin = &timeBeginPeriod, PeriodCall end = &timeEndPeriod)
        : begin_(begin), end_(end) {}
    ~FineTimer() { Hold(false); }
    FineTimer(const FineTimer&) = delete;
    FineTimer& operator=(const FineTimer&) = delete;

    // Takes the period when `wanted` and it is not held, gives it back when
    // not `wanted` and it is.
    void Hold(bool wanted) {
        if (wanted == held_) return;
        (wanted ? begin_ : end_)(kPeriodMs);
        held_ = wanted;
    }
    bool Held() const { return held_; }

private:
    static constexpr UINT kPeriodMs = 1;

    PeriodCall begin_;
    PeriodCall end_;
    bool held_ = false;
};

}  // namespace kelvaro::ui::win32
