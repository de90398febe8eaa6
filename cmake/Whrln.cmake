# whrln_module(NAME SOURCES ... PUBLIC ... PRIVATE ...): one module as a static library; tests/
# beside it joins the build when tests are on, bench/ when benchmarks are, fuzz/ in the fuzz build. Modules reach each
# other's headers by module path from the source root, which every target of ours gets as a
# private include folder. PUBLIC names what the module's own headers include, PRIVATE what only
# its sources use. The modules named here are the dependency order that the layering check
# enforces.
function(whrln_module name)
  cmake_parse_arguments(M "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  if("DEPENDS" IN_LIST M_SOURCES)
    message(FATAL_ERROR "whrln_module(${name}): name dependencies under PUBLIC or PRIVATE")
  endif()
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_PUBLIC} PRIVATE ${M_PRIVATE})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY WHRLN_LAYER_MODULES ${name})
  set_property(GLOBAL PROPERTY WHRLN_LAYER_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY WHRLN_LAYER_DEPENDS_${name} ${M_PUBLIC} ${M_PRIVATE})
  if(WHRLN_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
  if(WHRLN_BENCHMARKS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench/CMakeLists.txt)
    add_subdirectory(bench)
  endif()
  if(WHRLN_FUZZ AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/CMakeLists.txt)
    add_subdirectory(fuzz)
  endif()
endfunction()

# whrln_program(NAME SOURCES ... DEPENDS ...): an executable of ours.
function(whrln_program name)
  cmake_parse_arguments(P "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${P_DEPENDS})
endfunction()

# whrln_test(NAME LABEL unit|gui|gl SOURCES ... DEPENDS ...): a GoogleTest executable with the
# shared test main, compiled for its label: unit and gui tests run on Qt's offscreen platform and
# check for leaks; gl tests need the X display that the test command provides (xvfb-run) and
# Mesa's GL, whose own allocations would read as leaks.
function(whrln_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/platform/testing/TestMain.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_DEPENDS} whrln_testing GTest::gtest GTest::gmock)
  string(TOUPPER ${T_LABEL} label)
  target_compile_definitions(${name} PRIVATE WHRLN_TEST_LABEL_${label}
                                             WHRLN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
                                             WHRLN_BIN_DIR="${WHRLN_BIN_DIR}")
  # The gl tests share the one X display and its clipboard, so they take turns.
  set(lock)
  if(T_LABEL STREQUAL "gl")
    set(lock RESOURCE_LOCK x_display)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${T_LABEL} ${lock}
    DISCOVERY_TIMEOUT 60)
endfunction()

# whrln_benchmark(NAME SOURCES ... DEPENDS ...): a benchmark program, placed beside the programs
# so that it finds their data folders; scripts/bench runs it.
function(whrln_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${B_DEPENDS})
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
  whrln_generated_data_target(${G_OUTPUT} target)
  add_custom_target(${target} ALL DEPENDS ${WHRLN_BIN_DIR}/${G_OUTPUT})
endfunction()

# The target that makes the generated data file (a path under bin/).
function(whrln_generated_data_target file out)
  string(MAKE_C_IDENTIFIER "data_${file}" target)
  set(${out} ${target} PARENT_SCOPE)
endfunction()

set(WHRLN_FUZZ_BRIEF_RUNS 4000 CACHE STRING "Inputs each fuzz target tries in the test command's brief run")

