/*
 * Forks a child that gives up root, runs the check and sends its text back through a pipe, while
 * the parent collects it and waits. When not started as root, the check simply runs as the current
 * user.
 */
#include "tests/support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

namespace orvex::test {

std::string RunUnprivileged(const std::function<std::string()>& check) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return "SKIP: no pipe";
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return "SKIP: cannot fork";
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string message;
        // The groups and gid go first, since after setuid the process no longer has the right to
        // change them.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            message = "SKIP: cannot drop to uid 65534";
        } else if (::geteuid() == 0 || ::getuid() == 0) {
            message = "SKIP: still privileged";
        } else {
            message = check();
        }
        const char* p = message.data();
        std::size_t left = message.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0) {
                break;
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[512];
    ssize_t n;
    // The parent has closed its own write end, or end of file would never come. Reading before
    // waitpid keeps a report larger than the pipe from blocking the child.
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) {
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that crashed may have sent nothing, which would read as a pass without this text.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        out += " (child did not exit cleanly)";
    }
    return out;
}

} // namespace orvex::test
