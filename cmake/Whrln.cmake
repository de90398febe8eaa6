# whrln_layer(TARGET FOLDER DEPENDS...): what the layering check judges the files of FOLDER (an
# absolute path in the source tree) by: the targets that TARGET, built from them, links. The first
# target of a folder names its layer; the other targets of the folder (the test programs, one a
# label; the fuzz targets) add their links to it, and a link to any of them is a link to it.
function(whrln_layer target folder)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
  get_property(layer GLOBAL PROPERTY WHRLN_LAYER_OF_${folder})
  if(NOT layer)
    set(layer ${target})
    set_property(GLOBAL PROPERTY WHRLN_LAYER_OF_${folder} ${layer})
    set_property(GLOBAL APPEND PROPERTY WHRLN_LAYER_MODULES ${layer})
    set_property(GLOBAL PROPERTY WHRLN_LAYER_FOLDER_${layer} ${folder})
  endif()
  set_property(GLOBAL PROPERTY WHRLN_LAYER_NAMED_${target} ${layer})
  set_property(GLOBAL APPEND PROPERTY WHRLN_LAYER_DEPENDS_${layer} ${ARGN})
endfunction()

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
  whrln_layer(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${M_PUBLIC} ${M_PRIVATE})
  set_property(GLOBAL APPEND PROPERTY WHRLN_DOCUMENTED_LAYERS ${name})
  if(WHRLN_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
  if(WHRLN_BENCHMARKS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench/CMakeLists.txt)
    add_subdirectory(bench)
  endif()
  # The test build reads the fuzz targets' links too, for the layering check.
  if((WHRLN_FUZZ OR WHRLN_TESTS) AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/CMakeLists.txt)
    add_subdirectory(fuzz)
  endif()
endfunction()

# whrln_program(NAME SOURCES ... DEPENDS ...): an executable of ours. In a module's folder its main
# keeps to the module's order; in a folder of its own (a tool, a demo) it is a layer of its own.
function(whrln_program name)
  cmake_parse_arguments(P "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${P_DEPENDS})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  get_property(layer GLOBAL PROPERTY WHRLN_LAYER_OF_${folder})
  if(NOT layer)
    whrln_layer(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${P_DEPENDS})
    set_property(GLOBAL APPEND PROPERTY WHRLN_DOCUMENTED_LAYERS ${name})
  endif()
endfunction()

# whrln_test(NAME LABEL unit|gui|gl SOURCES ... DEPENDS ...): a GoogleTest executable with the
# shared test main, compiled for its label: unit and gui tests run on Qt's offscreen platform and
# check for leaks; gl tests need the X display that the test command provides (xvfb-run) and
# Mesa's GL, whose own allocations would read as leaks.
function(whrln_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_DEPENDS} whrln_testing whrln_test_main_${T_LABEL} GTest::gtest GTest::gmock)
  whrln_layer(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${T_DEPENDS} whrln_testing)
  target_compile_definitions(${name} PRIVATE WHRLN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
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
# under fuzz/corpus/. FuzzSupport.cpp (whrln_fuzz_support) gives every target the offscreen
# application and its own home. In the test build only its links are declared, for the layering
# check.
function(whrln_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES;DEPENDS;SEEDS;GENERATED" ${ARGN})
  whrln_layer(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${F_DEPENDS} whrln_fuzz_support)
  if(NOT WHRLN_FUZZ)
    return()
  endif()
  add_executable(${name} ${F_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${F_DEPENDS} whrln_fuzz_support)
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
    whrln_layer(${prefix}_test_support ${CMAKE_CURRENT_SOURCE_DIR}/support ${T_DEPENDS})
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
      get_property(dependency GLOBAL PROPERTY WHRLN_LAYER_NAMED_${dependency})
      if(dependency AND NOT dependency STREQUAL module)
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

# whrln_layering_check(): after every target is declared, the test "layering" that fails when a
# file of a layer (a module, a program in a folder of its own, a folder of tests, test support or
# fuzz targets) includes a header of a layer that is not below it, or when a module's tests or
# fuzz targets link a module above it, or when the module table of docs/architecture.md does not
# name what a module or program links. It reads the links declared in the CMakeLists.txt files,
# written to layers.cmake in the build tree.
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
    # The tests and fuzz targets of a module reach its headers, whether they link it or compile
    # some of its sources themselves.
    whrln_tested_module(${folder} tested)
    if(tested)
      get_property(tested_folder GLOBAL PROPERTY WHRLN_LAYER_FOLDER_${tested})
      list(APPEND below_folders ${tested_folder})
    endif()
    string(APPEND rules "set(\"WHRLN_BELOW_${folder}\" \"${below_folders}\")\n")
    if(tested)
      get_property(depends GLOBAL PROPERTY WHRLN_LAYER_DEPENDS_${module})
      list(REMOVE_DUPLICATES depends)
      foreach(dependency IN LISTS depends)
        # A link to another module's test support is a link to that module.
        get_property(layer GLOBAL PROPERTY WHRLN_LAYER_NAMED_${dependency})
        get_property(layer_folder GLOBAL PROPERTY WHRLN_LAYER_FOLDER_${layer})
        whrln_tested_module("${layer_folder}" other)
        if(other)
          set(layer ${other})
        endif()
        if(layer AND NOT layer STREQUAL tested)
          whrln_modules_below(${layer} under)
          if(tested IN_LIST under)
            string(APPEND rules "list(APPEND WHRLN_LINK_FAULTS \"${folder} links ${dependency}, which is above ${tested}\")\n")
          endif()
        endif()
      endforeach()
    endif()
  endforeach()
  # The modules and programs, each with the folders of the layers it links itself: the module
  # table of docs/architecture.md names those.
  get_property(documented GLOBAL PROPERTY WHRLN_DOCUMENTED_LAYERS)
  set(documented_folders)
  foreach(module IN LISTS documented)
    get_property(folder GLOBAL PROPERTY WHRLN_LAYER_FOLDER_${module})
    list(APPEND documented_folders ${folder})
    get_property(depends GLOBAL PROPERTY WHRLN_LAYER_DEPENDS_${module})
    set(direct)
    foreach(dependency IN LISTS depends)
      get_property(layer GLOBAL PROPERTY WHRLN_LAYER_NAMED_${dependency})
      if(layer AND NOT layer STREQUAL module)
        get_property(layer_folder GLOBAL PROPERTY WHRLN_LAYER_FOLDER_${layer})
        list(APPEND direct ${layer_folder})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES direct)
    string(APPEND rules "set(\"WHRLN_DIRECT_${folder}\" \"${direct}\")\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.cmake "set(WHRLN_LAYER_FOLDERS \"${folders}\")\n"
    "set(WHRLN_DOCUMENTED \"${documented_folders}\")\nset(WHRLN_LINK_FAULTS)\n${rules}")
  add_test(NAME layering
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLAYERS=${CMAKE_BINARY_DIR}/layers.cmake
            -DDOCS=${CMAKE_SOURCE_DIR}/docs/architecture.md -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake)
  set_tests_properties(layering PROPERTIES LABELS unit)
  # The check itself, on a small tree with a fault of each kind it reads from the sources.
  add_test(NAME layering_faults
    COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake
            -P ${CMAKE_SOURCE_DIR}/cmake/tests/LayeringFaults.cmake)
  set_tests_properties(layering_faults PROPERTIES LABELS unit)
endfunction()

# The module whose tests, test support or fuzz targets the layer folder holds; empty for any
# other folder.
function(whrln_tested_module folder out)
  set(module)
  if(folder MATCHES "^(.*)/(tests|tests/support|fuzz)$")
    get_property(module GLOBAL PROPERTY WHRLN_LAYER_OF_${CMAKE_MATCH_1})
  endif()
  set(${out} ${module} PARENT_SCOPE)
endfunction()
