# The project file reader and writer.
marlinde_add_fuzzer(fuzz_kvz
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_kvz.cpp ${top}/editor/model/KvzFile.cpp
    ${top}/editor/model/ItemCatalogue.cpp ${top}/editor/model/MarkerTable.cpp
  INCLUDES ${top}/editor ${top}/engine)
