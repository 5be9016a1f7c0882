# The INI document and the INI objects on top of it.
marlinde_add_fuzzer(fuzz_ini SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ini.cpp)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/fuzz_ini.cpp PROPERTIES COMPILE_OPTIONS "${no_coverage}")
