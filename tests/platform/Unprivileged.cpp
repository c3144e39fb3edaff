#include "platform/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace kelvaro::testing {

void HandFolderToUnprivileged(const std::string& path) {
    if (geteuid() == 0 && chown(path.c_str(), kUnprivilegedId, kUnprivilegedId) != 0) {
        throw std::runtime_error("chown " + path);
    }
}

bool DropToUnprivileged() {
    if (geteuid() != 0) return true;
    return setgroups(0, nullptr) == 0 &&
           setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) == 0 &&
           setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) == 0;
}

int RunUnprivileged(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) _exit(DropToUnprivileged() ? body() : 255);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

}  // namespace kelvaro::testing
