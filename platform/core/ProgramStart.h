#pragma once
// Starting an outside program the way WinExec does: no shell, the program
// looked up first in this program's folder, then in the current folder, then
// along PATH; no window of its own, standard streams kept from the user.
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

// The full path the program search finds for a bare name, or "".
std::string FindProgram(const std::string& name);

// Starts the program with the arguments, waits up to the time limit, and on
// time-out ends that child (and only it). The arguments never pass a shell.
ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeLimit);
