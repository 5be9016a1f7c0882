// What the file writer does when the system refuses one of its steps, as a
// network file system or another program may: every fault is injected into
// the writer, run as a program of its own, with strace.
#include "core/ProgramStart.h"
#include "support/FileSnapshot.h"
#include "support/SharedWrites.h"
#include "support/TestDirectory.h"

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the writer with the fault injected: "call:error=EPERM" and the like.
ProgramResult WriteWithFault(const std::string& fault, const std::string& path, const std::string& text)
{
    const std::string call = fault.substr(0, fault.find(':'));
    return RunProgram("strace", {"-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call, "-e", "inject=" + fault, "--",
                                 WRITE_FILE_TOOL, path, text},
                      60s);
}

class FileWriterFaultTest : public DirectoryTest {};

} // namespace

TEST_F(FileWriterFaultTest, WhatAReplacementCannotKeepIsWrittenInPlaceWithAllTheFileHad)
{
    const std::string path = dir.Path("GP2/Ormlux.ini");
    struct Case {
        const char* fault;
    } cases[] = {
        {"fchown:error=EPERM"},   // a file system that squashes the superuser
        {"fchmod:error=EPERM"},   // one that keeps no mode
        {"fsetxattr:error=EPERM"}, // one that keeps no attribute
        {"renameat:error=EPERM"}, // a folder that lets the file be written, not replaced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        TestDirectory::WriteFile(path, "[Settings]\r\nGP2Path=0\r\n");
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
        }
        ::chmod(path.c_str(), 0640);
        if (!SetAttribute(path, "user.origin", "kept")) {
            GTEST_SKIP() << "the file system keeps no attributes";
        }
        const FileSnapshot before = SnapshotOf(path);
        const ProgramResult run = WriteWithFault(c.fault, path, "[Settings]\r\nGP2Path=/gp2/\r\n");
        EXPECT_TRUE(run.Succeeded()) << run.errorText;
        const FileSnapshot after = SnapshotOf(path);
        EXPECT_EQ(after.contents, "[Settings]\r\nGP2Path=/gp2/\r\n");
        EXPECT_EQ(LostAttributes(before, after, true), "");
        EXPECT_EQ(TestDirectory::Entries(dir.Path("GP2")), std::set<std::string>{"Ormlux.ini"});
    }
    // A new file that cannot be given its mode is not made.
    const ProgramResult run = WriteWithFault("fchmod:error=EPERM", dir.Path("GP2/new.ini"), "x");
    EXPECT_FALSE(run.Succeeded());
    EXPECT_NE(run.errorText.find("Unable to write to " + dir.Path("GP2/new.ini") + ": cannot give it its mode"),
              std::string::npos)
        << run.errorText;
    EXPECT_EQ(TestDirectory::Entries(dir.Path("GP2")), std::set<std::string>{"Ormlux.ini"});
}

TEST_F(FileWriterFaultTest, ALinkAtTheTemporaryNameThatWillNotGoIsNeverWrittenInto)
{
    // The removal of what stands at the temporary name says it is done, and
    // the hard link to gp2.exe stays: the writer must make a file of its own.
    const std::string game = dir.Path("GP2/gp2.exe");
    TestDirectory::WriteFile(game, std::string(100000, 'g'));
    const std::string path = dir.Path("GP2/Led.ini");
    fs::create_hard_link(game, dir.Path("GP2/.Led.ini.saving"));
    const ProgramResult run = WriteWithFault("unlinkat:retval=0", path, "[LED0]\r\nX=1\r\n");
    EXPECT_TRUE(run.Succeeded()) << run.errorText;
    EXPECT_EQ(TestDirectory::ReadFile(path), "[LED0]\r\nX=1\r\n");
    EXPECT_EQ(TestDirectory::ReadFile(game), std::string(100000, 'g'));
}

TEST_F(FileWriterFaultTest, WritersOnAFileSystemWithoutLocksNeverTakeEachOthersTemporaryFiles)
{
    const std::string path = dir.WinDir() + "/Lcd.ini";
    TestDirectory::WriteFile(path, "[LED0]\r\n");
    ::chmod(path.c_str(), 0640);
    // The largest text that passes as one argument.
    const SharedWrites writes{4, 8, 120000};
    EXPECT_EQ(writes.Run([&](int writer, int write) {
                  const ProgramResult run = WriteWithFault("flock:error=ENOLCK", path, writes.Text(writer, write));
                  return run.Succeeded() || run.errorText.find("at the same moment") != std::string::npos;
              }),
              0);
    const FileSnapshot now = SnapshotOf(path);
    EXPECT_TRUE(writes.HeldBy(now.contents, false)) << now.contents.substr(0, 20);
    EXPECT_EQ(now.mode, 0640u);
    EXPECT_EQ(TestDirectory::Entries(dir.WinDir()), std::set<std::string>{"Lcd.ini"});
}
