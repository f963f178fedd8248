# The skill profiles reach the built-in player: over the same seeds, the novice's runs score
# less than the expert's and end sooner.
# Run by CTest with -DWOBU=<game> -DOUT=<scratch folder>.
file(REMOVE_RECURSE "${OUT}")
foreach(skill novice expert)
  set(score_${skill} 0)
  set(seconds_${skill} 0)
  foreach(seed 1 2 3)
    execute_process(
      COMMAND "${WOBU}" --headless --no-render --autoplay --autoplay-skill ${skill} --runs 2 --seed ${seed}
              --summary --data-dir "${OUT}/${skill}-${seed}"
      OUTPUT_VARIABLE summary RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the ${skill} player exited with ${status}")
    endif()
    foreach(run 0 1)
      string(JSON score GET "${summary}" runs ${run} score)
      string(JSON seconds GET "${summary}" runs ${run} seconds)
      math(EXPR score_${skill} "${score_${skill}} + ${score}")
      string(REGEX REPLACE "\\..*" "" seconds "${seconds}")
      math(EXPR seconds_${skill} "${seconds_${skill}} + ${seconds}")
    endforeach()
  endforeach()
endforeach()
if(NOT score_novice LESS score_expert OR NOT seconds_novice LESS seconds_expert)
  message(FATAL_ERROR "novice: ${score_novice} points in ${seconds_novice} s; expert: ${score_expert} points in ${seconds_expert} s")
endif()
file(REMOVE_RECURSE "${OUT}")
