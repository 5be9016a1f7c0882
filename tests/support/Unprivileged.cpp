/*
 * Runs test work as the user "nobody". RunAsNobody runs a step in a child that takes nobody's ids
 * when the process is the superuser. RunUnprivileged first gives the whole test tree to nobody, so
 * the step can write there, and gives it back to root afterwards. CommandAsNobody builds a command
 * line. Under root it copies the program and its folder's shared libraries into the tree, opens
 * their folders and prefixes setpriv; otherwise it uses the program as given.
 */
#include "support/Unprivileged.h"

#include "support/ChildProcess.h"

#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Ids {
    // Fallback ids for when the user database has no "nobody".
    uid_t uid = 65534;
    gid_t gid = 65534;
};

Ids NobodysIds()
{
    Ids ids;
    if (const passwd* nobody = ::getpwnam("nobody")) {
        ids.uid = nobody->pw_uid;
        ids.gid = nobody->pw_gid;
    }
    return ids;
}

// lchown changes links rather than their targets. The default recursive iterator does not enter
// linked directories. Failures are ignored.
void HandOver(const std::string& root, uid_t uid, gid_t gid)
{
    ::lchown(root.c_str(), uid, gid);
    for (const auto& entry : fs::recursive_directory_iterator(root)) ::lchown(entry.path().c_str(), uid, gid);
}

// Copies program and the shared libraries of its folder into folder; the
// copy's path.
std::string CopyWithLibraries(const std::string& program, const std::string& folder)
{
    fs::create_directories(folder);
    const fs::path source(program);
    for (const auto& entry : fs::directory_iterator(source.parent_path())) {
        const std::string name = entry.path().filename().string();
        // Matches names such as libcore.so.1: starting "lib" and containing ".so".
        if (entry.is_regular_file() && name.starts_with("lib") && name.find(".so") != std::string::npos)
            fs::copy_file(entry.path(), fs::path(folder) / name, fs::copy_options::overwrite_existing);
    }
    const fs::path copy = fs::path(folder) / source.filename();
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
    return copy.string();
}

} // namespace

// No time limit.
std::string RunAsNobody(const std::function<std::string()>& step) { return RunInChild(step, {.asNobody = true}); }

std::string RunUnprivileged(const TestDirectory& dir, const std::function<std::string()>& step)
{
    const Ids nobody = NobodysIds();
    const bool root = ::geteuid() == 0;
    // Only root can change owners; otherwise the step runs as the current user.
    if (root) HandOver(dir.Root(), nobody.uid, nobody.gid);
    const std::string result = RunAsNobody(step);
    // Ownership goes back to 0:0 whatever the step returned.
    if (root) HandOver(dir.Root(), 0, 0);
    return result;
}

std::vector<std::string> CommandAsNobody(const TestDirectory& dir, const std::string& program,
                                         const std::vector<std::string>& args)
{
    std::vector<std::string> command;
    if (::geteuid() == 0) {
        const Ids nobody = NobodysIds();
        ::chmod(dir.Root().c_str(), 0755);
        const std::string folder = dir.Path("programs");
        const std::string copy = CopyWithLibraries(program, folder);
        ::chmod(folder.c_str(), 0755);
        // setpriv sets real and effective uid and gid and clears supplementary groups before
        // running the copy.
        command = {"setpriv", "--reuid=" + std::to_string(nobody.uid), "--regid=" + std::to_string(nobody.gid),
                   "--clear-groups", "--", copy};
    } else {
        command = {program};
    }
    // The arguments follow in both cases.
    command.insert(command.end(), args.begin(), args.end());
    return command;
}
