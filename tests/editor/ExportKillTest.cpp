// What "Export to GP2" leaves in gp2.exe when it is killed at any of its
// steps, what it puts on the disk before it says it is done, how it patches
// a gp2.exe whose folder takes no new file, and what it says when a write of
// gp2.exe fails.
#include "GameLinkSupport.h"

#include "core/ProgramStart.h"
#include "support/KillAtEveryCall.h"
#include "support/TestDirectory.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <pwd.h>
#include <regex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

mode_t ModeOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class ExportKillTest : public DirectoryTest {
protected:
    ExportKillTest() : game(MakeGame(dir.Path("GP2"), 0)), old(game.image.bytes) {}

    // The bytes a whole export gives, from a run that is not killed.
    std::vector<std::uint8_t> Exported()
    {
        const ProgramResult run = RunProgram(EXPORT_DRIVER, {game.directory}, 60s);
        EXPECT_TRUE(run.Succeeded()) << run.errorText;
        std::vector<std::uint8_t> bytes = ReadBytes(game.exe);
        EXPECT_NE(bytes, old);
        game.Rewrite();
        return bytes;
    }

    // The export driver's command where gp2.exe's folder is not the user's
    // to add to but gp2.exe is his to write: under the superuser, nobody's,
    // with the Windows directory his.
    std::vector<std::string> InPlaceCommand()
    {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            EXPECT_NE(nobody, nullptr);
            if (!nobody) return {};
            for (const auto& entry : fs::recursive_directory_iterator(dir.WinDir()))
                ::lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid);
            ::lchown(dir.WinDir().c_str(), nobody->pw_uid, nobody->pw_gid);
        }
        ::chmod(game.exe.c_str(), 0666);
        ::chmod(dir.Path("GP2").c_str(), 0555);
        return CommandAsNobody(dir, EXPORT_DRIVER, {game.directory});
    }

    SyntheticGame game;
    std::vector<std::uint8_t> old;
};

// In a trace of pwrite64 and fsync (strace -y), the last write to the file
// whose path ends in `name`: its number among all writes, and how many
// flushes came before it.
struct LastWrite {
    int write = 0;
    int flushesBefore = 0;
};

LastWrite LastWriteTo(const std::string& trace, const std::string& name)
{
    LastWrite last;
    int writes = 0, flushes = 0;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" pwrite64(") != std::string::npos) {
            ++writes;
            if (line.find(name + ">,") != std::string::npos) last = {writes, flushes};
        } else if (line.find(" fsync(") != std::string::npos) {
            ++flushes;
        }
    }
    return last;
}

// command run under strace, each of its system calls named in `failing`
// failing with EIO as its `when` says ("7", "7+").
ProgramResult RunFailing(const std::vector<std::string>& command, const std::map<std::string, std::string>& failing)
{
    std::vector<std::string> args = {"-f", "-qq", "-o", "/dev/null", "-e", "trace=pwrite64,fsync"};
    for (const auto& [call, when] : failing) args.insert(args.end(), {"-e", "inject=" + call + ":error=EIO:when=" + when});
    args.push_back("--");
    args.insert(args.end(), command.begin(), command.end());
    return RunProgram("strace", args, 60s);
}

} // namespace

TEST_F(ExportKillTest, AKillAtAnyStepLeavesGp2ExeWhollyAsItWasOrWhollyExported)
{
    const std::vector<std::uint8_t> exported = Exported();
    const std::string folder = dir.Path("GP2");
    KillRun run;
    run.prepare = [&] {
        game.Rewrite();
        ::chmod(game.exe.c_str(), 0640);
    };
    run.check = [&](const std::string&) -> std::string {
        const std::vector<std::uint8_t> now = ReadBytes(game.exe);
        if (now != old && now != exported) return "gp2.exe is exported in part";
        if (ModeOf(game.exe) != 0640) return "gp2.exe lost its mode";
        for (const std::string& name : TestDirectory::Entries(folder))
            if (name != "gp2.exe" && name != ".gp2.exe.saving") return "a file " + name + " is beside gp2.exe";
        return "";
    };
    // Every write, copy, flush, mode, cut and rename, in the editor and in
    // the engine.
    const std::vector<std::string> calls = {"pwrite64", "copy_file_range", "fsync",  "fchmod",
                                            "fchown",   "ftruncate",       "renameat", "unlinkat"};
    int kills = 0;
    EXPECT_EQ(KillAtEveryCall({EXPORT_DRIVER, game.directory}, calls, run, &kills), "");
    EXPECT_GT(kills, 20);
    // The run that went through replaced what the kills left.
    EXPECT_TRUE(FileHolds(game.exe, exported));
    EXPECT_EQ(TestDirectory::Entries(folder), std::set<std::string>{"gp2.exe"});
}

