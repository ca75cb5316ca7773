# Linux: the command-line tool, the tests of the portable parts, the benchmark.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

add_library(vennick_expand_cli STATIC tools/expand_cli.cpp tools/note_text.cpp tools/utf8_to_cp932.cpp
  tools/cp932_names.cpp tools/fixed_text.cpp tools/proven_fixes.cpp)
target_link_libraries(vennick_expand_cli PUBLIC vennick_core)
add_executable(vennick-expand tools/vennick-expand.cpp)
target_link_libraries(vennick-expand PRIVATE vennick_expand_cli)

add_library(vennick_recording_host STATIC simhost/recording_host.cpp)
target_link_libraries(vennick_recording_host PUBLIC vennick_core)

add_subdirectory(tests)
add_subdirectory(bench)

# The product DLL in the simulated host under Wine; needs the win32 preset built first.
option(VENNICK_WINE_TESTS "Run the i686 product in the simulated host under Wine" OFF)
set(VENNICK_WIN32_DIR "${PROJECT_SOURCE_DIR}/build/win32" CACHE PATH "Build folder of the win32 preset")
if(VENNICK_WINE_TESTS)
  add_executable(host_integration_tests
    tests/wine_run.cpp
    tests/wine_run_test.cpp
    tests/host_commands_test.cpp
    tests/host_text_input_test.cpp
    tests/host_preview_test.cpp
    tests/host_selection_test.cpp
    tests/host_focus_test.cpp
    tests/host_guide_test.cpp
    tests/host_plugin_folders_test.cpp
    tests/host_undo_test.cpp)
  target_link_libraries(host_integration_tests PRIVATE vennick_expand_cli GTest::gtest_main)
  target_compile_definitions(host_integration_tests PRIVATE
    VENNICK_WINE_RUN="${PROJECT_SOURCE_DIR}/scripts/wine-run.sh"
    VENNICK_HOST_EXE="${VENNICK_WIN32_DIR}/vennick-host.exe"
    VENNICK_PLUGIN="${VENNICK_WIN32_DIR}/vennick.auf"
    VENNICK_DESCRIPTOR_CHECK="${VENNICK_WIN32_DIR}/descriptor_check.exe"
    VENNICK_VERSION_CHECK="${VENNICK_WIN32_DIR}/version_check.exe")
  # A hung Wine fails its test rather than the whole run. One Windows program at a time has the
  # display: where two ran at once, a window that one closed gave the activation to the other's
  # settings window, whose focus then went on to the pattern box, and the preview that follows a
  # box's focus asked the host once more than the exact logs say. The cases that read where the
  # focus is run alone, beside nothing else either.
  gtest_discover_tests(host_integration_tests TEST_FILTER "-FocusInHost.*"
    PROPERTIES FIXTURES_REQUIRED wine LABELS wine TIMEOUT 300 RESOURCE_LOCK display)
  gtest_discover_tests(host_integration_tests TEST_FILTER "FocusInHost.*"
    PROPERTIES FIXTURES_REQUIRED wine LABELS wine TIMEOUT 300 RUN_SERIAL TRUE)

  # One display, prefix and wineserver for the whole run.
  add_test(NAME wine_start COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-env.sh start)
  add_test(NAME wine_stop COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-env.sh stop)
  set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine LABELS wine)
  set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine LABELS wine)
endif()
