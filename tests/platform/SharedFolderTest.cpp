// How the file writer and reader behave among other users: writers that get
// no turn, what a saved file keeps of what it had, what a new file gets
// from its folder, and links in folders everyone may write to.
#include "core/Exceptions.h"
#include "core/FileReader.h"
#include "core/FileWriter.h"
#include "support/FailureOf.h"
#include "support/FileSnapshot.h"
#include "support/SharedWrites.h"
#include "support/TestDirectory.h"
#include "support/Umask.h"
#include "support/Unprivileged.h"

#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Entry tags for AclText, with the tag values of Linux POSIX ACL entries: the owner, one named
// user, the owning group, the mask that caps the group class, and everyone else.
constexpr std::uint16_t UserObj = 0x01, User = 0x02, GroupObj = 0x04, Mask = 0x10, Other = 0x20;
// Linux keeps a file's access ACL under the first name, and under the second a folder's default
// ACL, which new files made in it inherit.
constexpr const char* kAccessAcl = "system.posix_acl_access";
constexpr const char* kDefaultAcl = "system.posix_acl_default";

// The password database's id for the user, or the given fallback where the system has no such
// user.
uid_t IdOf(const char* user, uid_t otherwise)
{
    const passwd* p = ::getpwnam(user);
    return p ? p->pw_uid : otherwise;
}

// Looked up once, when the tests start; it is 65534 on a system without a "nobody" entry.
const uid_t kNobody = IdOf("nobody", 65534);

class SharedFolderTest : public DirectoryTest {
protected:
    // The ACL and an attribute of the user's own on path; false where the
    // file system keeps neither.
    static bool GiveAclAndAttribute(const std::string& path, std::uint16_t groupPerm)
    {
        // The && means the user attribute is only tried after the ACL was kept. The ACL gives the
        // owner read and write (6), user 4242 read (4), and other users nothing; the group gets
        // groupPerm and the mask is set to the same value, so the group's effective rights are
        // groupPerm.
        return SetAttribute(path, kAccessAcl,
                            AclText({{UserObj, 6}, {User, 4, 4242}, {GroupObj, groupPerm}, {Mask, groupPerm}, {Other, 0}})) &&
               SetAttribute(path, "user.origin", "the game's own");
    }
};

// What writers that share a file and get no turn did: "" when every write
// succeeded or said that another took its place at the same moment, and the
// file holds one writer's whole text with its mode.
std::string WriteTogether(const std::string& path, const SharedWrites& writes, mode_t mode)
{
    // The lambda returns true for a write that counts as done, and the number Run returns is taken
    // as the count of failed writes.
    const int failed = writes.Run([&](int writer, int write) {
        const std::string failure = FailureOf([&] { WriteFileAtomically(path, writes.Text(writer, write)); });
        // A write that lost the race and reported it with "at the same moment" is accepted, since
        // another writer's whole text then stands.
        return failure == "<nothing raised>" || failure.find("at the same moment") != std::string::npos;
    });
    if (failed) return std::to_string(failed) + " writes failed";
    const FileSnapshot now = SnapshotOf(path);
    // At most the first 20 characters are shown, to keep the failure readable.
    if (!writes.HeldBy(now.contents, false)) return "the file holds no writer's whole text: " + now.contents.substr(0, 20);
    if (now.mode != mode) return "the file lost its mode";
    return "";
}

} // namespace

TEST_F(SharedFolderTest, WritersThatGetNoTurnNeverTakeEachOthersTemporaryFiles)
{
    // A folder its writers may not read takes no lock: as the user it is
    // handed to, who may write it but not read it.
    const std::string folder = dir.Path("drop");
    // The file is written before the folder's mode is changed, while it can still be made.
    const std::string path = folder + "/Ormlux.ini";
    TestDirectory::WriteFile(path, "[Settings]\r\n");
    ::chmod(path.c_str(), 0640);
    const std::string result = RunUnprivileged(dir, [&]() -> std::string {
        ::chmod(folder.c_str(), 0333);
        const std::string wrong = WriteTogether(path, {4, 25, 65536}, 0640);
        ::chmod(folder.c_str(), 0755);
        if (!wrong.empty()) return wrong;
        // Only the original name may remain, which means no write left a temporary file behind.
        return TestDirectory::Entries(folder) == std::set<std::string>{"Ormlux.ini"} ? "" : "a temporary file was left";
    });
    EXPECT_EQ(result, "");
}

