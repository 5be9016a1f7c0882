// The whole-file writer behind every INI, project and picture file.
#include "core/Exceptions.h"
#include "core/FileWriter.h"
#include "core/TemporaryFile.h"
#include "support/FailureOf.h"
#include "support/SharedWrites.h"
#include "support/TestDirectory.h"
#include "support/Umask.h"
#include "support/Unprivileged.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Fixture on DirectoryTest, whose dir gives each test its own tree; the entry checks below show
// that this tree starts with a single windows folder.
class FileWriterTest : public DirectoryTest {
protected:
    // Keeps the permission bits together with setuid, setgid and sticky (07777), and returns 0
    // when stat fails, so a missing file never matches the nonzero modes these tests expect.
    static mode_t ModeOf(const std::string& path)
    {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
};

} // namespace

TEST_F(FileWriterTest, WritesThroughSymbolicLinksAndKeepsThem)
{
    TestDirectory::WriteFile(dir.Path("data/target.ini"), "old");
    // A relative target resolves from the link's own folder, so a.ini in the root names
    // data/target.ini.
    fs::create_symlink("data/target.ini", dir.Path("a.ini"));
    // b.ini holds an absolute path to a.ini, so the writer has to follow two links to reach the
    // file.
    fs::create_symlink(dir.Path("a.ini"), dir.Path("b.ini")); // a link to a link
    // Nothing exists at data/new.ini yet, so the write has to create the file that the link names
    // rather than replace the link.
    fs::create_symlink("data/new.ini", dir.Path("c.ini"));    // a link to no file yet

    WriteFileAtomically(dir.Path("b.ini"), "through two links");
    WriteFileAtomically(dir.Path("c.ini"), "through a dangling link");

    for (const char* link : {"a.ini", "b.ini", "c.ini"}) EXPECT_TRUE(fs::is_symlink(dir.Path(link))) << link;
    EXPECT_EQ(TestDirectory::ReadFile(dir.Path("data/target.ini")), "through two links");
    EXPECT_EQ(TestDirectory::ReadFile(dir.Path("data/new.ini")), "through a dangling link");
    // Only the two targets are in data, with no temporary left beside them.
    EXPECT_EQ(TestDirectory::Entries(dir.Path("data")), (std::set<std::string>{"target.ini", "new.ini"}));
    // The root still holds just the three links, the data folder and the fixture's windows folder,
    // so no link was replaced by a file and no temporary stayed there.
    EXPECT_EQ(TestDirectory::Entries(dir.Root()), (std::set<std::string>{"a.ini", "b.ini", "c.ini", "data", "windows"}));
}

TEST_F(FileWriterTest, NamesUpToTheFolderLimitAreWritten)
{
    // 125 copies of é, two bytes each in UTF-8, make 250 bytes; with .kvz the name is 254 bytes.
    std::string accented;
    for (int i = 0; i < 125; ++i) accented += "\u00e9";
    // Each name sits at or just under the usual 255-byte limit: 251 + 4, 250 + 4 and 247 + 8
    // bytes. The last one ends in .saving as the writer's temporary names do, and a temporary name
    // adds a leading dot and .saving, which here would give 263 bytes, so the writer has to
    // shorten it.
    for (const std::string& name : {std::string(251, 'n') + ".ini", accented + ".kvz", std::string(247, 'x') + "s.saving"}) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), 255u);
        const std::string path = dir.Path("long/" + name);
        fs::create_directories(dir.Path("long"));
        WriteFileAtomically(path, "one");
        // The second write replaces a file that already exists, which goes through a temporary
        // name beside it.
        WriteFileAtomically(path, "two");
        EXPECT_EQ(TestDirectory::ReadFile(path), "two");
        // Only the name itself is left in the folder, with no temporary.
        EXPECT_EQ(TestDirectory::Entries(dir.Path("long")), (std::set<std::string>{name}));
        // Removed so that the next case's entry check sees only its own name.
        fs::remove(path);
    }
    // The temporary names stay within the limit, tell their files apart and
    // never cut a character in two.
    const std::string a = TemporaryNameFor(std::string(250, 'a') + "1.ini");
    // Differs from a in a single byte near the end, so a shortened temporary name still has to
    // keep that difference.
    const std::string b = TemporaryNameFor(std::string(250, 'a') + "2.ini");
    EXPECT_LE(a.size(), 255u);
    EXPECT_NE(a, b);
    // 0xC3 is the first of é's two UTF-8 bytes; finding it directly before '~' would mean that the
    // name was cut between them.
    EXPECT_EQ(TemporaryNameFor("a" + accented + ".kvz").find("\xC3~"), std::string::npos);
}

