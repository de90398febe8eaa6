# cmake -DCHECK=<tree>/cmake/CheckLayering.cmake -P LayeringFaults.cmake
# Runs the layering check on the small tree in layering/, which holds one fault of each kind the
# check reads from the sources, and fails unless the check fails naming each of them.
cmake_minimum_required(VERSION 3.25)
set(tree ${CMAKE_CURRENT_LIST_DIR}/layering)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DLAYERS=${tree}/layers.cmake -DDOCS=${tree}/architecture.md
          -P ${CHECK}
  RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the layering check passed a tree with faults:\n${output}")
endif()
set(expected
  "tool/main.cpp includes \"high/High.h\": high is not below tool"
  "docs/architecture.md: tool links \\(low\\), its row names \\(\\)"
  "docs/architecture.md: the module table has no row for lone")
foreach(fault IN LISTS expected)
  if(NOT output MATCHES "${fault}")
    message(FATAL_ERROR "the layering check did not report: ${fault}\n${output}")
  endif()
endforeach()
string(REGEX MATCHALL "\n    [^\n]+" reported "${output}")
list(LENGTH reported count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "the layering check reported ${count} faults, not 3:\n${output}")
endif()
