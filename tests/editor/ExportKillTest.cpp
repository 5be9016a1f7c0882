// What "Export to GP2" leaves in gp2.exe when it is killed at any of its
// steps, what it puts on the disk before it says it is done, and how it
// patches a gp2.exe whose folder takes no new file.
#include "GameLinkSupport.h"

#include "core/ProgramStart.h"
#include "support/KillAtEveryCall.h"
#include "support/TestDirectory.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <pwd.h>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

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

    SyntheticGame game;
    std::vector<std::uint8_t> old;
};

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
        for (const std::string& name : Entries(folder))
            if (name != "gp2.exe" && name != ".gp2.exe.saving") return "a file " + name + " is beside gp2.exe";
        return "";
    };
    // Every write, copy, flush, mode, cut and rename, in the editor and in
    // the engine.
    const std::vector<std::string> calls = {"pwrite64", "copy_file_range", "fsync",  "fchmod",
                                            "fchown",   "ftruncate",       "rename", "unlink"};
    int kills = 0;
    EXPECT_EQ(KillAtEveryCall({EXPORT_DRIVER, game.directory}, calls, run, &kills), "");
    EXPECT_GT(kills, 20);
    // The run that went through replaced what the kills left.
    EXPECT_TRUE(FileHolds(game.exe, exported));
    EXPECT_EQ(Entries(folder), std::set<std::string>{"gp2.exe"});
}

TEST_F(ExportKillTest, Gp2ExeThenItsFolderReachTheDiskBeforeTheExportSaysItIsDone)
{
    const std::string trace = TraceCalls({EXPORT_DRIVER, game.directory}, {"fsync", "rename"});
    ASSERT_NE(trace, "");
    const std::string folder = std::regex_replace(dir.Path("GP2"), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    EXPECT_TRUE(std::regex_search(trace, std::regex("fsync\\(\\d+<" + folder + "/\\.gp2\\.exe\\.saving>\\)[\\s\\S]*"
                                                    "rename\\([\\s\\S]*fsync\\(\\d+<" + folder + ">\\)")))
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
    // The folder is not the user's to add to; gp2.exe is his to write.
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        for (const auto& entry : fs::recursive_directory_iterator(dir.WinDir()))
            ::lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid);
        ::lchown(dir.WinDir().c_str(), nobody->pw_uid, nobody->pw_gid);
    }
    const std::vector<std::string> command = CommandAsNobody(dir, EXPORT_DRIVER, {game.directory});
    ::chmod(game.exe.c_str(), 0666);
    ::chmod(dir.Path("GP2").c_str(), 0555);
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
