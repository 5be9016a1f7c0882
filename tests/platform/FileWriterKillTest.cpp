// What the file writer leaves when it is killed at any of its steps, and
// what it puts on the disk before it reports success.
#include "core/FileWriter.h"
#include "support/FileSnapshot.h"
#include "support/KillAtEveryCall.h"
#include "support/TestDirectory.h"
#include "support/Unprivileged.h"

#include <filesystem>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kOld = "[Settings]\r\nGP2Path=/games/an old and rather long folder name/\r\nVersion=English\r\n";
const std::string kShorter = "[Settings]\r\nGP2Path=/gp2/\r\n";
const std::string kLonger = kOld + "[PCX]\r\npicture=/games/gp2/Bitmaps/cpithi.pcx\r\n";

// Every step of a write: its files made and removed, its writes, its
// flushes, its owners, modes and attributes, its cut and its rename.
const std::vector<std::string> kCalls = {"openat", "unlinkat", "pwrite64", "fchown", "fchmod", "fsetxattr",
                                         "fremovexattr", "fsync", "ftruncate", "renameat"};

// The text, or the text followed by blanks only, which reads as the text.
bool ReadsAs(const std::string& contents, const std::string& text)
{
    return contents.starts_with(text) && contents.find_first_not_of(' ', text.size()) == std::string::npos;
}

class FileWriterKillTest : public DirectoryTest {};

} // namespace

TEST_F(FileWriterKillTest, AKillAtAnyStepLeavesTheOldTextOrTheNewAndNoLeftoverOutlivesTheNextWrite)
{
    const std::string folder = dir.Path("windows");
    const std::string path = folder + "/Ormlux.ini";
    for (const std::string& text : {kShorter, kLonger}) {
        SCOPED_TRACE(text.size());
        KillRun run;
        // An attribute of the user's own, so that the kills reach the copying
        // of attributes too, where the file system keeps them.
        bool attributes = false;
        run.prepare = [&] {
            TestDirectory::WriteFile(path, kOld);
            ::chmod(path.c_str(), 0640);
            attributes = SetAttribute(path, "user.origin", "kept");
        };
        run.check = [&](const std::string&) -> std::string {
            const std::string now = TestDirectory::ReadFile(path);
            if (now != kOld && now != text) return "the file holds neither text: " + now;
            const FileSnapshot file = SnapshotOf(path);
            if (file.mode != 0640) return "the file lost its mode";
            if (attributes && (!file.extended.count("user.origin") || file.extended.at("user.origin") != "kept")) return "the file lost its attribute";
            WriteFileAtomically(path, text);
            if (TestDirectory::Entries(folder) != std::set<std::string>{"Ormlux.ini"}) return "a leftover outlived the next write";
            return "";
        };
        int kills = 0;
        EXPECT_EQ(KillAtEveryCall({WRITE_FILE_TOOL, path, text}, kCalls, run, &kills), "");
        EXPECT_GT(kills, 10);
        EXPECT_EQ(TestDirectory::ReadFile(path), text);
    }
}

TEST_F(FileWriterKillTest, AKillAtAnyStepOfAWriteInPlaceLeavesAFileThatReadsAsTheOldTextOrTheNew)
{
    // A folder that takes no new file: the writer, not its owner, may only
    // write the file itself.
    const std::string folder = dir.Path("shared");
    const std::string path = folder + "/Lcd.ini";
    fs::create_directories(folder);
    std::vector<std::string> command = CommandAsNobody(dir, WRITE_FILE_TOOL, {path, ""});
    for (const std::string& text : {kShorter, kLonger}) {
        SCOPED_TRACE(text.size());
        command.back() = text;
        KillRun run;
        run.prepare = [&] {
            ::chmod(folder.c_str(), 0755);
            TestDirectory::WriteFile(path, kOld);
            ::chmod(path.c_str(), 0666);
            ::chmod(folder.c_str(), 0555);
        };
        run.check = [&](const std::string&) -> std::string {
            const std::string now = TestDirectory::ReadFile(path);
            if (!ReadsAs(now, kOld) && !ReadsAs(now, text)) return "the file reads as neither text: " + now;
            if (TestDirectory::Entries(folder) != std::set<std::string>{"Lcd.ini"}) return "a file was left beside it";
            return "";
        };
        int kills = 0;
        EXPECT_EQ(KillAtEveryCall(command, kCalls, run, &kills), "");
        EXPECT_GT(kills, 3);
        EXPECT_EQ(TestDirectory::ReadFile(path), text);
    }
    ::chmod(folder.c_str(), 0755);
}

TEST_F(FileWriterKillTest, TheFileAndThenItsFolderReachTheDiskBeforeTheWriteEnds)
{
    const std::string path = dir.Path("windows/Led.ini");
    TestDirectory::WriteFile(path, kOld);
    const std::string trace = TraceCalls({WRITE_FILE_TOOL, path, kLonger}, {"fsync", "renameat"});
    ASSERT_NE(trace, "");
    // fsync(3</.../windows/.Led.ini.saving>), the rename, fsync(4</.../windows>)
    const std::string folder = std::regex_replace(dir.Path("windows"), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    EXPECT_TRUE(std::regex_search(trace, std::regex("fsync\\(\\d+<" + folder + "/\\.Led\\.ini\\.saving>\\)[\\s\\S]*renameat\\([\\s\\S]*"
                                                    "fsync\\(\\d+<" + folder + ">\\)")))
        << trace;
}
