#pragma once

// The CPU time of the X server in $DISPLAY, when it runs on this machine:
// the turns ask it for the foreground window's title and key state, so it
// works for the program too.

#include <sys/types.h>

#include <optional>

namespace kelvaro::bench {

// The server's process, found through its local socket; nothing when $DISPLAY
// names no local server.
std::optional<pid_t> LocalXServerPid();
// User and system time of the process so far, in seconds.
std::optional<double> ProcessCpuSeconds(pid_t pid);

}  // namespace kelvaro::bench
