#include "core/ProgramStart.h"

#include "core/FileDescriptor.h"
#include "core/FilePaths.h"
#include "core/Limits.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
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

// The current folder, however long its path.
std::string CurrentDirectory()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string(".") : path.string();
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

namespace {

// The reading end of a child's error stream, closed with the object; what
// it gives is kept, up to kProgramErrorTextLimit bytes.
class ErrorStream {
public:
    explicit ErrorStream(FileDescriptor fd) : fd_(std::move(fd)) {}

    int Fd() const { return fd_.Get(); }
    bool Open() const { return open_; }
    // One read of what the stream holds; at its end, or on a failure, the
    // stream counts as closed.
    void ReadOnce()
    {
        char buf[1024];
        const ssize_t n = RetryAfterSignal([&] { return ::read(fd_.Get(), buf, sizeof buf); });
        if (n > 0)
            Keep(buf, static_cast<std::size_t>(n));
        else
            open_ = false;
    }
    // Whatever the stream holds now, without waiting: a program the child
    // started may hold it open for longer.
    void Drain()
    {
        for (int i = 0; open_ && i < 64; ++i) {
            pollfd pfd{fd_.Get(), POLLIN, 0};
            if (::poll(&pfd, 1, 0) <= 0) break;
            ReadOnce();
        }
    }
    std::string TakeText() { return std::move(text_); }

private:
    void Keep(const char* bytes, std::size_t count)
    {
        const std::size_t room = kProgramErrorTextLimit - std::min(text_.size(), kProgramErrorTextLimit);
        text_.append(bytes, std::min(count, room));
    }

    FileDescriptor fd_;
    bool open_ = true;
    std::string text_;
};

// The started child: its process id, which is also the id of its process
// group.
struct Child {
    pid_t pid;
    FileDescriptor errors;
};

// Starts the program at path in a process group of its own, its input and
// output the null device, its error stream a pipe to us; nullopt when it
// cannot be started.
std::optional<Child> StartChild(const std::string& path, const std::string& name,
                                const std::vector<std::string>& arguments)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    FileDescriptor reading(ends[0]);
    const FileDescriptor writing(ends[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A hidden program has no console: nothing to read, and what it prints
    // goes nowhere; its error stream is kept for the caller.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writing.Get(), 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A process group of its own, so that a time-out can end the child and
    // every program it started, and nothing else.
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
    if (rc != 0) return std::nullopt;
    return Child{pid, std::move(reading)};
}

// Waits for the child to end, up to the time limit, reading its error
// stream meanwhile so that it never waits for us to read; its wait status,
// or nullopt when the time ran out first. The child's end is watched
// through a process file descriptor where the kernel has them, so nothing
// sleeps; otherwise by polling.
std::optional<int> WaitWithTimeLimit(const Child& child, ErrorStream& errors, std::chrono::milliseconds timeLimit)
{
    const std::int64_t deadline = NowMs() + timeLimit.count();
    const FileDescriptor process(static_cast<int>(::syscall(SYS_pidfd_open, child.pid, 0)));
    const int pidfd = process.Get();
    std::optional<int> ended;
    int status = 0;
    for (std::int64_t left = timeLimit.count(); left > 0; left = deadline - NowMs()) {
        pollfd pfds[2];
        nfds_t count = 0;
        if (errors.Open()) pfds[count++] = {errors.Fd(), POLLIN, 0};
        if (pidfd >= 0) pfds[count++] = {pidfd, POLLIN, 0};
        const int wait = pidfd >= 0 ? static_cast<int>(left) : static_cast<int>(std::min<std::int64_t>(left, 2));
        const int pr = count > 0 ? ::poll(pfds, count, wait) : (::usleep(2000), 0);
        if (pr > 0 && errors.Open() && (pfds[0].revents & (POLLIN | POLLHUP | POLLERR))) errors.ReadOnce();
        if (::waitpid(child.pid, &status, WNOHANG) == child.pid) {
            ended = status;
            break;
        }
    }
    return ended;
}

// Ends the child's whole process group, the child and whatever it started
// that stayed in its group, and collects the child's end.
void EndProcessGroup(const Child& child)
{
    ::kill(-child.pid, SIGKILL);
    int status = 0;
    RetryAfterSignal([&] { return ::waitpid(child.pid, &status, 0); });
}

ProgramResult ResultOf(int status, std::string errorText)
{
    ProgramResult result;
    if (WIFEXITED(status)) {
        result.outcome = ProgramResult::Outcome::Exited;
        result.exitCode = WEXITSTATUS(status);
    } else {
        result.outcome = ProgramResult::Outcome::Crashed;
    }
    result.errorText = std::move(errorText);
    return result;
}

} // namespace

ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeLimit)
{
    ProgramResult result;
    const std::string path = FindProgram(name);
    if (path.empty()) {
        result.outcome = ProgramResult::Outcome::NotFound;
        return result;
    }
    std::optional<Child> child = StartChild(path, name, arguments);
    if (!child) {
        result.outcome = ProgramResult::Outcome::StartFailed;
        return result;
    }
    ErrorStream errors(std::move(child->errors));
    const std::optional<int> status = WaitWithTimeLimit(*child, errors, timeLimit);
    if (!status) EndProcessGroup(*child);
    errors.Drain();
    if (!status) {
        result.outcome = ProgramResult::Outcome::TimedOut;
        result.errorText = errors.TakeText();
        return result;
    }
    return ResultOf(*status, errors.TakeText());
}
