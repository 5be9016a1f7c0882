#include "core/FilePaths.h"
#include "core/Limits.h"
#include "core/ProgramStart.h"
#include "support/TestDirectory.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// PATH with one folder put in front, for the length of a test.
class PathInFront {
public:
    explicit PathInFront(const std::string& folder)
    {
        if (const char* path = std::getenv("PATH")) old_ = path;
        ::setenv("PATH", (folder + ":" + old_).c_str(), 1);
    }
    ~PathInFront() { ::setenv("PATH", old_.c_str(), 1); }
    PathInFront(const PathInFront&) = delete;
    PathInFront& operator=(const PathInFront&) = delete;

private:
    std::string old_;
};

class ProgramStartTest : public DirectoryTest {
protected:
    void Script(const std::string& name, const std::string& body) { ScriptAt(dir.Path(name), body); }
    static void ScriptAt(const std::string& path, const std::string& body)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        TestDirectory::WriteFile(path, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
};

} // namespace

TEST_F(ProgramStartTest, FindsProgramsInTheCurrentDirectoryBeforePath)
{
    Script("tool.sh", "echo fail >&2; exit 3");
    EXPECT_EQ(FindProgram("tool.sh"), dir.Path("tool.sh"));
    const ProgramResult r = RunProgram("tool.sh", {}, 5s);
    EXPECT_EQ(r.outcome, ProgramResult::Outcome::Exited);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.errorText, "fail\n");
    EXPECT_TRUE(RunProgram("true", {}, 5s).Succeeded());
}

TEST_F(ProgramStartTest, ArgumentsNeverReachAShell)
{
    Script("args.sh", "printf '%s|' \"$@\" > out.txt");
    EXPECT_TRUE(RunProgram("args.sh", {"a b", "$(touch hacked)", ";rm -rf x"}, 5s).Succeeded());
    EXPECT_EQ(TestDirectory::ReadFile(dir.Path("out.txt")), "a b|$(touch hacked)|;rm -rf x|");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("hacked")));
}

namespace {

// Whether the process runs: it exists and is no zombie left for its parent
// to collect.
bool Runs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText, command;
    char state = 0;
    return stat >> pidText >> command >> state && state != 'Z';
}

// Whether the process stops running within 10 s, the time a signal sent to
// it may take.
bool EndsSoon(pid_t pid)
{
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (Runs(pid)) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

pid_t PidIn(const std::string& path)
{
    pid_t pid = 0;
    std::ifstream(path) >> pid;
    return pid;
}

} // namespace

// A converter that started a program of its own and hangs: the time-out
// ends that program with it, but not one that left the process group.
TEST_F(ProgramStartTest, ATimeOutEndsTheChildsWholeProcessGroup)
{
    Script("family.sh", "sleep 1000 & echo $! > grandchild.pid\n"
                        "setsid sleep 1000 & echo $! > escaped.pid\n"
                        "sleep 1000");
    EXPECT_EQ(RunProgram("family.sh", {}, 1s).outcome, ProgramResult::Outcome::TimedOut);
    const pid_t grandchild = PidIn(dir.Path("grandchild.pid")), escaped = PidIn(dir.Path("escaped.pid"));
    ASSERT_GT(grandchild, 0);
    ASSERT_GT(escaped, 0);
    EXPECT_TRUE(EndsSoon(grandchild));
    EXPECT_TRUE(Runs(escaped)) << "a program outside the group was ended";
    for (pid_t left : {grandchild, escaped})
        if (Runs(left)) ::kill(left, SIGKILL);
}

// An error stream of any length is read to its end while the child runs, so
// the child never waits for a reader; its first bytes are kept.
TEST_F(ProgramStartTest, KeepsTheStartOfALongErrorStream)
{
    Script("loud.sh", "i=0; while [ $i -lt 2000 ]; do echo 0123456789abcdefghijklmnopqrstuvwxyz >&2; "
                      "i=$((i+1)); done; exit 4");
    const ProgramResult r = RunProgram("loud.sh", {}, 60s);
    EXPECT_EQ(r.outcome, ProgramResult::Outcome::Exited);
    EXPECT_EQ(r.exitCode, 4);
    ASSERT_EQ(r.errorText.size(), kProgramErrorTextLimit);
    EXPECT_EQ(r.errorText.substr(0, 74), "0123456789abcdefghijklmnopqrstuvwxyz\n0123456789abcdefghijklmnopqrstuvwxyz\n");
}

