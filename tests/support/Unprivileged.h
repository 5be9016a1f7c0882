#pragma once
// Runs a piece of a test as an ordinary user, so that permission checks
// that the superuser passes can be tried where the tests run as root.
#include "support/TestDirectory.h"

#include <functional>
#include <string>
#include <vector>

// Runs step in a child process. Under the superuser, the test's folder is
// first handed to the user "nobody" and the child takes that user's ids;
// otherwise the child keeps the test's own. step returns "" when all went as
// expected and a description otherwise; that text is returned, or one that
// says how the child failed.
std::string RunUnprivileged(const TestDirectory& dir, const std::function<std::string()>& step);

// The same without handing anything over: files keep their owners.
std::string RunAsNobody(const std::function<std::string()>& step);

// The command (its program first) that runs program with args as the user
// "nobody" when the tests run as the superuser, otherwise as the test's own
// user. The build folder may lie where nobody may go (a clone in /root), so
// nobody runs a copy of the program, with the shared libraries beside it that
// it finds there, in the folder "programs" of the test's folder, which is
// made reachable for him.
std::vector<std::string> CommandAsNobody(const TestDirectory& dir, const std::string& program,
                                         const std::vector<std::string>& args);
