#include "core/FilePaths.h"
#include "support/TestDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace {
class FilePathsTest : public DirectoryTest {};
} // namespace

TEST_F(FilePathsTest, WindowsDirectoryFollowsWindir)
{
    EXPECT_EQ(WindowsDirectory(), dir.WinDir());
    ::unsetenv("WINDIR");
    ::setenv("XDG_CONFIG_HOME", (dir.Root() + "/cfg").c_str(), 1);
    EXPECT_EQ(WindowsDirectory(), dir.Root() + "/cfg/marlinde");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Root() + "/cfg/marlinde"));
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(FilePathsTest, NamesResolveWithoutRegardToCase)
{
    TestDirectory::WriteFile(dir.Path("GP2/BITMAPS/CPITHI.PCX"), "x");
    TestDirectory::WriteFile(dir.Path("GP2/gp2.exe"), "12345");
    const std::string base = dir.Root() + "/gp2\\";
    struct {
        std::string name, expected;
    } cases[] = {
        {base + "Bitmaps\\cpithi.pcx", dir.Path("GP2/BITMAPS/CPITHI.PCX")},
        {base + "GP2.EXE", dir.Path("GP2/gp2.exe")},
        {base + "Bitmaps\\new.bmp", dir.Path("GP2/BITMAPS/new.bmp")},
        {base + "Missing\\x.pcx", dir.Path("GP2/Missing/x.pcx")},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.name), c.expected) << c.name;
    EXPECT_EQ(FileLength(base + "GP2.EXE"), 5);
    EXPECT_EQ(FileLength(base + "none.exe"), -1);
    EXPECT_EQ(FileLength(dir.Root()), -1);
    EXPECT_EQ(ResolvePath("Led.ini", true), dir.WinDir() + "/Led.ini");
    EXPECT_TRUE(IsBareFileName("Led.ini"));
    EXPECT_FALSE(IsBareFileName("a\\Led.ini"));
}