TEST_F(ProgramStartTest, MissingAndHangingPrograms)
{
    EXPECT_EQ(RunProgram("no-such-program.xqz", {}, 1s).outcome, ProgramResult::Outcome::NotFound);
    Script("hang.sh", "sleep 30");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunProgram("hang.sh", {}, 300ms).outcome, ProgramResult::Outcome::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

// The places are searched as Windows searches them: after this program's
// folder and the current folder, the system folders (System32, then
// System, in the Windows directory, in whatever case they are written on
// disk), then the Windows directory itself, then PATH. Each program is put
// in a place that comes before all the ones used so far, and wins over them.
TEST_F(ProgramStartTest, SearchesTheCurrentFolderSystemFoldersWindowsDirectoryAndPathInThatOrder)
{
    const PathInFront path(dir.Path("on-path"));
    const std::vector<std::string> latestFirst = {dir.Path("on-path"), dir.WinDir(), dir.WinDir() + "/SYSTEM",
                                                  dir.WinDir() + "/system32", dir.Root()};
    EXPECT_EQ(FindProgram("probe.xqz"), "");
    for (const std::string& place : latestFirst) {
        SCOPED_TRACE(place);
        ScriptAt(place + "/probe.xqz", "echo '" + place + "' >&2");
        EXPECT_EQ(FindProgram("probe.xqz"), place + "/probe.xqz");
        const ProgramResult r = RunProgram("probe.xqz", {}, 5s);
        EXPECT_TRUE(r.Succeeded());
        EXPECT_EQ(r.errorText, place + "\n");
    }
}

// A file of that name that is no program, or a folder of that name, in an
// earlier place does not hide the program in a later one.
TEST_F(ProgramStartTest, OnlyAnExecutableFileCounts)
{
    ScriptAt(dir.WinDir() + "/probe.xqz", "exit 0");
    TestDirectory::WriteFile(dir.WinDir() + "/System32/probe.xqz", "#!/bin/sh\nexit 9\n");
    std::filesystem::create_directories(dir.Path("probe.xqz"));
    EXPECT_EQ(FindProgram("probe.xqz"), dir.WinDir() + "/probe.xqz");
}

// Of two spellings in one folder, the program search takes the one spelt as
// asked, whichever was made first, and for a third spelling the closer one.
TEST_F(ProgramStartTest, OfTwoSpellingsTheOneAsAskedIsStarted)
{
    for (const bool lowerFirst : {true, false}) {
        const std::string folder = dir.Path(lowerFirst ? "lower-first" : "upper-first");
        const PathInFront path(folder);
        const std::vector<std::string> names =
            lowerFirst ? std::vector<std::string>{"twin.xqz", "TWIN.XQZ"} : std::vector<std::string>{"TWIN.XQZ", "twin.xqz"};
        for (const std::string& name : names) ScriptAt(folder + "/" + name, "echo " + name + " >&2");
        for (const std::string& asked : names) {
            EXPECT_EQ(FindProgram(asked), folder + "/" + asked);
            EXPECT_EQ(RunProgram(asked, {}, 5s).errorText, asked + "\n");
        }
        EXPECT_EQ(FindProgram("Twin.xqz"), folder + "/twin.xqz");
    }
}

TEST_F(ProgramStartTest, AHiddenProgramReadsNothingAndPrintsNowhereButItsErrorsAreKept)
{
    Script("talk", "read line && echo \"read $line\" >&2; echo to the console; echo to the errors >&2; exit 0");
    // Our own output, caught for the length of the run.
    int caught[2];
    ASSERT_EQ(::pipe(caught), 0);
    const int console = ::dup(1);
    ::dup2(caught[1], 1);
    ::close(caught[1]);
    const ProgramResult result = RunProgram(dir.Path("talk"), {}, 10s);
    ::dup2(console, 1);
    ::close(console);
    ::fcntl(caught[0], F_SETFL, O_NONBLOCK);
    char buf[256];
    const ssize_t printed = ::read(caught[0], buf, sizeof buf);
    ::close(caught[0]);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_LE(printed, 0) << std::string(buf, static_cast<std::size_t>(std::max<ssize_t>(printed, 0)));
    EXPECT_EQ(result.errorText, "to the errors\n");
}