TEST_F(SharedFolderTest, ASavedFileKeepsItsOwnerGroupModeAclAndAttributes)
{
    // Only the superuser may hand the file to another owner, so without it the owner check covers
    // the current user alone.
    const bool root = ::geteuid() == 0;
    const std::string path = dir.Path("GP2/gp2.exe");
    // One save writes the file directly; the other edits a copy that ChangeThroughCopy then puts
    // in place. Both must keep the same things.
    const std::function<void(const std::string&)> ways[] = {
        [](const std::string& p) { WriteFileAtomically(p, "the new text"); },
        [](const std::string& p) {
            ASSERT_TRUE(ChangeThroughCopy(p, [](const std::string& copy) { TestDirectory::WriteFile(copy, "the new text"); }));
        },
    };
    for (const auto& save : ways) {
        // Each way starts from a fresh file with the old text, the owner, the mode, the ACL and
        // the attribute.
        TestDirectory::WriteFile(path, "the old text");
        if (root) {
            ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
        }
        ::chmod(path.c_str(), 0640);
        // The group may read only, as the ACL's mask says.
        if (!GiveAclAndAttribute(path, 4)) {
            // The skip ends the whole test, so neither way is tried where ACLs are not kept.
            GTEST_SKIP() << "the file system keeps no ACL";
        }
        const FileSnapshot before = SnapshotOf(path);
        save(path);
        const FileSnapshot after = SnapshotOf(path);
        // A new inode shows that the file was replaced rather than rewritten. The attribute check
        // below then shows that the replacement carried everything over.
        EXPECT_NE(after.inode, before.inode) << "not replaced";
        EXPECT_EQ(after.contents, "the new text");
        EXPECT_EQ(LostAttributes(before, after, false), "");
        // No temporary copy may be left in the folder.
        EXPECT_EQ(TestDirectory::Entries(dir.Path("GP2")), std::set<std::string>{"gp2.exe"});
    }
}

TEST_F(SharedFolderTest, AnotherUsersFileIsWrittenInPlaceWithAllItHad)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser, to be two users";
    // A shared game folder: gp2.exe is daemon's, and nobody's group may write it.
    const std::string folder = dir.Path("GP2");
    const std::string path = folder + "/gp2.exe";
    TestDirectory::WriteFile(path, "the old text");
    ::chmod(dir.Root().c_str(), 0755);
    ::chmod(folder.c_str(), 0777);
    // The file belongs to daemon (uid 1 where there is no such user) and to nobody's group.
    ASSERT_EQ(::chown(path.c_str(), IdOf("daemon", 1), kNobody), 0);
    ::chmod(path.c_str(), 0664);
    // A groupPerm of 6 makes the ACL mask grant the group read and write, which is what lets
    // nobody write the file.
    if (!GiveAclAndAttribute(path, 6)) GTEST_SKIP() << "the file system keeps no ACL";
    const FileSnapshot before = SnapshotOf(path);
    EXPECT_EQ(RunAsNobody([&]() -> std::string {
                  // Changing through a copy must refuse here. A file made by nobody would be owned
                  // by nobody, not by daemon.
                  if (ChangeThroughCopy(path, [](const std::string&) {})) return "changed through a copy";
                  // This write has to go into the existing file, since a replacement would lose
                  // daemon's ownership.
                  WriteFileAtomically(path, "nobody's text");
                  return "";
              }),
              "");
    const FileSnapshot after = SnapshotOf(path);
    EXPECT_EQ(after.contents, "nobody's text");
    EXPECT_EQ(LostAttributes(before, after, true), "");
    // Nothing besides the file may be left in the shared folder.
    EXPECT_EQ(TestDirectory::Entries(folder), std::set<std::string>{"gp2.exe"});
}

TEST_F(SharedFolderTest, AFileWithOtherNamesIsWrittenInPlace)
{
    const std::string path = dir.Path("Led.ini");
    TestDirectory::WriteFile(path, "old");
    // With a second name, replacing the file would leave other-name.ini holding the old text. The
    // same inode and the new text under the other name show that it was written in place.
    fs::create_hard_link(path, dir.Path("other-name.ini"));
    const ino_t inode = SnapshotOf(path).inode;
    WriteFileAtomically(path, "new");
    EXPECT_EQ(SnapshotOf(path).inode, inode);
    EXPECT_EQ(TestDirectory::ReadFile(dir.Path("other-name.ini")), "new");
}

