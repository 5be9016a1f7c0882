# The game table engine, its sources compiled into the fuzzer and called
# through its C interface; make-engine-seeds writes the seeds from the
# synthetic gp2.exe of tests/fixtures.
marlinde_add_fuzzer(fuzz_engine
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_engine.cpp
    ${top}/engine/Brastel.cpp
    ${top}/engine/BytePatch.cpp
    ${top}/engine/ExchangeFile.cpp
    ${top}/engine/ExchangeLayout.cpp
    ${top}/engine/GameFile.cpp
    ${top}/engine/GameTables.cpp
    ${top}/engine/LcdTextWalk.cpp
    ${top}/engine/LcdTransfer.cpp
    ${top}/engine/TableTransfer.cpp
  INCLUDES ${top}/engine)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/fuzz_engine.cpp PROPERTIES COMPILE_OPTIONS "${no_coverage}")

add_executable(make-engine-seeds ${CMAKE_CURRENT_LIST_DIR}/MakeEngineSeeds.cpp ${top}/tests/fixtures/Gp2Image.cpp)
target_include_directories(make-engine-seeds PRIVATE ${top}/tests)
