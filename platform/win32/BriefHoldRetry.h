#pragma once

// Antivirus scanners, the search indexer and cloud sync open files for a
// moment; a save, copy or delete that meets such a hold then fails with
// access denied or a sharing or lock violation. Trying again a few times over
// about a second gets past them; a file that stays held still fails, a
// little later, as before.

#include "platform/win32/WinApi.h"

namespace kelvaro::win32_backend {

// Whether the last error is one that a brief hold by another program gives.
bool HeldByAnotherProgram(DWORD error);

// Runs `attempt` (true = done) until it succeeds, fails for another reason,
// or about a second has passed.
template <class Attempt>
bool RetryWhileHeldBriefly(Attempt attempt) {
    static constexpr DWORD kPauses[] = {10, 20, 40, 80, 150, 250, 250, 250};
    for (DWORD pause : kPauses) {
        if (attempt()) return true;
        if (!HeldByAnotherProgram(GetLastError())) return false;
        Sleep(pause);
    }
    return attempt();
}

}  // namespace kelvaro::win32_backend
