#pragma once

// A PNG of a window of this process as it is drawn, for the pictures in docs/.

#include <windows.h>

#include <string>

// False when the window could not be read or the file not written.
bool SaveWindowPicture(HWND window, const std::wstring& path);
