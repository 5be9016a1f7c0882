# bench_editor: one step of a marker drag (the marker moved, its table row
# and three status bar panels rewritten) against one plain widget move in
# the same window, measured in the same run; prints the ratio at the end.
add_executable(bench_editor ${CMAKE_CURRENT_LIST_DIR}/editor/MarkerMoveBench.cpp)
target_link_libraries(bench_editor PRIVATE marlinde_windows benchmark::benchmark)
