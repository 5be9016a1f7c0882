#include "core/FilePaths.h"
#include "core/IniFile.h"
#include "support/TestDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
    EXPECT_TRUE(FileExists(base + "GP2.EXE"));
    EXPECT_FALSE(FileExists(base + "none.exe"));
    EXPECT_FALSE(FileExists(dir.Root()));
    EXPECT_EQ(ResolvePath("Led.ini", true), dir.WinDir() + "/Led.ini");
    EXPECT_TRUE(IsBareFileName("Led.ini"));
    EXPECT_FALSE(IsBareFileName("a\\Led.ini"));
}

// Where a folder holds several spellings of one name, the name as written
// wins; failing that the spelling closest to it (fewest letters in another
// case), then the smallest in byte order, and never the order in which the
// entries were made or the folder lists them. So "lcd.ini", the export's
// name, finds the "Lcd.ini" that the import writes.
TEST_F(FilePathsTest, OfSeveralSpellingsTheOneAsWrittenOrTheClosestIsTaken)
{
    const std::vector<std::string> entries = {"Led.ini", "LED.INI", "Lcd.ini", "LCD.ini", "Mod.ini", "mOd.ini",
                                              "Bitmaps/cpithi.pcx", "BITMAPS/CPITHI.PCX"};
    const struct {
        const char* name;
        const char* found;
    } cases[] = {
        {"Led.ini", "Led.ini"},
        {"LED.INI", "LED.INI"},
        {"led.ini", "Led.ini"},
        {"lcd.ini", "Lcd.ini"},
        {"LCD.INI", "LCD.ini"},
        {"mod.ini", "Mod.ini"}, // one letter off from both: byte order
        {"bitmaps\\cpithi.pcx", "Bitmaps/cpithi.pcx"},
        {"BITMAPS\\cpithi.pcx", "BITMAPS/CPITHI.PCX"},
        {"Bitmaps\\CPITHI.PCX", "Bitmaps/cpithi.pcx"},
    };
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "made last to first" : "made first to last");
        const std::string folder = dir.Path(reversed ? "reversed" : "forward");
        std::vector<std::string> made = entries;
        if (reversed) std::reverse(made.begin(), made.end());
        for (const std::string& entry : made) TestDirectory::WriteFile(folder + "/" + entry, entry);
        for (const auto& c : cases) EXPECT_EQ(ResolvePath(folder + "/" + c.name), folder + "/" + c.found) << c.name;
    }
}

// The INI files are found by the same rule: each of two spellings in the
// Windows directory is read under its own name.
TEST_F(FilePathsTest, AnIniFileNameFindsTheFileSpeltSo)
{
    for (const char* name : {"LED.INI", "Lcd.ini", "Led.ini", "LCD.ini"})
        TestDirectory::WriteFile(dir.WinDir() + "/" + name, std::string("[s]\r\nk=") + name + "\r\n");
    for (const char* name : {"Led.ini", "LED.INI", "Lcd.ini", "LCD.ini"})
        EXPECT_EQ(TIniFile(name).ReadString("s", "k", ""), name);
    EXPECT_EQ(TIniFile("lcd.ini").ReadString("s", "k", ""), "Lcd.ini");
}
