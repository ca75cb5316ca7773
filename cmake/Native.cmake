# Linux: the command-line tool, the tests of the portable parts, the benchmark.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

add_library(vennick_expand_cli STATIC tools/expand_cli.cpp)
target_link_libraries(vennick_expand_cli PUBLIC vennick_core)
add_executable(vennick-expand tools/vennick-expand.cpp)
target_link_libraries(vennick-expand PRIVATE vennick_expand_cli)

add_library(vennick_recording_host STATIC simhost/recording_host.cpp)
target_link_libraries(vennick_recording_host PUBLIC vennick_core)

add_subdirectory(tests)
add_subdirectory(bench)
