# 32-bit Windows: the product DLL and the simulated host editor that runs it.
set(plugin_flags -Wall -Wextra -Wpedantic -fno-exceptions -fno-rtti)

# The product: one DLL that exports GetFilterTable and needs no runtime DLL beside it.
add_library(vennick SHARED
  panel/panel.cpp
  panel/panel_layout.cpp
  panel/preview_line.cpp
  plugin/filter_window_proc.cpp
  plugin/filter_table.cpp
  plugin/vennick.def)
set_target_properties(vennick PROPERTIES PREFIX "" OUTPUT_NAME vennick)
target_compile_options(vennick PRIVATE ${plugin_flags})
target_compile_definitions(vennick PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(vennick PRIVATE vennick_core user32 gdi32)

# The simulated host editor: loads a plug-in DLL and shows its settings window.
add_executable(vennick-host
  simhost/recording_host.cpp
  simhost/host_options.cpp
  simhost/panel_dump.cpp
  simhost/screenshot.cpp
  simhost/vennick-host.cpp)
target_include_directories(vennick-host PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(vennick-host PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(vennick-host PRIVATE user32 gdi32)
add_dependencies(vennick-host vennick)

# The product's format, exports and imports.
find_program(MINGW_OBJDUMP NAMES i686-w64-mingw32-objdump REQUIRED)
add_test(NAME dll_format
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${MINGW_OBJDUMP} -DDLL=$<TARGET_FILE:vennick>
          -P ${PROJECT_SOURCE_DIR}/tests/check_dll.cmake)

# Checks the descriptor of the loaded DLL; run under Wine by the integration tests.
add_executable(descriptor_check tests/descriptor_check.cpp)
target_include_directories(descriptor_check PRIVATE ${PROJECT_SOURCE_DIR})
