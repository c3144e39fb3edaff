#pragma once

// <windows.h> for files that also see the platform seam: windows.h makes
// CopyFile and DeleteFile macros for their A/W forms, which would rename the
// seam's methods of the same names. Call the W functions by their full names.

// Without NOMINMAX, windows.h defines min and max as macros, breaking std::min.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef CopyFile
#undef DeleteFile
