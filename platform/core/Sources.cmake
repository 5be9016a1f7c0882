# The sources of the platform core, for its library and for the fuzz build,
# which compiles them with its own sanitizers.
set(PLATFORM_CORE_SOURCES
  Exceptions.cpp
  StrUtils.cpp
  Windows1252.cpp
  Utf16.cpp
  FilePaths.cpp
  FileDescriptor.cpp
  PathWalk.cpp
  FileReader.cpp
  FileAttributes.cpp
  FolderTurn.cpp
  TemporaryFile.cpp
  InPlaceWrite.cpp
  FileWriter.cpp
  IniDocument.cpp
  IniFile.cpp
  ProgramStart.cpp
)
