#include "core/FilePaths.h"
#include "core/ProgramStart.h"
#include "support/TestDirectory.h"

#include <filesystem>

using namespace std::chrono_literals;

namespace {

class ProgramStartTest : public DirectoryTest {
protected:
    void Script(const std::string& name, const std::string& body)
    {
        TestDirectory::WriteFile(dir.Path(name), "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(dir.Path(name), std::filesystem::perms::owner_all);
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

TEST_F(ProgramStartTest, MissingAndHangingPrograms)
{
    EXPECT_EQ(RunProgram("no-such-program.xqz", {}, 1s).outcome, ProgramResult::Outcome::NotFound);
    Script("hang.sh", "sleep 30");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunProgram("hang.sh", {}, 300ms).outcome, ProgramResult::Outcome::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}
