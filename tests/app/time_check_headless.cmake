# The clock check end to end: the game, headless for 600 frames, against our own SNTP server on
# the loopback logs "TimeValidate" with Success; against a closed port, TimeOut after its
# retries; with --offline, OffLine. Run by CTest with -DWOBU=<game> -DSERVE=<wobu-sntp-serve>
# -DOUT=<scratch folder>.
file(REMOVE_RECURSE "${OUT}")

function(expect_verdict name verdict)
  set(log "${OUT}/${name}/analytics.jsonl")
  if(NOT EXISTS "${log}")
    message(FATAL_ERROR "${name}: no analytics log at ${log}")
  endif()
  file(STRINGS "${log}" events REGEX "\"name\":\"TimeValidate\"")
  list(LENGTH events count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${name}: expected one TimeValidate event, got ${count}: ${events}")
  endif()
  string(JSON result GET "${events}" params result)
  if(NOT result STREQUAL verdict)
    message(FATAL_ERROR "${name}: expected ${verdict}, got ${result}")
  endif()
endfunction()

execute_process(
  COMMAND "${SERVE}" -- "${WOBU}" --headless --frames 600 --time-server "127.0.0.1:{port}" --data-dir "${OUT}/answered"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "answered: exit ${status}\n${err}")
endif()
expect_verdict(answered Success)

execute_process(
  COMMAND "${SERVE}" --closed -- "${WOBU}" --headless --frames 600 --time-server "127.0.0.1:{port}" --data-dir "${OUT}/closed"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "closed: exit ${status}\n${err}")
endif()
expect_verdict(closed TimeOut)

execute_process(
  COMMAND "${WOBU}" --headless --no-render --frames 5 --offline --data-dir "${OUT}/offline"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "offline: exit ${status}\n${err}")
endif()
expect_verdict(offline OffLine)
file(REMOVE_RECURSE "${OUT}")
