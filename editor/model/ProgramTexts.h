#pragma once
// The texts that name the program, made from the project's name and version
// (core/ProjectIdentity.h).
#include "core/ProjectIdentity.h"

// "Marlinde 1.0"
inline constexpr const char* kProgramNameAndVersion = MARLINDE_NAME " " MARLINDE_VERSION;
inline constexpr const char* kProgramAuthor = "the " MARLINDE_NAME " developers";
