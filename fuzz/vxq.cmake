# The reader of the designer tool's layout files.
marlinde_add_fuzzer(fuzz_vxq
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_vxq.cpp ${top}/converter/VxqFile.cpp
  INCLUDES ${top}/converter ${top}/editor ${top}/engine)
