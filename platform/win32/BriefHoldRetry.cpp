#include "platform/win32/BriefHoldRetry.h"

namespace kelvaro::win32_backend {

bool HeldByAnotherProgram(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
           error == ERROR_LOCK_VIOLATION;
}

}  // namespace kelvaro::win32_backend