TEST_F(FileWriterTest, AWriterKilledBeforeItsRenameLeavesNothingThatOutlivesTheNextWrite)
{
    const std::string path = dir.Path("work/tmp.bmp");
    TestDirectory::WriteFile(path, "the old picture");
    // The child writes 192 MiB (192 << 20 = 201,326,592 bytes), so that its temporary file exists
    // long enough to be seen.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        WriteFileAtomically(path, std::string(std::size_t(192) << 20, 'p'));
        ::_exit(0);
    }
    // Kill it as soon as its temporary file is there.
    bool seen = false;
    // waitpid with WNOHANG returns 0 while the child still runs; the loop ends once a second entry
    // appears and the child is killed, or once the child has exited on its own.
    for (int status; !seen && ::waitpid(writer, &status, WNOHANG) == 0;)
        if (TestDirectory::Entries(dir.Path("work")).size() > 1) {
            ::kill(writer, SIGKILL);
            seen = true;
        }
    // The blocking waitpid reaps the child in either case, so it can no longer be writing when the
    // checks run.
    int status = 0;
    ::waitpid(writer, &status, 0);
    // A writer that finished first leaves nothing to examine, so the test is skipped rather than
    // failed.
    if (!seen) GTEST_SKIP() << "the writer finished before it could be caught";
    // The killed writer's temporary is still there beside tmp.bmp.
    EXPECT_GT(TestDirectory::Entries(dir.Path("work")).size(), 1u);
    // The kill came before the rename, so the old text is expected intact.
    EXPECT_EQ(TestDirectory::ReadFile(path), "the old picture");

    // The next write has to clear the leftover, so that afterwards only tmp.bmp remains.
    WriteFileAtomically(path, "the new picture");
    EXPECT_EQ(TestDirectory::ReadFile(path), "the new picture");
    EXPECT_EQ(TestDirectory::Entries(dir.Path("work")), (std::set<std::string>{"tmp.bmp"}));
}

