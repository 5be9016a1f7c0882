// The edition of gp2.exe, told by its exact length.
#include "model/GameVersion.h"

#include "core/FileReader.h"
#include "support/ChildProcess.h"
#include "support/TestDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// A file of the given length: a few known bytes, the rest a hole.
void MakeFile(const std::string& path, std::uintmax_t length)
{
    { std::ofstream(path, std::ios::binary) << "MZ"; }
    // resize_file sets the exact length the edition is told by, for example 5702937 for English,
    // while only the first two bytes hold data.
    std::filesystem::resize_file(path, length);
}

class GameVersionTest : public DirectoryTest {};

struct Edition {
    std::uintmax_t size;
    int index;
    const char* word;
};

// Each edition's exact file length, the index DetectGameVersion returns for it, and the word
// GameVersionWord gives.
const Edition kEditions[] = {
    {5702937, 0, "English"}, {5705385, 1, "Dutch"},   {5707369, 2, "French"},
    {5706553, 3, "Italian"}, {5707881, 4, "Spanish"},
};

} // namespace

TEST_F(GameVersionTest, EachEditionIsToldByItsExactSize)
{
    for (const Edition& edition : kEditions) {
        SCOPED_TRACE(edition.word);
        // One path is rewritten for each edition, so each lookup sees only the current length.
        MakeFile(dir.Path("gp2.exe"), edition.size);
        const GameVersion version = DetectGameVersion(dir.Path("gp2.exe"));
        // ASSERT ends the test before an empty version could be dereferenced below.
        ASSERT_TRUE(version.has_value());
        EXPECT_EQ(*version, edition.index);
        EXPECT_EQ(GameVersionWord(version), edition.word);
    }
}

TEST_F(GameVersionTest, OneByteMoreOrLessHasNoVersion)
{
    for (const Edition& edition : kEditions)
        for (const std::uintmax_t size : {edition.size - 1, edition.size + 1}) {
            SCOPED_TRACE(size);
            MakeFile(dir.Path("gp2.exe"), size);
            const GameVersion version = DetectGameVersion(dir.Path("gp2.exe"));
            EXPECT_FALSE(version.has_value());
            // An absent version gives the empty word.
            EXPECT_EQ(GameVersionWord(version), "");
        }
}

TEST_F(GameVersionTest, AFileThatCannotBeOpenedHasNoVersion)
{
    // The directory "0" (nothing configured) followed by "gp2.exe".
    EXPECT_FALSE(DetectGameVersion("0gp2.exe").has_value());
    EXPECT_FALSE(DetectGameVersion("").has_value());
    // The failed lookup must not create the file it did not find.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("0gp2.exe")));
}

TEST_F(GameVersionTest, AFileThatCannotBeOpenedIsMeasuredAsWhyNot)
{
    namespace fs = std::filesystem;
    MakeFile(dir.Path("real.exe"), 5702937);
    ASSERT_EQ(::mkfifo(dir.Path("pipe.exe").c_str(), 0666), 0);
    fs::create_directory(dir.Path("folder.exe"));
    fs::create_symlink("nothere.exe", dir.Path("dangling.exe"));
    fs::create_symlink("loop.exe", dir.Path("loop.exe"));
    // A folder its user may not enter: under the superuser the measuring is
    // done as nobody.
    fs::create_directory(dir.Path("locked"));
    MakeFile(dir.Path("locked/gp2.exe"), 5702937);
    ::chmod(dir.Path("locked").c_str(), 0);
    ::chmod(dir.Root().c_str(), 0755);
    struct Case {
        std::string path;
        std::string reason; // empty for a file that is measured
    };
    const std::vector<Case> cases = {
        {dir.Path("real.exe"), ""},
        {"", "no file name given"},
        {dir.Path("0gp2.exe"), std::strerror(ENOENT)},
        {dir.Path("pipe.exe"), NotRegular(S_IFIFO)},
        {dir.Path("folder.exe"), NotRegular(S_IFDIR)},
        {dir.Path("dangling.exe"), std::strerror(ENOENT)},
        {dir.Path("loop.exe"), std::strerror(ELOOP)},
        {dir.Path("locked/gp2.exe"), std::strerror(EACCES)},
    };
    // The time limit keeps an open on the pipe from holding up the test if it blocks.
    const std::string wrong = RunInChild(
        [&] {
            std::string wrong;
            for (const Case& c : cases) {
                const GameFileLength length = MeasureGameFile(c.path);
                // A measured file must give the real length and no reason; any other entry must
                // give no length and exactly the expected reason.
                const bool right = c.reason.empty() ? length.bytes == 5702937 && length.reason.empty()
                                                    : !length.bytes && length.reason == c.reason;
                // Each wrong case adds a line with its path and what it gave, so the single
                // comparison below lists every failure at once.
                if (!right) wrong += c.path + ": " + (length.bytes ? std::to_string(*length.bytes) : length.reason) + "\n";
            }
            return wrong;
        },
        {.asNobody = true, .seconds = 10});
    ::chmod(dir.Path("locked").c_str(), 0755);
    EXPECT_EQ(wrong, "");
}

TEST_F(GameVersionTest, NameMatchesWithoutRegardToCaseAndTheFileStaysAsItWas)
{
    std::filesystem::create_directory(dir.Path("Game"));
    MakeFile(dir.Path("Game/gp2.exe"), 5707369);
    const auto before = std::filesystem::last_write_time(dir.Path("Game/gp2.exe"));

    // The path differs from the file in letter case and uses a backslash, yet it must find
    // Game/gp2.exe.
    const GameVersion version = DetectGameVersion(dir.Path("game\\GP2.EXE"));
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(*version, 2);
    // Size, modification time and first bytes are unchanged, so detection must only read the file.
    EXPECT_EQ(std::filesystem::file_size(dir.Path("Game/gp2.exe")), 5707369u);
    EXPECT_EQ(std::filesystem::last_write_time(dir.Path("Game/gp2.exe")), before);
    EXPECT_EQ(TestDirectory::ReadFile(dir.Path("Game/gp2.exe")).substr(0, 2), "MZ");
}

TEST_F(GameVersionTest, OnlyARegularFileHasAVersionAndNothingElseIsWaitedFor)
{
    namespace fs = std::filesystem;
    fs::create_directories(dir.Path("fifo"));
    ASSERT_EQ(::mkfifo(dir.Path("fifo/gp2.exe").c_str(), 0666), 0);
    fs::create_directories(dir.Path("folder/gp2.exe"));
    fs::create_directories(dir.Path("device"));
    // A link to a device fails as not regular even though its target exists.
    fs::create_symlink("/dev/zero", dir.Path("device/gp2.exe"));
    MakeFile(dir.Path("real.exe"), 5702937);
    fs::create_directories(dir.Path("link"));
    fs::create_symlink(dir.Path("real.exe"), dir.Path("link/gp2.exe"));
    // Each entry is named gp2.exe but is a pipe, a folder or a device, and none may give a
    // version.
    for (const char* name : {"fifo", "folder", "device"}) {
        SCOPED_TRACE(name);
        // In a child with a time limit, so that a look-up that waits fails
        // the test instead of holding it up.
        const std::string path = dir.Path(std::string(name) + "/gp2.exe");
        EXPECT_EQ(RunInChild([&] { return DetectGameVersion(path).has_value() ? "a version was found" : ""; },
                             {.seconds = 5}),
                  "");
    }
    // A link to a regular file is that file.
    EXPECT_EQ(DetectGameVersion(dir.Path("link/gp2.exe")), GameVersion(0));
}
