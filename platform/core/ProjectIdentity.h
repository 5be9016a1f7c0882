#pragma once
// The project's name and version, stated once: the programs' texts are made
// from them, and the build takes its project name and version from here
// (CMakeLists.txt).
#define MARLINDE_NAME "Marlinde"
#define MARLINDE_VERSION "1.0"
