#pragma once
// The title on the program's message boxes.
#include <string>

// The one the program set, otherwise the program's file name without its
// extension ("Application" before the application object exists).
std::string ApplicationTitle();
