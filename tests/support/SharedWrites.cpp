/*
 * Forks one child per writer. Each child makes its writes through the callback and exits with how
 * many failed, and the parent adds those counts up. HeldBy compares file contents with every text
 * a writer could have written.
 */
#include "support/SharedWrites.h"

#include <sys/wait.h>
#include <unistd.h>
#include <vector>

std::string SharedWrites::Text(int writer, int write) const
{
    // Text(1, 2) with filler 3 is "[W1]\r\nwrite=2\r\n;;;".
    return "[W" + std::to_string(writer) + "]\r\nwrite=" + std::to_string(write) + "\r\n" + std::string(filler, ';');
}

int SharedWrites::Run(const std::function<bool(int writer, int write)>& write) const
{
    std::vector<pid_t> children;
    int failed = 0;
    for (int w = 0; w < writers; ++w) {
        const pid_t child = ::fork();
        if (child < 0) {
            // A writer that could not be forked counts all its writes as failed.
            failed += writes;
            continue;
        }
        if (child == 0) {
            int wrong = 0;
            for (int i = 0; i < writes; ++i) wrong += write(w, i) ? 0 : 1;
            ::_exit(wrong);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that did not exit normally counts all its writes as failed.
        failed += WIFEXITED(status) ? WEXITSTATUS(status) : writes;
    }
    return failed;
}

bool SharedWrites::HeldBy(const std::string& contents, bool lastOnly) const
{
    // With lastOnly, i starts at writes - 1, so only the last text of each writer matches.
    for (int w = 0; w < writers; ++w)
        for (int i = lastOnly ? writes - 1 : 0; i < writes; ++i)
            if (contents == Text(w, i)) return true;
    return false;
}