TEST_F(ExportKillTest, Gp2ExeThenItsFolderReachTheDiskBeforeTheExportSaysItIsDone)
{
    const std::string trace = TraceCalls({EXPORT_DRIVER, game.directory}, {"fsync", "renameat"});
    ASSERT_NE(trace, "");
    const std::string folder = std::regex_replace(dir.Path("GP2"), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    EXPECT_TRUE(std::regex_search(trace, std::regex("fsync\\(\\d+<" + folder + "/\\.gp2\\.exe\\.saving>\\)[\\s\\S]*"
                                                    "renameat\\([\\s\\S]*fsync\\(\\d+<" + folder + ">\\)")))
        << trace;
}

TEST_F(ExportKillTest, AFolderThatCannotBeFlushedAfterTheRenameIsToldWithGp2ExeExported)
{
    const std::vector<std::uint8_t> exported = Exported();
    // The last flush of an export is the one of gp2.exe's folder.
    const std::string trace = TraceCalls({EXPORT_DRIVER, game.directory}, {"fsync"});
    game.Rewrite();
    int flushes = 0;
    for (std::size_t at = trace.find("fsync("); at != std::string::npos; at = trace.find("fsync(", at + 1)) ++flushes;
    ASSERT_GT(flushes, 0);
    const ProgramResult run =
        RunProgram("strace", {"-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync", "-e",
                              "inject=fsync:error=EIO:when=" + std::to_string(flushes), "--", EXPORT_DRIVER,
                              game.directory},
                   60s);
    EXPECT_FALSE(run.Succeeded());
    EXPECT_NE(run.errorText.find("it is written, but its folder could not be flushed to the disk"), std::string::npos)
        << run.errorText;
    EXPECT_NE(run.errorText.find("GP2.EXE holds every value exported."), std::string::npos) << run.errorText;
    EXPECT_EQ(run.errorText.find("Nothing was exported"), std::string::npos) << run.errorText;
    EXPECT_TRUE(FileHolds(game.exe, exported));
}

TEST_F(ExportKillTest, AGp2ExeWhoseFolderTakesNoNewFileIsPatchedInPlace)
{
    const std::vector<std::uint8_t> exported = Exported();
    const std::vector<std::string> command = InPlaceCommand();
    ASSERT_FALSE(command.empty());
    struct stat before;
    ASSERT_EQ(::stat(game.exe.c_str(), &before), 0);
    const ProgramResult run = RunProgram(command.front(), {command.begin() + 1, command.end()}, 60s);
    ::chmod(dir.Path("GP2").c_str(), 0755);
    EXPECT_TRUE(run.Succeeded()) << run.errorText;
    EXPECT_TRUE(FileHolds(game.exe, exported));
    struct stat after;
    ASSERT_EQ(::stat(game.exe.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(ExportKillTest, AnExportStillGoesWholeWhereTheSystemRefusesAStepOfTheCopy)
{
    const std::vector<std::uint8_t> exported = Exported();
    struct Case {
        const char* fault;
        bool inPlace;
    } cases[] = {
        {"copy_file_range:error=EXDEV", false}, // gp2.exe on another file system than the kernel copies across
        {"copy_file_range:error=ENOSYS", false}, // a kernel without the call
        {"renameat:error=EPERM", true},          // a folder that lets gp2.exe be written, not replaced
        {"fchown:error=EPERM", true},            // a file system that squashes the superuser
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        game.Rewrite();
        struct stat before;
        ASSERT_EQ(::stat(game.exe.c_str(), &before), 0);
        const std::string call = std::string(c.fault).substr(0, std::string(c.fault).find(':'));
        const ProgramResult run = RunProgram("strace", {"-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call, "-e",
                                                        std::string("inject=") + c.fault, "--", EXPORT_DRIVER,
                                                        game.directory},
                                             60s);
        EXPECT_TRUE(run.Succeeded()) << run.errorText;
        EXPECT_TRUE(FileHolds(game.exe, exported));
        struct stat after;
        ASSERT_EQ(::stat(game.exe.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
        EXPECT_EQ(TestDirectory::Entries(dir.Path("GP2")), std::set<std::string>{"gp2.exe"});
    }
}

TEST_F(ExportKillTest, AWriteThatFailsInTheCopyOfGp2ExeIsToldAsOneOfGp2ExeAndNothingIsExported)
{
    const std::vector<std::string> command = {EXPORT_DRIVER, game.directory};
    const LastWrite last = LastWriteTo(TraceCalls(command, {"pwrite64", "fsync"}), "/.gp2.exe.saving");
    ASSERT_GT(last.write, 0);
    game.Rewrite();
    // The last LCD run fails, and so does putting the copy's bytes back:
    // the copy goes, so what became of it is no concern of the user's.
    const ProgramResult run = RunFailing(command, {{"pwrite64", std::to_string(last.write) + "+"}});
    EXPECT_FALSE(run.Succeeded());
    EXPECT_NE(run.errorText.find("Cannot write \"" + game.exe + "\": " + std::strerror(EIO) +
                                 "\n\nNothing was exported: GP2.EXE was left as it was.\n"),
              std::string::npos)
        << run.errorText;
    EXPECT_EQ(run.errorText.find(".saving"), std::string::npos) << run.errorText;
    EXPECT_EQ(run.errorText.find("restored"), std::string::npos) << run.errorText;
    EXPECT_TRUE(FileHolds(game.exe, old));
    EXPECT_EQ(TestDirectory::Entries(dir.Path("GP2")), std::set<std::string>{"gp2.exe"});
}

TEST_F(ExportKillTest, AWriteThatFailsInPlaceSaysWhetherTheBytesWrittenBeforeWerePutBack)
{
    const std::vector<std::uint8_t> exported = Exported();
    // The modeler and LED values exported, the LCD values as they were.
    std::vector<std::uint8_t> tablesOnly = old;
    for (const auto& m : game.image.modeler)
        for (const auto* f : {&m.x, &m.y, &m.h, &m.w}) std::copy_n(exported.begin() + f->offset, 2, tablesOnly.begin() + f->offset);
    for (const auto& l : game.image.leds)
        for (const auto* f : {&l.x, &l.y}) std::copy_n(exported.begin() + f->offset, 2, tablesOnly.begin() + f->offset);
    const std::vector<std::string> command = InPlaceCommand();
    ASSERT_FALSE(command.empty());
    // The last write is the LCD's second run, after the modeler and LED
    // tables were exported; putting back its first run comes next, then its
    // flush.
    const LastWrite last = LastWriteTo(TraceCalls(command, {"pwrite64", "fsync"}), "/gp2.exe");
    ASSERT_GT(last.write, 0);
    const std::string write = std::to_string(last.write), flush = std::to_string(last.flushesBefore + 1);
    struct Case {
        const char* what;
        std::map<std::string, std::string> failing;
        const char* saying;
        bool putBack;
    };
    const Case cases[] = {
        {"the write", {{"pwrite64", write}}, "; nothing was changed", true},
        {"the write and the flush after putting back",
         {{"pwrite64", write}, {"fsync", flush}},
         "; the bytes written before were put back but may not have reached the disk", true},
        {"the write and putting back", {{"pwrite64", write + "+"}}, "; the bytes written before could not be restored",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(dir.Path("GP2").c_str(), 0755);
        game.Rewrite();
        ::chmod(game.exe.c_str(), 0666);
        ::chmod(dir.Path("GP2").c_str(), 0555);
        const ProgramResult run = RunFailing(command, c.failing);
        EXPECT_FALSE(run.Succeeded());
        EXPECT_NE(run.errorText.find("Cannot write \"" + game.exe + "\": " + std::strerror(EIO) + c.saying +
                                     "\n\nAlready exported to GP2.EXE before this failure: \"LEDS/GAUGES sizes "
                                     "(modeler)\", \"LEDS / GAUGES positions\".\n"),
                  std::string::npos)
            << run.errorText;
        if (c.putBack) {
            EXPECT_TRUE(FileHolds(game.exe, tablesOnly));
        }
    }
    ::chmod(dir.Path("GP2").c_str(), 0755);
}
