# The three skin events played unattended over the simulated days they take: the built-in player
# takes every offer, visits the event screens between runs, watches their videos and claims their
# rewards (600 runs: about a day and a half of the simulated clock, the forenotices included, with
# room for shorter runs). At the end the record owns the six event rows (each event's dress and
# stage), the event is over, and the analytics log holds the events' impressions and claims.
# Run by CTest with -DWOBU=<game> -DWOBU_DATA=<wobu-data> -DOUT=<scratch folder>.
file(REMOVE_RECURSE "${OUT}")
execute_process(
  COMMAND "${WOBU}" --headless --no-render --autoplay --autoplay-accept --runs 600 --dt 0.2 --seed 7
          --utc-start 2026-06-01T09:00:00Z --data-dir "${OUT}"
  RESULT_VARIABLE status ERROR_QUIET OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game exited with ${status}")
endif()
execute_process(COMMAND "${WOBU_DATA}" save dump --data-dir "${OUT}" OUTPUT_VARIABLE record RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the record cannot be read")
endif()
string(REGEX MATCH "<avatarIdArray[^>]*>(.*)</avatarIdArray>" owned "${record}")
foreach(id 66 67 72 1010 1011 1015)
  string(FIND "${CMAKE_MATCH_1}" "<d2p1:int>${id}</d2p1:int>" at)
  if(at LESS 0)
    message(FATAL_ERROR "the event row ${id} is not owned:\n${record}")
  endif()
endforeach()

execute_process(COMMAND "${WOBU_DATA}" prefs list --secure --data-dir "${OUT}" OUTPUT_VARIABLE prefs)
if(NOT prefs MATCHES "ActivityTypeIntValue\tint\t2" OR NOT prefs MATCHES "ActivityStatus\tint\t2")
  message(FATAL_ERROR "the last event is not over:\n${prefs}")
endif()

file(READ "${OUT}/analytics.jsonl" events)
foreach(event "\"activityCastle_skin\",\"third\":\"impression\"" "\"activityBeach_game\",\"third\":\"finish\""
              "\"activityChristmas_video\",\"third\":\"finish\"")
  string(FIND "${events}" "${event}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the analytics log has no ${event}")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")
