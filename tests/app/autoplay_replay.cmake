# The built-in player replays a seed exactly: two headless runs from fresh data folders print the
# same summary, with the runs asked for. Run by CTest with -DWOBU=<game> -DOUT=<scratch folder>.
file(REMOVE_RECURSE "${OUT}")
foreach(i 1 2)
  execute_process(
    COMMAND "${WOBU}" --headless --no-render --autoplay --runs 2 --seed 7 --summary --data-dir "${OUT}/${i}"
    OUTPUT_VARIABLE summary${i} RESULT_VARIABLE status${i} ERROR_QUIET)
  if(NOT status${i} EQUAL 0)
    message(FATAL_ERROR "run ${i} exited with ${status${i}}")
  endif()
endforeach()
if(NOT summary1 STREQUAL summary2)
  message(FATAL_ERROR "the same seed gave two summaries:\n${summary1}\n${summary2}")
endif()
string(JSON runs LENGTH "${summary1}" runs)
if(NOT runs EQUAL 2)
  message(FATAL_ERROR "expected 2 runs in ${summary1}")
endif()
string(JSON plays GET "${summary1}" playCount)
if(NOT plays EQUAL 2)
  message(FATAL_ERROR "expected playCount 2 in ${summary1}")
endif()
file(REMOVE_RECURSE "${OUT}")
