# bench_engine: each engine import and export against a floor measured in
# the same run (the same reads of gp2.exe and one write of as many bytes as
# the call writes), and the editor's whole export against a plain copy of
# gp2.exe; prints the ratios at the end.
add_executable(bench_engine
  ${CMAKE_CURRENT_LIST_DIR}/engine/EngineBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/fixtures/Gp2Image.cpp)
target_include_directories(bench_engine PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_engine PRIVATE Brastel platform_core benchmark::benchmark)
set_target_properties(bench_engine PROPERTIES AUTOMOC OFF)
