#include "support/Unprivileged.h"

#include "support/ChildProcess.h"

#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace {

void HandOver(const std::string& root, uid_t uid, gid_t gid)
{
    namespace fs = std::filesystem;
    ::lchown(root.c_str(), uid, gid);
    for (const auto& entry : fs::recursive_directory_iterator(root)) ::lchown(entry.path().c_str(), uid, gid);
}

} // namespace

std::string RunAsNobody(const std::function<std::string()>& step) { return RunInChild(step, {.asNobody = true}); }

std::string RunUnprivileged(const TestDirectory& dir, const std::function<std::string()>& step)
{
    uid_t uid = 65534;
    gid_t gid = 65534;
    if (const passwd* nobody = ::getpwnam("nobody")) {
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    const bool root = ::geteuid() == 0;
    if (root) HandOver(dir.Root(), uid, gid);
    const std::string result = RunAsNobody(step);
    if (root) HandOver(dir.Root(), 0, 0);
    return result;
}
