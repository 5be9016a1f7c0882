/*
 * Runs a command under strace, either killing it at chosen system calls or tracing them. For each
 * call name, KillAtEveryCall counts n up from 1. Each round restores the files through prepare,
 * runs the command with strace sending SIGKILL at the n-th such call, and inspects the remains
 * through check. It stops at the first run that ends without being killed. Every run goes through
 * Run, which sends the output to the null device and waits. TraceCalls keeps strace's log in a
 * temporary file, reads it and deletes it.
 */
#include "support/KillAtEveryCall.h"

#include "support/TestDirectory.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// {"openat","rename"} gives "openat,rename", the comma list that trace= takes.
std::string Joined(const std::vector<std::string>& calls)
{
    std::string list;
    for (const std::string& c : calls) list += (list.empty() ? "" : ",") + c;
    return list;
}

// Runs argv with its output going to the null device; the status waitpid
// gives, or -1.
int Run(const std::vector<std::string>& argv)
{
    // The pointers borrow the strings in argv, which outlive the spawn.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp looks strace up on PATH; any spawn failure is reported as -1.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    // Retries only after a signal; any other waitpid error gives -1.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

} // namespace

std::string KillAtEveryCall(const std::vector<std::string>& command, const std::vector<std::string>& calls,
                            const KillRun& run, int* kills)
{
    std::string failures;
    int killed = 0;
    for (const std::string& call : calls) {
        // n has no upper bound: the loop for a call ends only with a run that is not killed. A
        // program that renames twice is killed at n 1 and 2, and n 3 exits 0 and breaks.
        for (int n = 1;; ++n) {
            run.prepare();
            // -f follows child processes, -qq silences strace's own notices, -o /dev/null drops
            // the trace, and when=n puts the kill on the n-th matching call.
            std::vector<std::string> argv = {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call,
                                             "-e", "inject=" + call + ":signal=KILL:when=" + std::to_string(n), "--"};
            argv.insert(argv.end(), command.begin(), command.end());
            const int status = Run(argv);
            const std::string where = call + " #" + std::to_string(n);
            // strace ends as its program did: killed, or with its status.
            if (status >= 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
                ++killed;
                if (const std::string wrong = run.check(where); !wrong.empty()) failures += where + ": " + wrong + "\n";
                continue;
            }
            // A run that was neither killed nor exited 0 is a failure, and it too ends the loop
            // for this call.
            if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
                failures += where + ": the program failed instead of being killed or ending well\n";
            break;
        }
    }
    // kills may be null.
    if (kills) *kills = killed;
    return failures;
}

std::string TraceCalls(const std::vector<std::string>& command, const std::vector<std::string>& calls)
{
    // The process id in the name keeps test processes running at once from sharing one trace file.
    const std::string trace = std::string(::testing::TempDir()) + "/trace." + std::to_string(::getpid());
    std::vector<std::string> argv = {"strace", "-f", "-qq", "-y", "-o", trace, "-e", "trace=" + Joined(calls), "--"};
    argv.insert(argv.end(), command.begin(), command.end());
    const int status = Run(argv);
    std::string text;
    // A missing trace file leaves text empty.
    try {
        text = TestDirectory::ReadFile(trace);
    } catch (const std::exception&) {
    }
    ::unlink(trace.c_str());
    // A trace from a failed run is thrown away.
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    return text;
}
