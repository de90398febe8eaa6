# whrln_module(NAME SOURCES ... DEPENDS ...): one module as a static library, included by
# module path from the source root; tests/ beside it joins the build when tests are on.
function(whrln_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPENDS})
  if(WHRLN_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
endfunction()

# whrln_test(NAME LABEL unit|gui|gl SOURCES ... DEPENDS ...): a GoogleTest executable with the
# shared test main, compiled for its label: unit and gui tests run on Qt's offscreen platform and
# check for leaks; gl tests need the X display that the test command provides (xvfb-run) and
# Mesa's GL, whose own allocations would read as leaks.
function(whrln_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/platform/testing/TestMain.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_DEPENDS} whrln_testing GTest::gtest GTest::gmock)
  string(TOUPPER ${T_LABEL} label)
  target_compile_definitions(${name} PRIVATE WHRLN_TEST_LABEL_${label}
                                             WHRLN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
                                             WHRLN_BIN_DIR="${WHRLN_BIN_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${T_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()

# whrln_benchmark(NAME SOURCES ... DEPENDS ...): a Google Benchmark program, built with the
# tests but not run by ctest.
function(whrln_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
  target_link_libraries(${name} PRIVATE ${B_DEPENDS} benchmark::benchmark)
endfunction()

# whrln_generated_data(OUTPUT file COMMAND ... DEPENDS ...): a data file made at build time by a
# program in tools/, written under bin/ beside the executables.
function(whrln_generated_data)
  cmake_parse_arguments(G "" "OUTPUT" "COMMAND;DEPENDS" ${ARGN})
  get_filename_component(folder ${WHRLN_BIN_DIR}/${G_OUTPUT} DIRECTORY)
  add_custom_command(OUTPUT ${WHRLN_BIN_DIR}/${G_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${G_COMMAND}
    DEPENDS ${G_DEPENDS}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "data_${G_OUTPUT}" target)
  add_custom_target(${target} ALL DEPENDS ${WHRLN_BIN_DIR}/${G_OUTPUT})
endfunction()

# whrln_module_tests(module DEPENDS ...): the tests of a module's tests/ folder, by file name:
# *GLTest.cpp need a GL context (label gl), *GuiTest.cpp use widgets (label gui), every other
# *Test.cpp is a unit test. Each label becomes one test program.
function(whrln_module_tests module)
  cmake_parse_arguments(T "" "" "DEPENDS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/*.h)
  set(gl ${all})
  list(FILTER gl INCLUDE REGEX "GLTest\\.cpp$")
  set(gui ${all})
  list(FILTER gui INCLUDE REGEX "GuiTest\\.cpp$")
  set(unit ${all})
  list(FILTER unit EXCLUDE REGEX "(GL|Gui)Test\\.cpp$")
  foreach(label unit gui gl)
    if(${label})
      string(REPLACE "/" "_" prefix ${module})
      whrln_test(${prefix}_${label}_tests LABEL ${label} SOURCES ${${label}} ${support} DEPENDS ${T_DEPENDS})
    endif()
  endforeach()
endfunction()
