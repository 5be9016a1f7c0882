// The whole-file writer behind every INI, project and picture file.
#include "core/Exceptions.h"
#include "core/FileWriter.h"
#include "support/TestDirectory.h"
#include "support/Unprivileged.h"

#include <csignal>
#include <filesystem>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FileWriterTest : public DirectoryTest {
protected:
    // The names in a folder.
    static std::set<std::string> Entries(const std::string& folder)
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
        return names;
    }
    static mode_t ModeOf(const std::string& path)
    {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
};

// Sets the umask for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

} // namespace

TEST_F(FileWriterTest, WritesThroughSymbolicLinksAndKeepsThem)
{
    TestDirectory::WriteFile(dir.Path("data/target.ini"), "old");
    fs::create_symlink("data/target.ini", dir.Path("a.ini"));
    fs::create_symlink(dir.Path("a.ini"), dir.Path("b.ini")); // a link to a link
    fs::create_symlink("data/new.ini", dir.Path("c.ini"));    // a link to no file yet

    WriteFileAtomically(dir.Path("b.ini"), "through two links");
    WriteFileAtomically(dir.Path("c.ini"), "through a dangling link");

    for (const char* link : {"a.ini", "b.ini", "c.ini"}) EXPECT_TRUE(fs::is_symlink(dir.Path(link))) << link;
    EXPECT_EQ(TestDirectory::ReadFile(dir.Path("data/target.ini")), "through two links");
    EXPECT_EQ(TestDirectory::ReadFile(dir.Path("data/new.ini")), "through a dangling link");
    EXPECT_EQ(Entries(dir.Path("data")), (std::set<std::string>{"target.ini", "new.ini"}));
    EXPECT_EQ(Entries(dir.Root()), (std::set<std::string>{"a.ini", "b.ini", "c.ini", "data", "windows"}));
}

TEST_F(FileWriterTest, NamesUpToTheFolderLimitAreWritten)
{
    std::string accented;
    for (int i = 0; i < 125; ++i) accented += "\u00e9";
    for (const std::string& name : {std::string(251, 'n') + ".ini", accented + ".kvz", std::string(247, 'x') + "s.saving"}) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), 255u);
        const std::string path = dir.Path("long/" + name);
        fs::create_directories(dir.Path("long"));
        WriteFileAtomically(path, "one");
        WriteFileAtomically(path, "two");
        EXPECT_EQ(TestDirectory::ReadFile(path), "two");
        EXPECT_EQ(Entries(dir.Path("long")), (std::set<std::string>{name}));
        fs::remove(path);
    }
    // The temporary names stay within the limit, tell their files apart and
    // never cut a character in two.
    const std::string a = TemporaryNameFor(std::string(250, 'a') + "1.ini");
    const std::string b = TemporaryNameFor(std::string(250, 'a') + "2.ini");
    EXPECT_LE(a.size(), 255u);
    EXPECT_NE(a, b);
    EXPECT_EQ(TemporaryNameFor("a" + accented + ".kvz").find("\xC3~"), std::string::npos);
}

TEST_F(FileWriterTest, AWriterKilledBeforeItsRenameLeavesNothingThatOutlivesTheNextWrite)
{
    const std::string path = dir.Path("work/tmp.bmp");
    TestDirectory::WriteFile(path, "the old picture");
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        WriteFileAtomically(path, std::string(std::size_t(192) << 20, 'p'));
        ::_exit(0);
    }
    // Kill it as soon as its temporary file is there.
    bool seen = false;
    for (int status; !seen && ::waitpid(writer, &status, WNOHANG) == 0;)
        if (Entries(dir.Path("work")).size() > 1) {
            ::kill(writer, SIGKILL);
            seen = true;
        }
    int status = 0;
    ::waitpid(writer, &status, 0);
    if (!seen) GTEST_SKIP() << "the writer finished before it could be caught";
    EXPECT_GT(Entries(dir.Path("work")).size(), 1u);
    EXPECT_EQ(TestDirectory::ReadFile(path), "the old picture");

    WriteFileAtomically(path, "the new picture");
    EXPECT_EQ(TestDirectory::ReadFile(path), "the new picture");
    EXPECT_EQ(Entries(dir.Path("work")), (std::set<std::string>{"tmp.bmp"}));
}

TEST_F(FileWriterTest, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsModeAndOwners)
{
    for (mode_t mask : {mode_t(022), mode_t(077), mode_t(0), mode_t(027)}) {
        SCOPED_TRACE(mask);
        const Umask umask(mask);
        const std::string path = dir.Path("new-" + std::to_string(mask));
        WriteFileAtomically(path, "x");
        EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    }
    const Umask umask(022);
    const std::string path = dir.Path("project.kvz");
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
        SCOPED_TRACE(mode);
        TestDirectory::WriteFile(path, "old");
        ::chmod(path.c_str(), mode);
        WriteFileAtomically(path, "new");
        EXPECT_EQ(ModeOf(path), mode);
    }
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
        WriteFileAtomically(path, "newer");
        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 4242u);
        EXPECT_EQ(st.st_gid, 4343u);
    }
}

TEST_F(FileWriterTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    const std::string folder = dir.Path("shared");
    const std::string path = folder + "/Ormlux.ini";
    TestDirectory::WriteFile(path, "[Settings]\r\nGP2Path=c:\\GP2\\\r\n");
    const std::string result = RunUnprivileged(dir, [&]() -> std::string {
        ::chmod(folder.c_str(), 0555);
        const std::string longer = "[Settings]\r\nGP2Path=/games/a much longer folder/\r\nVersion=French\r\n";
        WriteFileAtomically(path, longer);
        if (TestDirectory::ReadFile(path) != longer) return "the longer text was not written";
        WriteFileAtomically(path, "[Settings]\r\n");
        if (TestDirectory::ReadFile(path) != "[Settings]\r\n") return "the shorter text was not cut to its length";
        if (Entries(folder) != std::set<std::string>{"Ormlux.ini"}) return "a file was left beside it";
        // A write that fails half way puts the old text back.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{20, 20};
        ::setrlimit(RLIMIT_FSIZE, &small);
        try {
            WriteFileAtomically(path, std::string(100, 'z'));
            return "a write beyond the size limit succeeded";
        } catch (const EInOutError& e) {
            if (std::string(e.what()).rfind("Unable to write to " + path + ": ", 0) != 0)
                return std::string("wrong message: ") + e.what();
        }
        if (TestDirectory::ReadFile(path) != "[Settings]\r\n") return "the old text was not put back";
        // No file there: nothing to write in place.
        try {
            WriteFileAtomically(folder + "/new.ini", "x");
            return "a new file was made in a folder that takes none";
        } catch (const EInOutError&) {
        }
        return "";
    });
    EXPECT_EQ(result, "");
    ::chmod(folder.c_str(), 0755);
}

TEST_F(FileWriterTest, AReadOnlyFileIsRefusedForEveryUser)
{
    const std::string path = dir.Path("project.kvz");
    TestDirectory::WriteFile(path, "old");
    ::chmod(path.c_str(), 0444);
    EXPECT_THROW(WriteFileAtomically(path, "new"), EInOutError);
    EXPECT_EQ(TestDirectory::ReadFile(path), "old");
    EXPECT_EQ(Entries(dir.Root()), (std::set<std::string>{"project.kvz", "windows"}));
}
