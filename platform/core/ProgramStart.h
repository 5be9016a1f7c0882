#pragma once
// Starting an outside program the way WinExec does: no shell, the program
// looked up in the folders of ProgramSearchDirectories(); no window of its
// own: its input and output are the null device, its error stream is read
// for ProgramResult::errorText.
#include <chrono>
#include <string>
#include <vector>

struct ProgramResult {
    enum class Outcome { Exited, NotFound, StartFailed, Crashed, TimedOut };
    Outcome outcome = Outcome::NotFound;
    int exitCode = -1;     // when Exited
    // What the program wrote on its error stream, its first
    // kProgramErrorTextLimit bytes (core/Limits.h).
    std::string errorText;
    bool Succeeded() const { return outcome == Outcome::Exited && exitCode == 0; }
};

// Where a bare program name is looked for, in this order: this program's
// folder, the current folder, the system folders ("System32" and "System"
// in the Windows directory), the Windows directory (WindowsDirectory()),
// then each folder of PATH.
std::vector<std::string> ProgramSearchDirectories();

// The full path the program search finds for a bare name (the first of the
// folders that holds an executable file of that name, matched without
// regard to case as ResolvePath matches it: the name as written first), or
// "". A name with a directory part is taken as it stands.
std::string FindProgram(const std::string& name);

// Starts the program with the arguments in a process group of its own and
// waits up to the time limit for it to end, reading its error stream
// meanwhile. On time-out it ends that whole process group: the child and
// every program it started, unless such a program left the group (as a
// program that starts a session of its own does); nothing outside the group
// is touched. A child that ends in time is not waited for any further:
// programs it started and left running are left alone. The arguments never
// pass a shell.
ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeLimit);