# whrln_fuzz_target(NAME SOURCES ... DEPENDS ... SEEDS folders ... GENERATED files ...): a libFuzzer
# program of a module's fuzz/ folder, built into fuzz/ of the fuzz build (WHRLN_FUZZ). Its seeds
# are the files of the folders (beside the fuzz sources: the inputs that once found a fault stay
# there) and the generated data files (paths under bin/, made first). The test of the same name
# runs it briefly on a fresh corpus of its seeds; scripts/fuzz runs it at length on a corpus kept
# under fuzz/corpus/. FuzzSupport.cpp gives every target the offscreen application and its own home.
function(whrln_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES;DEPENDS;SEEDS;GENERATED" ${ARGN})
  add_executable(${name} ${F_SOURCES} ${CMAKE_SOURCE_DIR}/platform/testing/FuzzSupport.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${F_DEPENDS} Qt6::Widgets)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(seeds)
  foreach(folder IN LISTS F_SEEDS)
    list(APPEND seeds ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  endforeach()
  foreach(file IN LISTS F_GENERATED)
    list(APPEND seeds ${WHRLN_BIN_DIR}/${file})
    whrln_generated_data_target(${file} data)
    add_dependencies(${name} ${data})
  endforeach()
  set(info ${CMAKE_BINARY_DIR}/fuzz/${name}.cmake)
  file(WRITE ${info} "set(FUZZ_PROGRAM \"${CMAKE_BINARY_DIR}/fuzz/${name}\")\nset(FUZZ_SEEDS \"${seeds}\")\n"
                     "set(FUZZ_OUTPUT \"${CMAKE_BINARY_DIR}/fuzz\")\n")
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DINFO=${info} -DRUNS=${WHRLN_FUZZ_BRIEF_RUNS} -P ${CMAKE_SOURCE_DIR}/cmake/RunFuzz.cmake)
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
  set_property(GLOBAL APPEND PROPERTY WHRLN_FUZZ_TARGETS ${name})
endfunction()

# whrln_module_tests(module DEPENDS ...): the tests of a module's tests/ folder, by file name:
# *GLTest.cpp need a GL context (label gl), *GuiTest.cpp use widgets (label gui), every other
# *Test.cpp is a unit test. Each label becomes one test program. The folder's support/ becomes
# the library <module>_test_support that its programs link, and other modules' tests may link.
function(whrln_module_tests module)
  cmake_parse_arguments(T "" "" "DEPENDS" ${ARGN})
  string(REPLACE "/" "_" prefix ${module})
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/*.h)
  set(depends ${T_DEPENDS})
  if(support)
    add_library(${prefix}_test_support STATIC ${support})
    target_include_directories(${prefix}_test_support PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${prefix}_test_support PUBLIC ${T_DEPENDS} GTest::gtest)
    list(APPEND depends ${prefix}_test_support)
  endif()
  set(gl ${all})
  list(FILTER gl INCLUDE REGEX "GLTest\\.cpp$")
  set(gui ${all})
  list(FILTER gui INCLUDE REGEX "GuiTest\\.cpp$")
  set(unit ${all})
  list(FILTER unit EXCLUDE REGEX "(GL|Gui)Test\\.cpp$")
  foreach(label unit gui gl)
    if(${label})
      whrln_test(${prefix}_${label}_tests LABEL ${label} SOURCES ${${label}} DEPENDS ${depends})
    endif()
  endforeach()
endfunction()

# The below-relation of the modules: each module with every module it depends on, directly or
# through others.
function(whrln_modules_below module out)
  get_property(known GLOBAL PROPERTY WHRLN_LAYER_BELOW_${module} SET)
  if(NOT known)
    get_property(modules GLOBAL PROPERTY WHRLN_LAYER_MODULES)
    get_property(depends GLOBAL PROPERTY WHRLN_LAYER_DEPENDS_${module})
    set(below)
    foreach(dependency IN LISTS depends)
      if(dependency IN_LIST modules)
        whrln_modules_below(${dependency} further)
        list(APPEND below ${dependency} ${further})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES below)
    set_property(GLOBAL PROPERTY WHRLN_LAYER_BELOW_${module} "${below}")
  endif()
  get_property(below GLOBAL PROPERTY WHRLN_LAYER_BELOW_${module})
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# whrln_layering_check(): after every module is declared, the test "layering" that fails when a
# module's sources or tests include a header of a module that is not below it. It reads the
# order declared in the modules' whrln_module calls, written to layers.cmake in the build tree.
function(whrln_layering_check)
  get_property(modules GLOBAL PROPERTY WHRLN_LAYER_MODULES)
  set(folders)
  set(rules)
  foreach(module IN LISTS modules)
    get_property(folder GLOBAL PROPERTY WHRLN_LAYER_FOLDER_${module})
    list(APPEND folders ${folder})
    whrln_modules_below(${module} below)
    set(below_folders)
    foreach(other IN LISTS below)
      get_property(other_folder GLOBAL PROPERTY WHRLN_LAYER_FOLDER_${other})
      list(APPEND below_folders ${other_folder})
    endforeach()
    string(APPEND rules "set(\"WHRLN_BELOW_${folder}\" \"${below_folders}\")\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.cmake "set(WHRLN_LAYER_FOLDERS \"${folders}\")\n${rules}")
  add_test(NAME layering
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLAYERS=${CMAKE_BINARY_DIR}/layers.cmake
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake)
  set_tests_properties(layering PROPERTIES LABELS unit)
endfunction()