TEST_F(SharedFolderTest, ANewFileGetsWhatItsFolderGivesANewFile)
{
    // When a folder has a default ACL the system does not apply the umask to new files. A writer
    // that applied 022 itself would therefore differ from made.ini.
    const Umask umask(022);
    struct Case {
        const char* what;
        std::string defaultAcl;
    } cases[] = {
        {"the group reads, one more user writes",
         AclText({{UserObj, 6}, {User, 6, kNobody}, {GroupObj, 4}, {Mask, 6}, {Other, 0}})},
        {"only the owner", AclText({{UserObj, 6}, {GroupObj, 0}, {Other, 0}})},
    };
    // Each case gets its own numbered folder, folder1 and folder2, so the default ACLs do not mix.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = dir.Path("folder" + std::to_string(++n));
        fs::create_directories(folder);
        if (!SetAttribute(folder, kDefaultAcl, c.defaultAcl)) GTEST_SKIP() << "the file system keeps no ACL";
        // What the system gives a file made there.
        const int fd = ::open((folder + "/made.ini").c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
        ASSERT_GE(fd, 0);
        ::close(fd);
        const FileSnapshot made = SnapshotOf(folder + "/made.ini");
        WriteFileAtomically(folder + "/Led.ini", "[LED0]\r\n");
        const FileSnapshot written = SnapshotOf(folder + "/Led.ini");
        // The written file must match the mode and the extended record of a file the system made
        // itself in that folder.
        EXPECT_EQ(written.mode, made.mode);
        EXPECT_EQ(written.extended, made.extended);
    }
}

TEST_F(SharedFolderTest, ALinkAnotherUserMadeInAFolderEveryoneMayWriteToIsNotFollowed)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser, to be two users";
    ::chmod(dir.Root().c_str(), 0755);
    const std::string secret = dir.Path("private/secret.ini");
    TestDirectory::WriteFile(secret, "root's own");
    ::chmod(dir.Path("private").c_str(), 0700);
    ::chmod(secret.c_str(), 0600);
    // A folder like /tmp, and one like it that nobody owns.
    const std::string shared = dir.Path("tmp"), nobodys = dir.Path("nobodys-tmp"), open = dir.Path("open");
    for (const std::string& f : {shared, nobodys, open}) fs::create_directories(f);
    ::chmod(shared.c_str(), 01777);
    ::chmod(nobodys.c_str(), 01777);
    ::chmod(open.c_str(), 0777);
    // The second sticky folder belongs to nobody, so nobody's links in it count as the folder
    // owner's.
    ASSERT_EQ(::chown(nobodys.c_str(), kNobody, kNobody), 0);
    struct Case {
        const char* what;
        std::string link, target, path;
        uid_t owner;
        bool followed;
    } cases[] = {
        {"nobody's link in root's sticky folder", shared + "/Led.ini", secret, shared + "/Led.ini", kNobody, false},
        {"nobody's link to a folder on the way", shared + "/dir", dir.Path("private"), shared + "/dir/secret.ini",
         kNobody, false},
        {"root's own link there", shared + "/Mod.ini", secret, shared + "/Mod.ini", 0, true},
        {"nobody's link in his own sticky folder", nobodys + "/Led.ini", secret, nobodys + "/Led.ini", kNobody, true},
        {"nobody's link in a folder without the sticky bit", open + "/Led.ini", secret, open + "/Led.ini", kNobody, true},
    };
    // A link is not followed only when it sits in a sticky folder and its owner is neither the
    // folder's owner nor root. The second case shows that this holds for a folder link part-way
    // along the path too, not only for the last name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_symlink(c.target, c.link);
        // lchown sets the owner of the link itself, not of its target, so the link appears to be
        // made by that user.
        ASSERT_EQ(::lchown(c.link.c_str(), c.owner, c.owner), 0);
        std::string text, reason;
        const bool read = ReadWholeFile(c.path, text, &reason);
        const std::string failure = FailureOf([&] { WriteFileAtomically(c.path, "[LED0]\r\nX=1\r\n"); });
        if (c.followed) {
            EXPECT_TRUE(read) << reason;
            EXPECT_EQ(failure, "<nothing raised>");
            EXPECT_EQ(TestDirectory::ReadFile(secret), "[LED0]\r\nX=1\r\n");
        } else {
            EXPECT_FALSE(read);
            // The reader's reason has to name the link it refused.
            EXPECT_NE(reason.find("symbolic link " + c.link), std::string::npos) << reason;
            // rfind with position 0 checks that the message starts with this text.
            EXPECT_EQ(failure.rfind("Unable to write to " + c.path + ": it is reached through the symbolic link", 0), 0u)
                << failure;
            EXPECT_EQ(TestDirectory::ReadFile(secret), "root's own");
        }
        // Whether or not it was followed, the link stays a link: a write neither replaces nor
        // removes it.
        EXPECT_TRUE(fs::is_symlink(c.link));
        // The secret is restored so that each case starts from root's own text.
        TestDirectory::WriteFile(secret, "root's own");
    }
}
