# The whole collection loop, played unattended: the built-in player takes every offer and draws at
# the gacha for 30 runs. The record then owns more than the starting rows, coins were spent at the
# shop, an egg incubates with its hatch time, the analytics log holds the shop's and the offers'
# events, and the same seed (and clock) gives the same record twice.
# Run by CTest with -DWOBU=<game> -DWOBU_DATA=<wobu-data> -DOUT=<scratch folder>.
file(REMOVE_RECURSE "${OUT}")
foreach(i 1 2)
  execute_process(
    COMMAND "${WOBU}" --headless --no-render --autoplay --autoplay-accept --runs 30 --seed 7
            --utc-start 2026-06-01T09:00:00Z --data-dir "${OUT}/${i}"
    RESULT_VARIABLE status ERROR_QUIET OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${i} exited with ${status}")
  endif()
  execute_process(COMMAND "${WOBU_DATA}" save dump --data-dir "${OUT}/${i}" OUTPUT_VARIABLE record${i}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the record of run ${i} cannot be read")
  endif()
endforeach()
if(NOT record1 STREQUAL record2)
  message(FATAL_ERROR "the same seed gave two records:\n${record1}\n${record2}")
endif()

string(REGEX MATCH "<avatarIdArray[^>]*>(.*)</avatarIdArray>" owned "${record1}")
string(REGEX MATCHALL "<d2p1:int>" rows "${CMAKE_MATCH_1}")
list(LENGTH rows count)
# A new record owns the three defaults and the welcome gift.
if(count LESS_EQUAL 4)
  message(FATAL_ERROR "the record owns only ${count} rows:\n${record1}")
endif()
string(REGEX MATCH "<gachaCount>([0-9]+)</gachaCount>" _ "${record1}")
if(NOT CMAKE_MATCH_1 GREATER 0)
  message(FATAL_ERROR "no draw at the gacha:\n${record1}")
endif()
string(REGEX MATCH "<eggsAvatarArray[^>]*><d2p1:int>([0-9]+)" _ "${record1}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "no egg in the line:\n${record1}")
endif()

execute_process(COMMAND "${WOBU_DATA}" prefs list --data-dir "${OUT}/1" OUTPUT_VARIABLE prefs)
if(NOT prefs MATCHES "BoolEggIng_[0-9]+\tint\t2" OR NOT prefs MATCHES "EggCountDownTime_[0-9]+\tstring\t20[0-9][0-9]/")
  message(FATAL_ERROR "no incubating egg with a hatch time:\n${prefs}")
endif()

file(READ "${OUT}/1/analytics.jsonl" events)
foreach(event "\"wobushopPurchase\",\"third\":\"click\"" "\"getcoins\",\"third\":\"impression\""
              "\"getgift2\",\"third\":\"impression\"" "\"egg_get\",\"third\":\"impression\"")
  string(FIND "${events}" "${event}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the analytics log has no ${event}")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")