TEST_F(FileWriterTest, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsModeAndOwners)
{
    // Under each umask a new file gets 0666 minus the mask: 022 gives 0644, 077 gives 0600, 0
    // gives 0666 and 027 gives 0640.
    for (mode_t mask : {mode_t(022), mode_t(077), mode_t(0), mode_t(027)}) {
        SCOPED_TRACE(mask);
        const Umask umask(mask);
        const std::string path = dir.Path("new-" + std::to_string(mask));
        WriteFileAtomically(path, "x");
        EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    }
    const Umask umask(022);
    const std::string path = dir.Path("project.kvz");
    // A file that already exists keeps its mode even where the umask would give less: 0755 under
    // 022 stays 0755 and does not become 0644.
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
        SCOPED_TRACE(mode);
        TestDirectory::WriteFile(path, "old");
        ::chmod(path.c_str(), mode);
        WriteFileAtomically(path, "new");
        EXPECT_EQ(ModeOf(path), mode);
    }
    // Only the superuser may give a file to other owners, so the owner check runs only as root.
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
    // Runs without privileges because the superuser passes folder permissions, so a 0555 folder
    // would not keep it from adding entries; any failure comes back as a nonempty string.
    const std::string result = RunUnprivileged(dir, [&]() -> std::string {
        ::chmod(folder.c_str(), 0555);
        const std::string longer = "[Settings]\r\nGP2Path=/games/a much longer folder/\r\nVersion=French\r\n";
        // The longer text has to grow the existing file in place.
        WriteFileAtomically(path, longer);
        if (TestDirectory::ReadFile(path) != longer) return "the longer text was not written";
        // The shorter text would leave old bytes past its end unless the file is cut to its 12
        // bytes.
        WriteFileAtomically(path, "[Settings]\r\n");
        if (TestDirectory::ReadFile(path) != "[Settings]\r\n") return "the shorter text was not cut to its length";
        if (TestDirectory::Entries(folder) != std::set<std::string>{"Ormlux.ini"}) return "a file was left beside it";
        // A write that fails half way puts the old text back.
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the 20-byte limit fails with EFBIG instead of ending
        // the process.
        const rlimit small{20, 20};
        ::setrlimit(RLIMIT_FSIZE, &small);
        try {
            // 100 bytes cannot fit under the 20-byte limit while the current 12-byte text can, so
            // the writer can still write the old text back after failing.
            WriteFileAtomically(path, std::string(100, 'z'));
            return "a write beyond the size limit succeeded";
        } catch (const EInOutError& e) {
            // rfind at position 0 checks that the message begins with "Unable to write to <path>:
            // ".
            if (std::string(e.what()).rfind("Unable to write to " + path + ": ", 0) != 0)
                return std::string("wrong message: ") + e.what();
        }
        if (TestDirectory::ReadFile(path) != "[Settings]\r\n") return "the old text was not put back";
        // A write that fails before it changes anything says no more than
        // why it failed.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        // With the limit at 0 nothing can be written, so the message has to carry the system's
        // reason, "File too large" for EFBIG, and say nothing of putting text back.
        const std::string failure = FailureOf([&] { WriteFileAtomically(path, "[Other]\r\n"); });
        if (failure.find("File too large") == std::string::npos || failure.find("put back") != std::string::npos)
            return "wrong message for a write that changed nothing: " + failure;
        // The failed write left the earlier 12-byte text.
        if (TestDirectory::ReadFile(path) != "[Settings]\r\n") return "a failed write changed the file";
        // No file there: nothing to write in place.
        try {
            // With no file there, nothing can be written in place and the folder takes no new
            // entry, so this call has to raise.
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
    // For any user, the superuser included, a rename over a 0444 file in a writable folder would
    // succeed, so the refusal has to come from the file's own mode.
    EXPECT_THROW(WriteFileAtomically(path, "new"), EInOutError);
    EXPECT_EQ(TestDirectory::ReadFile(path), "old");
    // No temporary was left in the root.
    EXPECT_EQ(TestDirectory::Entries(dir.Root()), (std::set<std::string>{"project.kvz", "windows"}));
}

TEST_F(FileWriterTest, AFileInAMissingFolderIsRefusedAndNothingIsMade)
{
    const std::string path = dir.Path("no/such/f.txt");
    try {
        WriteFileAtomically(path, "x");
        ADD_FAILURE() << "a file was written into a missing folder";
    } catch (const EInOutError& e) {
        // The message starts with the path as it was given.
        EXPECT_EQ(std::string(e.what()).rfind("Unable to write to " + path, 0), 0u) << e.what();
    }
    // The missing folders were not created.
    EXPECT_EQ(TestDirectory::Entries(dir.Root()), (std::set<std::string>{"windows"}));
}

TEST_F(FileWriterTest, WhatStandsAtTheTemporaryNameIsRemovedAndNeverWrittenInto)
{
    // A 100000-byte file that anything standing at the temporary name could point into.
    const std::string game = dir.Path("GP2/gp2.exe");
    const std::string gameBytes(100000, 'g');
    TestDirectory::WriteFile(game, gameBytes);
    const std::string folder = dir.WinDir();
    const std::string path = folder + "/Led.ini";
    // The writer's temporary name for Led.ini: a leading dot, then the name, then .saving.
    const std::string temporary = folder + "/.Led.ini.saving";
    struct Case {
        const char* what;
        std::function<void()> make;
        // Whether the writer can clear the thing away; a folder that still has an entry in it is
        // not removed, so it stays and the writer has to use another name.
        bool removable;
    } cases[] = {
        {"a hard link to gp2.exe", [&] { fs::create_hard_link(game, temporary); }, true},
        {"a symbolic link to gp2.exe", [&] { fs::create_symlink(game, temporary); }, true},
        {"what a killed writer left", [&] { TestDirectory::WriteFile(temporary, "[LED0]\r\nX="); }, true},
        {"a named pipe", [&] { ::mkfifo(temporary.c_str(), 0666); }, true},
        {"a folder", [&] { fs::create_directories(temporary + "/inside"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        WriteFileAtomically(path, "[LED0]\r\nX=1\r\n");
        EXPECT_EQ(TestDirectory::ReadFile(path), "[LED0]\r\nX=1\r\n");
        // A link count of one shows that the saved file is its own inode and not the planted hard
        // link to gp2.exe.
        EXPECT_EQ(fs::hard_link_count(path), 1u);
        EXPECT_EQ(TestDirectory::ReadFile(game), gameBytes);
        // Back to one link, so the hard link at the temporary name was removed, and gp2.exe itself
        // was never written through it.
        EXPECT_EQ(fs::hard_link_count(game), 1u);
        std::set<std::string> expected{"Led.ini"};
        if (!c.removable) expected.insert(".Led.ini.saving");
        EXPECT_EQ(TestDirectory::Entries(folder), expected);
        // Clears what is left so that the next case starts with nothing at the temporary name and
        // no Led.ini.
        fs::remove_all(temporary);
        fs::remove(path);
    }
}

TEST_F(FileWriterTest, InAFolderEveryUserWritesAnotherUsersFileAtTheTemporaryNameIsNeverUsed)
{
    // Planting as one user and writing as another needs a change of user, which only the superuser
    // can make.
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser, to be two users";
    const std::string shared = dir.Path("shared");
    fs::create_directories(shared);
    ::chmod(dir.Root().c_str(), 0755);
    ::chmod(shared.c_str(), 01777);
    // O_EXCL makes planting fail if the name is taken; fchmod sets 0666 regardless of the umask,
    // so any user can write the planted file.
    const auto plant = [](const std::string& name) -> std::string {
        const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
        if (fd < 0) return "cannot plant " + name;
        ::fchmod(fd, 0666);
        const bool written = ::write(fd, "planted", 7) == 7;
        ::close(fd);
        return written ? "" : "cannot write " + name;
    };
    // Another user comes first: the saved file must not be his.
    ASSERT_EQ(RunAsNobody([&] { return plant(shared + "/.project.kvz.saving"); }), "");
    WriteFileAtomically(shared + "/project.kvz", "mine");
    struct stat st;
    ASSERT_EQ(::stat((shared + "/project.kvz").c_str(), &st), 0);
    // Owned by root, so the saved file is a new one and not nobody's planted file.
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(TestDirectory::ReadFile(shared + "/project.kvz"), "mine");
    // Root may remove another user's file even in the sticky folder, so the planted file is gone.
    EXPECT_FALSE(fs::exists(shared + "/.project.kvz.saving"));

    // A file at the name that the writer may not remove: another name.
    ASSERT_EQ(plant(shared + "/.notes.ini.saving"), "");
    EXPECT_EQ(RunAsNobody([&]() -> std::string {
                  // The write as nobody still has to succeed, so it has to use another temporary
                  // name.
                  WriteFileAtomically(shared + "/notes.ini", "nobody's");
                  return TestDirectory::ReadFile(shared + "/notes.ini") == "nobody's" ? "" : "not written";
              }),
              "");
    // Root's planted file keeps its text and is the only entry beside the two saved files.
    EXPECT_EQ(TestDirectory::ReadFile(shared + "/.notes.ini.saving"), "planted");
    EXPECT_EQ(TestDirectory::Entries(shared), (std::set<std::string>{"project.kvz", "notes.ini", ".notes.ini.saving"}));
}

TEST_F(FileWriterTest, WritersOfOneFileTakeTurnsAndEveryOneSucceeds)
{
    const std::string path = dir.WinDir() + "/Lcd.ini";
    // Two mixes, traced by their number of writers; Run's result must be 0, where each call counts
    // as a success when FailureOf found nothing raised.
    for (const SharedWrites writes : {SharedWrites{16, 3, 65536}, SharedWrites{2, 40, 65536}}) {
        SCOPED_TRACE(writes.writers);
        EXPECT_EQ(writes.Run([&](int writer, int write) {
                      // FailureOf returns "<nothing raised>" when the call throws nothing.
                      return FailureOf([&] { WriteFileAtomically(path, writes.Text(writer, write)); }) == "<nothing raised>";
                  }),
                  0);
        const std::string now = TestDirectory::ReadFile(path);
        // HeldBy checks the final text against the writers' texts; on failure only its first 20
        // bytes are printed.
        EXPECT_TRUE(writes.HeldBy(now, true)) << now.substr(0, 20);
        // No writer left a temporary behind.
        EXPECT_EQ(TestDirectory::Entries(dir.WinDir()), (std::set<std::string>{"Lcd.ini"}));
    }
}

TEST_F(FileWriterTest, OnlyARegularFileIsWrittenAndWhatALinkNamesInsteadStaysAsItWas)
{
    ASSERT_EQ(::mkfifo(dir.Path("pipe").c_str(), 0666), 0);
    fs::create_directories(dir.Path("folder"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.Path("socket");
    // sun_path is a fixed array; the path and the terminating zero, which comes from the zeroed
    // address, have to fit in it.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // bind creates the socket's entry at socketPath.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The null device, made here: a device node is never replaced.
    const bool device = ::mknod(dir.Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // loop-a.ini and loop-b.ini name each other, so following them never reaches a file.
    fs::create_symlink("loop-b.ini", dir.Path("loop-a.ini"));
    fs::create_symlink("loop-a.ini", dir.Path("loop-b.ini"));
    struct Case {
        const char* name;
        const char* target; // nothing: not a link
        fs::file_type kind;
        const char* reason;
    } cases[] = {
        {"Led.ini", "pipe", fs::file_type::fifo, "named pipe"},
        {"Mod.ini", "null", fs::file_type::character, "device"},
        {"Lcd.ini", "socket", fs::file_type::socket, "socket"},
        {"project.kvz", "folder", fs::file_type::directory, "folder"},
        {"loop-a.ini", nullptr, fs::file_type::symlink, "symbolic links"},
        {"pipe", nullptr, fs::file_type::fifo, "named pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Making a device fails for other users, so that case is skipped when mknod failed.
        if (c.kind == fs::file_type::character && !device) continue; // only the superuser makes devices
        const std::string path = dir.Path(c.name);
        // A case with a target is a symbolic link to a special file; a case without one is tested
        // at its own path.
        if (c.target) fs::create_symlink(c.target, path);
        const std::string failure = FailureOf([&] { WriteFileAtomically(path, "[LED0]\r\nX=1\r\n"); });
        // The message starts with the path as given, followed by a colon.
        EXPECT_EQ(failure.rfind("Unable to write to " + path + ": ", 0), 0u) << failure;
        // It also names the kind of file, as given in the case's reason.
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
        if (c.target) {
            EXPECT_TRUE(fs::is_symlink(path));
            // The link still names its target, so it was not replaced by a regular file.
            EXPECT_EQ(fs::read_symlink(path), c.target);
            // The target kept its type, so nothing was written into it or put in its place.
            EXPECT_EQ(fs::symlink_status(dir.Path(c.target)).type(), c.kind);
        } else {
            EXPECT_EQ(fs::symlink_status(path).type(), c.kind);
        }
    }
    // Nothing was written into the folder that a link named.
    EXPECT_TRUE(fs::is_empty(dir.Path("folder")));
    ::close(sock);
}

TEST_F(FileWriterTest, AFileIsChangedThroughACopyThatTakesItsPlaceWithItsModeAndOwners)
{
    const std::string path = dir.Path("GP2/gp2.exe");
    const std::string bytes(300000, 'g');
    TestDirectory::WriteFile(path, bytes);
    ::chmod(path.c_str(), 0640);
    const bool root = ::geteuid() == 0;
    // chown to 4242:4343 needs the superuser, so the owners are checked only as root.
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
    }
    // Patches the copy by its name, as the engine does.
    const auto patch = [&](const std::string& copy) {
        // The callback receives the path of a copy, never the file itself.
        EXPECT_NE(copy, path);
        // The copy starts as a full copy of the 300000 bytes.
        EXPECT_EQ(TestDirectory::ReadFile(copy), bytes);
        const int fd = ::open(copy.c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        // Five bytes at offset 1000, which the expected text below mirrors.
        EXPECT_EQ(::pwrite(fd, "PATCH", 5, 1000), 5);
        ::close(fd);
    };
    // true reports that the patched copy took the file's place.
    EXPECT_TRUE(ChangeThroughCopy(path, patch));
    std::string patched = bytes;
    patched.replace(1000, 5, "PATCH");
    EXPECT_EQ(TestDirectory::ReadFile(path), patched);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Mode 0640 survives the replacement.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 4242u);
        EXPECT_EQ(st.st_gid, 4343u);
    }
    // No copy was left in GP2.
    EXPECT_EQ(TestDirectory::Entries(dir.Path("GP2")), (std::set<std::string>{"gp2.exe"}));

    // A change that fails leaves the file as it was, and its failure reaches
    // the caller as it was raised.
    EXPECT_THROW(ChangeThroughCopy(path, [](const std::string&) { throw EConvertError("'x' is not a valid integer value"); }),
                 EConvertError);
    // The throwing change left the earlier patched text, and EXPECT_THROW above saw EConvertError
    // itself and not an EInOutError wrapping it.
    EXPECT_EQ(TestDirectory::ReadFile(path), patched);
    EXPECT_EQ(TestDirectory::Entries(dir.Path("GP2")), (std::set<std::string>{"gp2.exe"}));

    // What is no regular file is refused.
    ASSERT_EQ(::mkfifo(dir.Path("GP2/pipe.exe").c_str(), 0666), 0);
    // A named pipe and a missing file both raise EInOutError.
    EXPECT_THROW(ChangeThroughCopy(dir.Path("GP2/pipe.exe"), patch), EInOutError);
    EXPECT_THROW(ChangeThroughCopy(dir.Path("GP2/missing.exe"), patch), EInOutError);
}

TEST_F(FileWriterTest, AFileWhoseFolderTakesNoNewFileIsLeftToBeChangedInPlace)
{
    const std::string folder = dir.Path("GP2");
    const std::string path = folder + "/gp2.exe";
    TestDirectory::WriteFile(path, "the game");
    const std::string result = RunUnprivileged(dir, [&]() -> std::string {
        ::chmod(folder.c_str(), 0555);
        bool changed = false;
        // false, with the callback never run, leaves the caller to change the file itself, since
        // no copy can take its place in a 0555 folder.
        if (ChangeThroughCopy(path, [&](const std::string&) { changed = true; })) return "changed through a copy";
        if (changed) return "the change ran";
        if (TestDirectory::ReadFile(path) != "the game") return "the file changed";
        if (TestDirectory::Entries(folder) != std::set<std::string>{"gp2.exe"}) return "a file was left beside it";
        return "";
    });
    EXPECT_EQ(result, "");
    ::chmod(folder.c_str(), 0755);
}
