# cmake -DSOURCE_DIR=<tree> -DLAYERS=<build>/layers.cmake -P CheckLayering.cmake
# Fails when a file of a module (its sources and its tests) includes, by module path, a header of
# another module that is not below it. LAYERS holds each module folder's list of the folders
# below it (whrln_layering_check); includes of files outside every module folder are not judged.
cmake_minimum_required(VERSION 3.25)
include(${LAYERS})

# The module folder that holds path (relative to the tree), the longest that matches; empty when
# none does.
function(owner_of path out)
  set(best "")
  foreach(folder IN LISTS WHRLN_LAYER_FOLDERS)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best "${folder}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(faults)
foreach(folder IN LISTS WHRLN_LAYER_FOLDERS)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS files)
    owner_of(${source} module)
    if(NOT module STREQUAL folder)
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      owner_of(${header} target)
      if(target STREQUAL "" OR target STREQUAL module OR target IN_LIST WHRLN_BELOW_${module})
        continue()
      endif()
      list(APPEND faults "${source} includes \"${header}\": ${target} is not below ${module}")
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the module order (the dependencies in the modules' CMakeLists.txt):\n  ${text}")
endif()
list(LENGTH WHRLN_LAYER_FOLDERS count)
message(STATUS "layering: the includes of ${count} modules follow their declared dependencies")
