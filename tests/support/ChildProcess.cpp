/*
 * Runs a test step in a forked child and returns the text the child sends back through a pipe. The
 * child may first drop to the user "nobody", then runs the step, turns any exception into text,
 * writes the result and exits. The parent reads until the pipe reaches end of file, with a
 * deadline when seconds is above zero, and only then reaps the child. Reading before waitpid means
 * a child with a long result never blocks on a full pipe.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Retries after a signal and carries on after partial writes; on any other error it stops, so the
// parent gets a shorter result.
void WriteAll(int fd, const std::string& text)
{
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Returns "" when the ids were switched, or when the process is not the superuser (nothing changes
// then); otherwise the reason.
std::string BecomeNobody()
{
    // Fallback ids for when the user database has no "nobody".
    uid_t uid = 65534;
    gid_t gid = 65534;
    if (const passwd* nobody = ::getpwnam("nobody")) {
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    if (::geteuid() != 0) return "";
    // Groups and gid are dropped before setuid, because once uid 0 is gone the process can no
    // longer change them.
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
        return std::string("cannot become nobody: ") + std::strerror(errno);
    return "";
}

} // namespace

std::string RunInChild(const std::function<std::string()>& step, ChildOptions options)
{
    int channel[2];
    // O_CLOEXEC keeps these ends out of programs the step executes, so a program that outlives the
    // child cannot hold the parent's read open.
    if (::pipe2(channel, O_CLOEXEC) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        ::close(channel[0]);
        // A non-empty result from BecomeNobody skips the step and becomes the reported failure.
        std::string result = options.asNobody ? BecomeNobody() : "";
        if (result.empty()) {
            try {
                result = step();
            } catch (const std::exception& e) {
                result = std::string("raised: ") + e.what();
            } catch (...) {
                result = "raised something";
            }
        }
        // _exit then ends the child without running atexit handlers or flushing stdio buffers it
        // copied from the parent.
        WriteAll(channel[1], result);
        ::_exit(0);
    }
    ::close(channel[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    std::string result;
    bool late = false;
    for (;;) {
        // -1 makes poll wait with no limit. With seconds 10 and 3 s gone, wait is about 7000 ms.
        int wait = -1;
        if (options.seconds > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                late = true;
                break;
            }
            wait = static_cast<int>(left.count());
        }
        pollfd p{channel[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        // A poll timeout loops back, so the deadline check ends the loop.
        if (ready <= 0) continue;
        char buf[512];
        const ssize_t n = ::read(channel[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // 0 is end of file: every write end is closed, the parent's own having been closed just
        // after fork.
        if (n <= 0) break;
        result.append(buf, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    // The late child is killed first so that waitpid cannot block on it; whatever it had sent is
    // dropped.
    if (late) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (late) return "the step did not end within " + std::to_string(options.seconds) + " seconds";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child ended abnormally";
    return result;
}
