#pragma once
// Kills a program at each of its system calls in turn, under strace, to see
// what every kill leaves behind.
#include <functional>
#include <string>
#include <vector>

struct KillRun {
    // Before each run: puts the files back as they were.
    std::function<void()> prepare;
    // After each kill: "" when what the kill left is sound, otherwise what
    // is wrong. where names the call ("rename #1").
    std::function<std::string(const std::string& where)> check;
};

// For each system call named in calls and each n from 1, runs command (its
// program first) under strace, killed at the n-th such call of the program
// or of any process it starts, until a run ends without reaching it. Returns
// "" when every check passed, otherwise every failure, one a line. kills, when
// given, counts the runs that were killed.
std::string KillAtEveryCall(const std::vector<std::string>& command, const std::vector<std::string>& calls,
                            const KillRun& run, int* kills = nullptr);

// Runs command under strace and returns its trace of the given calls, with
// the paths of file descriptors shown (strace -y); "" when it did not end
// well.
std::string TraceCalls(const std::vector<std::string>& command, const std::vector<std::string>& calls);
