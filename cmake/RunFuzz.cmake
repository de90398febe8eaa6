# cmake -DINFO=<fuzz build>/fuzz/<target>.cmake (-DRUNS=n | -DSECONDS=s) -P RunFuzz.cmake
# Runs one fuzz target (whrln_fuzz_target) on its seeds. With RUNS, the test command's brief run:
# n inputs on a fresh corpus of the seeds under fuzz/brief/. With SECONDS, a long run on the corpus
# kept under fuzz/corpus/, which the seeds join. Inputs that fail are written to fuzz/artifacts/.
cmake_minimum_required(VERSION 3.25)
include(${INFO})
get_filename_component(name ${FUZZ_PROGRAM} NAME)

if(DEFINED RUNS)
  set(corpus ${FUZZ_OUTPUT}/brief/${name})
  file(REMOVE_RECURSE ${corpus})
  set(limit -runs=${RUNS})
elseif(DEFINED SECONDS)
  set(corpus ${FUZZ_OUTPUT}/corpus/${name})
  set(limit -max_total_time=${SECONDS})
else()
  message(FATAL_ERROR "RunFuzz.cmake: give RUNS or SECONDS")
endif()

file(MAKE_DIRECTORY ${corpus} ${FUZZ_OUTPUT}/artifacts)
foreach(seed IN LISTS FUZZ_SEEDS)
  if(IS_DIRECTORY ${seed})
    file(GLOB files ${seed}/*)
  else()
    set(files ${seed})
  endif()
  if(files)
    file(COPY ${files} DESTINATION ${corpus})
  endif()
endforeach()

# An input that takes seconds is a fault of its own: the readers are linear in their input. The
# brief run shows the fuzzer's report only when it fails; a long run shows its progress.
set(command ${FUZZ_PROGRAM} ${limit} -timeout=10 -print_final_stats=1 -artifact_prefix=${FUZZ_OUTPUT}/artifacts/${name}-
            ${corpus})
if(DEFINED RUNS)
  execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT result EQUAL 0)
    message("${report}")
  endif()
else()
  execute_process(COMMAND ${command} RESULT_VARIABLE result)
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${name} failed (${result}); the input is in ${FUZZ_OUTPUT}/artifacts/")
endif()
