# import.xqz converting the game-sized cockpit picture, run as a whole
# process, against the same program converting an 8 x 8 picture and cat of
# the cockpit picture as the floors.
add_executable(bench_pictureconv
  ${CMAKE_CURRENT_LIST_DIR}/pictureconv/ConvertProcessBench.cpp
  ${CMAKE_SOURCE_DIR}/tests/fixtures/TestPicture.cpp
  ${CMAKE_SOURCE_DIR}/tests/fixtures/PcxWriter.cpp
  ${CMAKE_SOURCE_DIR}/tests/fixtures/CockpitPicture.cpp)
target_include_directories(bench_pictureconv PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_pictureconv PRIVATE benchmark::benchmark)
target_compile_definitions(bench_pictureconv PRIVATE IMPORT_XQZ_PATH="$<TARGET_FILE:import.xqz>")
add_dependencies(bench_pictureconv import.xqz)
