#include "core/ProgramStart.h"

#include "core/FilePaths.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

bool IsExecutable(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string CurrentDirectory()
{
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

std::int64_t NowMs()
{
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

std::vector<std::string> ProgramSearchDirectories()
{
    std::vector<std::string> dirs{ProgramDirectory(), CurrentDirectory()};
    // The system directories. On Windows these are the system folders that
    // Windows keeps inside its own directory, "System32" and then "System";
    // here they are the folders of those names in the Windows directory
    // (matched without regard to case, like every file name), so they hold
    // only what the user put there. The machine's own program folders
    // (/usr/local/bin, /usr/bin, /bin) are not taken for them: they come
    // with the search path at the end, and taking them here would let a
    // program of the same name that some package installed win over the one
    // the user placed in the Windows directory.
    const std::string windows = WindowsDirectory();
    dirs.push_back(windows + "/System32");
    dirs.push_back(windows + "/System");
    dirs.push_back(windows);
    if (const char* path = std::getenv("PATH")) {
        std::string all(path);
        std::size_t start = 0;
        while (start <= all.size()) {
            std::size_t colon = all.find(':', start);
            if (colon == std::string::npos) colon = all.size();
            std::string d = all.substr(start, colon - start);
            if (!d.empty()) dirs.push_back(d);
            start = colon + 1;
        }
    }
    return dirs;
}

std::string FindProgram(const std::string& name)
{
    if (name.empty()) return {};
    if (!IsBareFileName(name)) {
        const std::string p = ResolvePath(name);
        return IsExecutable(p) ? p : std::string();
    }
    for (const std::string& d : ProgramSearchDirectories()) {
        const std::string p = ResolvePath(d + "/" + name);
        if (IsExecutable(p)) return p;
    }
    return {};
}

ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeLimit)
{
    ProgramResult result;
    const std::string path = FindProgram(name);
    if (path.empty()) {
        result.outcome = ProgramResult::Outcome::NotFound;
        return result;
    }
    int errPipe[2];
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        result.outcome = ProgramResult::Outcome::StartFailed;
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A hidden program has no console: nothing to read, and what it prints
    // goes nowhere; its error stream is kept for the caller.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A process group of its own, so that a time-out ends the child and
    // whatever it started, and nothing else.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);

    std::vector<std::string> argvStore{name};
    argvStore.insert(argvStore.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : argvStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(errPipe[1]);
    if (rc != 0) {
        ::close(errPipe[0]);
        result.outcome = ProgramResult::Outcome::StartFailed;
        return result;
    }

    const std::int64_t deadline = NowMs() + timeLimit.count();
    // The child's end is watched through a process file descriptor where
    // the kernel has them, so nothing sleeps; otherwise by polling.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    bool pipeOpen = true;
    int status = 0;
    bool done = false;
    while (!done) {
        const std::int64_t left = deadline - NowMs();
        if (left <= 0) break;
        pollfd pfds[2];
        nfds_t count = 0;
        if (pipeOpen) pfds[count++] = {errPipe[0], POLLIN, 0};
        if (pidfd >= 0) pfds[count++] = {pidfd, POLLIN, 0};
        const int wait = pidfd >= 0 ? static_cast<int>(left) : static_cast<int>(left < 2 ? left : 2);
        const int pr = count > 0 ? ::poll(pfds, count, wait) : (::usleep(2000), 0);
        if (pr > 0 && pipeOpen && (pfds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buf[1024];
            const ssize_t n = ::read(errPipe[0], buf, sizeof buf);
            if (n > 0) {
                if (result.errorText.size() < 4096) result.errorText.append(buf, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                pipeOpen = false;
            }
        }
        if (::waitpid(pid, &status, WNOHANG) == pid) done = true;
    }
    if (pidfd >= 0) ::close(pidfd);
    if (!done) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ::close(errPipe[0]);
        result.outcome = ProgramResult::Outcome::TimedOut;
        return result;
    }
    // Whatever is left on the error stream.
    for (int i = 0; pipeOpen && i < 64; ++i) {
        pollfd pfd{errPipe[0], POLLIN, 0};
        if (::poll(&pfd, 1, 0) <= 0) break;
        char buf[1024];
        const ssize_t n = ::read(errPipe[0], buf, sizeof buf);
        if (n <= 0) break;
        if (result.errorText.size() < 4096) result.errorText.append(buf, static_cast<std::size_t>(n));
    }
    ::close(errPipe[0]);
    if (result.errorText.size() > 4096) result.errorText.resize(4096);
    if (WIFEXITED(status)) {
        result.outcome = ProgramResult::Outcome::Exited;
        result.exitCode = WEXITSTATUS(status);
    } else {
        result.outcome = ProgramResult::Outcome::Crashed;
    }
    return result;
}
