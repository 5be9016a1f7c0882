#pragma once
// Runs a piece of a test in a child process: as another user, or with a time
// limit, so that a step that waits for good fails the test instead of
// holding it up.
#include <functional>
#include <string>

struct ChildOptions {
    // Under the superuser, the child takes the ids of the user "nobody".
    bool asNobody = false;
    // The child is killed after this many seconds (0: no limit).
    int seconds = 0;
};

// Runs step in a child process. step returns "" when all went as expected
// and a description otherwise; that text is returned, or one that says how
// the child failed ("the step did not end within 10 seconds").
std::string RunInChild(const std::function<std::string()>& step, ChildOptions options);
