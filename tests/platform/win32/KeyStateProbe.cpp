// Another process for the key tests: waits until GetAsyncKeyState shows the
// key in the state asked for. Exit code 0 when it did, 1 after the time-out.
//   kelvaro_key_state_probe VIRTUAL-KEY down|up TIMEOUT-MS

#include <windows.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const int virtualKey = std::atoi(argv[1]);
    const bool wantDown = std::strcmp(argv[2], "down") == 0;
    const ULONGLONG deadline = GetTickCount64() + std::strtoul(argv[3], nullptr, 10);
    do {
        const bool down = (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
        if (down == wantDown) return 0;
        Sleep(5);
    } while (GetTickCount64() < deadline);
    return 1;
}
