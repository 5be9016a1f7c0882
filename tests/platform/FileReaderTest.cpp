// The reader behind every INI file and designer layout: only regular files,
// opened without waiting, and never more read than such a file holds.
#include "core/FileReader.h"
#include "core/Limits.h"
#include "support/ChildProcess.h"
#include "support/KillAtEveryCall.h"
#include "support/ProcessIo.h"
#include "support/TestDirectory.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A reader run in the background under strace, with its trace written as it
// goes, so that a test can act while the reader is held at a call.
class TracedReader {
public:
    TracedReader(const std::string& trace, const std::string& inject, const std::string& path) : trace_(trace)
    {
        std::vector<std::string> argv = {"strace", "-qq", "-y", "-o", trace, "-e", "trace=openat,read",
                                         "-e", "inject=" + inject, "--", READ_FILE_TOOL, path};
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        const std::string errors = trace + ".errors";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        started_ = posix_spawnp(&pid_, "strace", &actions, nullptr, args.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }

    // Waits until the trace holds text (a call's start is written while the
    // call is held); false after ten seconds.
    bool WaitFor(const std::string& text) const
    {
        for (int i = 0; i < 1000; ++i) {
            std::ifstream in(trace_);
            const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (now.find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // The reader's exit status (-1 when it did not end in ten seconds, and
    // it is then killed) and what it said.
    int Finish(std::string& errors)
    {
        int status = -1;
        for (int i = 0; i < 1000 && started_; ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) break;
            status = -1;
            std::this_thread::sleep_for(10ms);
        }
        if (status == -1 && started_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        std::ifstream in(trace_ + ".errors");
        errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Trace() const
    {
        std::ifstream in(trace_);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    std::string trace_;
    pid_t pid_ = -1;
    bool started_ = false;
};

// The number (from 1) of the first of the reader's calls of one kind whose
// line in the trace holds text; 0 when none does.
int CallNumber(const std::string& path, const std::string& call, const std::string& text)
{
    const std::string trace = TraceCalls({READ_FILE_TOOL, path}, {call});
    const std::regex line("^(\\d+ +)?" + call + "\\(.*$", std::regex::multiline);
    int n = 0;
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), line); it != std::sregex_iterator(); ++it) {
        ++n;
        if (it->str().find(text) != std::string::npos) return n;
    }
    return 0;
}

class FileReaderTest : public DirectoryTest {};

} // namespace

TEST_F(FileReaderTest, WhatIsNoRegularFileIsRefusedWithoutBeingOpened)
{
    ASSERT_EQ(::mkfifo(dir.Path("pipe.ini").c_str(), 0666), 0);
    fs::create_symlink("pipe.ini", dir.Path("link.ini"));
    fs::create_directories(dir.Path("folder.ini"));
    for (const char* name : {"pipe.ini", "link.ini", "folder.ini"}) {
        SCOPED_TRACE(name);
        const std::string trace = TraceCalls({"sh", "-c", std::string(READ_FILE_TOOL) + " " + dir.Path(name) + "; true"},
                                             {"openat"});
        ASSERT_NE(trace, "");
        EXPECT_EQ(trace.find("\"pipe.ini\", O_RDONLY"), std::string::npos) << trace;
        EXPECT_EQ(trace.find("\"folder.ini\", O_RDONLY"), std::string::npos) << trace;
    }
}

TEST_F(FileReaderTest, ANamedPipeSwappedInBeforeTheOpenIsRefusedWithoutAWait)
{
    const std::string path = dir.Path("Led.ini");
    TestDirectory::WriteFile(path, "[LED0]\r\nX=1\r\n");
    const int open = CallNumber(path, "openat", ", \"Led.ini\", O_RDONLY");
    ASSERT_GT(open, 0);
    // The reader is held as it opens the file it has looked at; meanwhile
    // the file becomes a named pipe that nobody writes.
    TracedReader reader(dir.Path("trace"), "openat:delay_enter=3000000:when=" + std::to_string(open), path);
    ASSERT_TRUE(reader.WaitFor(", \"Led.ini\", O_RDONLY"));
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    std::string errors;
    EXPECT_EQ(reader.Finish(errors), 1) << errors;
    EXPECT_NE(errors.find("it is a named pipe, not a regular file"), std::string::npos) << errors;
}

TEST_F(FileReaderTest, AFileLargerThanAnySuchFileIsRefusedAndNotRead)
{
    const std::string path = dir.Path("Led.ini");
    TestDirectory::WriteFile(path, "[LED0]\r\nX=1\r\n");
    fs::resize_file(path, std::uintmax_t(2) << 30);
    const std::uint64_t before = BytesReadSoFar();
    std::string contents, reason;
    EXPECT_FALSE(ReadWholeFile(path, contents, &reason));
    EXPECT_EQ(reason, "it is larger than 16 MiB, more than any such file holds");
    EXPECT_LT(BytesReadSoFar() - before, 1u << 20);
    // At the limit it is read.
    fs::resize_file(path, kReadFileSizeLimit);
    EXPECT_TRUE(ReadWholeFile(path, contents, &reason)) << reason;
    EXPECT_EQ(contents.size(), kReadFileSizeLimit);
}

TEST_F(FileReaderTest, AFileThatGrowsWhileItIsReadIsReadNoFurtherThanTheLimit)
{
    const std::string path = dir.Path("Led.ini");
    TestDirectory::WriteFile(path, "[LED0]\r\nX=1\r\n");
    // Held at its first read of the file, while the file grows to 2 GiB.
    const int number = CallNumber(path, "read", "<" + path + ">, ");
    ASSERT_GT(number, 0);
    TracedReader reader(dir.Path("trace"), "read:delay_enter=2000000:when=" + std::to_string(number), path);
    ASSERT_TRUE(reader.WaitFor("<" + path + ">, "));
    fs::resize_file(path, std::uintmax_t(2) << 30);
    std::string errors;
    EXPECT_EQ(reader.Finish(errors), 1) << errors;
    EXPECT_NE(errors.find("larger than 16 MiB"), std::string::npos) << errors;
    // What it read of the file.
    std::uint64_t read = 0;
    const std::string all = reader.Trace();
    const std::regex done("read\\(\\d+<[^>]*Led\\.ini>, .*\\) = (\\d+)");
    for (auto it = std::sregex_iterator(all.begin(), all.end(), done); it != std::sregex_iterator(); ++it)
        read += std::stoull((*it)[1]);
    EXPECT_LE(read, kReadFileSizeLimit + 1);
    EXPECT_GT(read, 0u);
}

TEST_F(FileReaderTest, APathLeadsWhereTheSystemWouldLeadIt)
{
    TestDirectory::WriteFile(dir.Path("sub/Led.ini"), "[LED0]\r\n");
    fs::create_symlink("sub", dir.Path("link"));
    fs::create_symlink(dir.Path("sub/Led.ini"), dir.Path("sub/absolute.ini"));
    fs::create_symlink("../link/Led.ini", dir.Path("sub/up.ini"));
    struct Case {
        std::string path;
        const char* reason; // nothing: read
    } cases[] = {
        {"sub/Led.ini", nullptr},
        {"./sub/../sub//Led.ini", nullptr},
        {"link/Led.ini", nullptr},
        {dir.Path("sub/absolute.ini"), nullptr},
        {"sub/up.ini", nullptr},
        {"link/../sub/Led.ini", nullptr},
        {"sub/Led.ini/.", "Not a directory"},
        {"sub/Led.ini/", "Not a directory"},
        {"link/", "it is a folder, not a regular file"},
        {"sub/..", "it is a folder, not a regular file"},
        {"missing/Led.ini", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string text, reason;
        const bool read = ReadWholeFile(c.path, text, &reason);
        EXPECT_EQ(read, c.reason == nullptr) << reason;
        if (c.reason) {
            EXPECT_EQ(reason, c.reason);
        } else {
            EXPECT_EQ(text, "[LED0]\r\n");
        }
    }
}
