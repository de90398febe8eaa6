# cmake -DTOOL=... -DSOURCE=... -DOUTPUT=... -P Generate.cmake: runs questionfile. The data rule
# makes the folder "<OUTPUT>/.." first, which leaves a folder named like the output; it goes
# before the file is written.
if(IS_DIRECTORY ${OUTPUT})
  file(REMOVE_RECURSE ${OUTPUT})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${TOOL} ${SOURCE} ${OUTPUT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "questionfile failed on ${SOURCE}")
endif()
