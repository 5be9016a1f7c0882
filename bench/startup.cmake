# bench_startup: the whole start-up of Marlinde with a configured synthetic
# game directory (process start until the imported markers are painted:
# settings, picture conversion through import.xqz, import of the three
# tables, markers placed) against a bare Qt window showing a 640 x 480
# picture. Each is a fresh process started the same way, offscreen, in the
# same run; prints time and peak memory and their ratios at the end. The
# synthetic game comes from the test fixtures, built with the tests.
if(MARLINDE_BUILD_TESTS)
  add_executable(startup-probe-marlinde ${CMAKE_CURRENT_LIST_DIR}/startup/MarlindeStartProbe.cpp)
  target_link_libraries(startup-probe-marlinde PRIVATE marlinde_windows)

  add_executable(startup-probe-picture ${CMAKE_CURRENT_LIST_DIR}/startup/PictureWindowProbe.cpp)
  target_link_libraries(startup-probe-picture PRIVATE Qt6::Widgets)

  add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup/StartupBench.cpp)
  target_link_libraries(bench_startup PRIVATE test_fixtures platform_core benchmark::benchmark Qt6::Gui)
  set_target_properties(bench_startup PROPERTIES AUTOMOC OFF)
  add_dependencies(bench_startup startup-probe-marlinde startup-probe-picture import.xqz)
endif()
