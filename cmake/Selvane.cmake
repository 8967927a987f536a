# Helpers shared by every library, program and test of the suite.

# The environment of every test: headless, sanitizer reports fatal, leaks not reported.
set(SELVANE_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# selvane_add_library(name [LINKS lib...])
# One shared library per deliverable, SOVERSION 1, sources gathered from its folder so that
# adding a class needs no edit here. Each library exports through <name>_export.h.
function(selvane_add_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;EXTRA_SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} SHARED ${sources} ${ARG_EXTRA_SOURCES})
  string(TOUPPER ${name} upper)
  target_compile_definitions(${name} PRIVATE SELVANE_BUILD_${upper})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  set_target_properties(${name} PROPERTIES VERSION 1.7.6 SOVERSION 1)
  target_link_libraries(${name} PUBLIC Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Network ${ARG_LINKS})
  install(TARGETS ${name} LIBRARY DESTINATION lib)
endfunction()

# selvane_add_program(name LINKS ...)
function(selvane_add_program name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# selvane_add_program_with_core(name LINKS ...)
# A working program whose sources but main.cpp go into the static library <name>Core, so that the
# tests can link the program's classes.
function(selvane_add_program_with_core name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE core_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(REMOVE_ITEM core_sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  if(NOT core_sources)
    set(core_sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name}Core STATIC ${core_sources})
  set_target_properties(${name}Core PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${name}Core PUBLIC ${ARG_LINKS})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}Core)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# selvane_add_test(path/tst_name.cpp LINKS ...)
# A Qt Test executable under CTest, run headless with a throw-away HOME and XDG_CONFIG_HOME.
function(selvane_add_test source)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  get_filename_component(base ${source} NAME_WE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  get_filename_component(area ${rel} DIRECTORY)
  string(REPLACE "/" "_" area "${area}")
  set(target ${area}_${base})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE Qt5::Test ${ARG_LINKS})
  # The sources are named relative to the build tree, where every test runs, so that no absolute
  # path enters a compile and a clone in another folder reuses the compiler cache.
  file(RELATIVE_PATH root ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  string(REGEX REPLACE "/$" "" root "${root}")
  if(root STREQUAL "")
    set(root .)
  endif()
  target_compile_definitions(${target} PRIVATE SELVANE_TEST_DATA="${root}/tests/data"
                             SELVANE_SOURCE_ROOT="${root}"
                             SELVANE_LUPDATE="$<TARGET_FILE:Qt5::lupdate>")
  # Tests live in tst/, three letters like bin/, so the install root seen by a test is the build tree.
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tst)
  add_test(NAME ${target}
           COMMAND ${CMAKE_SOURCE_DIR}/tests/run-isolated.sh $<TARGET_FILE:${target}>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "${SELVANE_TEST_ENVIRONMENT}"
    TIMEOUT 600)
endfunction()
