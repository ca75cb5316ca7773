# 32-bit Windows: the product DLL, the simulated host editor that runs it, and the release zip.
enable_language(RC)
set(plugin_warnings -Wall -Wextra -Wpedantic -Werror=switch)

configure_file(plugin/vennick_version.h.in generated/vennick_version.h @ONLY)

# The product: one DLL that exports GetFilterTable, needs no DLL beside it and carries no C
# runtime start-up code (its entry point is plugin/dll_entry.cpp). Optimised for size, with
# unused code removed, no debug sections, no time stamp and no build path: two builds of one
# commit are byte-identical.
add_library(vennick_objects OBJECT
  ${VENNICK_CORE_SOURCES}
  panel/panel_layout.cpp
  panel/settings_controls.cpp
  panel/selection_button.cpp
  panel/preview_line.cpp
  panel/tab_order.cpp
  plugin/init_panel.cpp
  plugin/filter_window_proc.cpp
  plugin/filter_table.cpp
  plugin/dll_entry.cpp)
target_include_directories(vennick_objects PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
add_dependencies(vennick_objects vennick_words)
target_compile_definitions(vennick_objects PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
target_compile_options(vennick_objects PRIVATE ${plugin_warnings} -Os -fno-exceptions -fno-rtti
  -fno-asynchronous-unwind-tables -ffunction-sections -fdata-sections)
# With a section of its own, mingw puts zero-initialised storage into .data, which the file then
# holds byte for byte: the notes' record (160 KB), the text a fix writes (12 KB) and a note's
# parts (1 KB) stay in .bss, which takes no room in the file.
set_source_files_properties(notes/reading_notes.cpp notes/fix_changes_list.cpp panel/note_phrase.cpp
  PROPERTIES COMPILE_OPTIONS -fno-data-sections)

add_library(vennick SHARED $<TARGET_OBJECTS:vennick_objects> plugin/vennick.def plugin/vennick.rc)
# The editor loads a filter plug-in only from a file named *.auf: a DLL under that extension.
set_target_properties(vennick PROPERTIES PREFIX "" OUTPUT_NAME vennick SUFFIX ".auf")
target_include_directories(vennick PRIVATE ${PROJECT_BINARY_DIR}/generated)
set_source_files_properties(plugin/vennick.rc PROPERTIES COMPILE_OPTIONS --codepage=65001)
target_link_options(vennick PRIVATE -nostartfiles -nodefaultlibs -Wl,-e,_DllEntry@12 -Wl,--gc-sections
  -Wl,--no-insert-timestamp -s)
# libgcc only for the stack probe of large frames; the rest are import libraries.
target_link_libraries(vennick PRIVATE user32 gdi32 msvcrt kernel32 gcc)

# Nothing runs static constructors in this module: refuse to link an object that has one.
find_program(MINGW_OBJDUMP NAMES i686-w64-mingw32-objdump REQUIRED)
add_custom_command(TARGET vennick PRE_LINK
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${MINGW_OBJDUMP} "-DOBJECTS=$<TARGET_OBJECTS:vennick_objects>"
          -P ${PROJECT_SOURCE_DIR}/cmake/check_static_init.cmake
  VERBATIM)

# The simulated host editor: loads a plug-in DLL and shows its settings window.
add_executable(vennick-host
  simhost/recording_host.cpp
  simhost/host_options.cpp
  simhost/panel_dump.cpp
  simhost/message_loop.cpp
  simhost/own_procedures.cpp
  simhost/plugin_folders.cpp
  simhost/screenshot.cpp
  simhost/vennick-host.cpp)
target_include_directories(vennick-host PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(vennick-host PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(vennick-host PRIVATE user32 gdi32)
add_dependencies(vennick-host vennick)

# Checks of the loaded DLL, run under Wine by the integration tests: the descriptor, and the
# version resource as Windows reads it back.
add_executable(descriptor_check tests/descriptor_check.cpp)
target_include_directories(descriptor_check PRIVATE ${PROJECT_SOURCE_DIR})
add_executable(version_check tests/version_check.cpp)
target_include_directories(version_check PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(version_check PRIVATE version)

# The product's format, size, exports and imports (exactly plugin/imports.txt), and that the
# check of static constructors catches one.
add_test(NAME dll_format
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${MINGW_OBJDUMP} -DDLL=$<TARGET_FILE:vennick>
          -DIMPORTS=${PROJECT_SOURCE_DIR}/plugin/imports.txt -P ${PROJECT_SOURCE_DIR}/tests/check_dll.cmake)
add_library(static_init_sample OBJECT tests/static_init_sample.cpp)
add_test(NAME static_init_check_refuses_a_constructor
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${MINGW_OBJDUMP} "-DOBJECTS=$<TARGET_OBJECTS:static_init_sample>"
          -P ${PROJECT_SOURCE_DIR}/cmake/check_static_init.cmake)
set_tests_properties(static_init_check_refuses_a_constructor PROPERTIES WILL_FAIL TRUE)
add_test(NAME dll_reproducible
  COMMAND ${PROJECT_SOURCE_DIR}/tests/check_reproducible.sh ${PROJECT_SOURCE_DIR} $<TARGET_FILE:vennick>)

# The release: build/package/vennick-VERSION.zip with the DLL, the Japanese readme and the
# licence at its top, the texts as Windows text files (code page 932, CR LF), the same bytes
# from every packing of one commit.
set(release_dir ${PROJECT_BINARY_DIR}/release)
foreach(text "docs/readme-ja.txt:vennick.txt" "LICENSE:LICENSE.txt")
  string(REPLACE ":" ";" text "${text}")
  list(GET text 0 source)
  list(GET text 1 name)
  add_custom_command(OUTPUT ${release_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/${source} -DOUT=${release_dir}/${name}
            -P ${PROJECT_SOURCE_DIR}/cmake/windows_text.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/${source} ${PROJECT_SOURCE_DIR}/cmake/windows_text.cmake
    VERBATIM)
  list(APPEND release_texts ${release_dir}/${name})
endforeach()
add_custom_target(release_texts ALL DEPENDS ${release_texts})
set(release_zip ${PROJECT_SOURCE_DIR}/build/package/vennick-${VENNICK_VERSION_TEXT}.zip)
set(release_files $<TARGET_FILE:vennick> ${release_texts})
add_custom_target(release_zip
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/release-zip.sh ${release_zip} ${release_files}
  DEPENDS vennick release_texts
  VERBATIM)
file(WRITE ${PROJECT_BINARY_DIR}/release-zip-path "${release_zip}\n")  # for scripts/package.sh
# Packs twice, the second time from copies with other times and permissions, and compares.
add_test(NAME package_contents
  COMMAND ${PROJECT_SOURCE_DIR}/tests/check_package.sh ${PROJECT_SOURCE_DIR}/scripts/release-zip.sh
          ${release_files})
