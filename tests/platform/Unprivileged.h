#pragma once

// Root passes every permission check, and CI runs the tests as root. These
// run a piece of a test as an ordinary user (nobody, 65534) instead, so a test
// of permissions means the same whoever runs it. Not running as root, the
// running user already is an ordinary one and stays.

#include <sys/types.h>

#include <functional>
#include <string>

namespace kelvaro::testing {

inline constexpr uid_t kUnprivilegedId = 65534;

// Gives the folder to the user that RunUnprivileged runs as.
void HandFolderToUnprivileged(const std::string& path);
// Becomes that user; for a child process, before it runs anything else.
// False when that failed.
bool DropToUnprivileged();
// Runs `body` in a child process as that user and returns what it returned;
// -1 when the child could not run it.
int RunUnprivileged(const std::function<int()>& body);

}  // namespace kelvaro::testing
