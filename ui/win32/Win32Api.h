#pragma once

// windows.h and the common controls, with the macros taken back that would
// rename the backend seam's CopyFile and DeleteFile in every file that
// includes both.

#include <windows.h>
// windows.h first: the common controls build on its types.
#include <commctrl.h>

#undef CopyFile
#undef DeleteFile
