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
    std::string errorText; // what the program wrote on its error stream (at most 4 KiB)
    bool Succeeded() const { return outcome == Outcome::Exited && exitCode == 0; }
};

// Where a bare program name is looked for, in this order: this program's
// folder, the current folder, the system folders ("System32" and "System"
// in the Windows directory), the Windows directory (WindowsDirectory()),
// then each folder of PATH.
std::vector<std::string> ProgramSearchDirectories();

// The full path the program search finds for a bare name (the first of the
// folders that holds an executable file of that name, matched without
// regard to case), or "". A name with a directory part is taken as it
// stands.
std::string FindProgram(const std::string& name);

// Starts the program with the arguments, waits up to the time limit, and on
// time-out ends that child (and only it). The arguments never pass a shell.
ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeLimit);
