# A game pointed at a wrong assets folder stops before any window with status 1 and a message
# naming the folder and what named it: --assets at a folder that is not there, WOBU_ASSETS at an
# empty folder, and at a folder whose manifest is a link to elsewhere (never followed).
# Run by CTest with -DWOBU=<game> -DOUT=<scratch folder>.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/empty" "${OUT}/linked")
file(WRITE "${OUT}/elsewhere.txt" "wobu-tower assets\n")
file(CREATE_LINK "${OUT}/elsewhere.txt" "${OUT}/linked/Manifest.txt" SYMBOLIC)
set(cases
    "--assets|${OUT}/nowhere||${OUT}/nowhere \\(given by --assets\\) does not exist"
    "|${OUT}/empty|${OUT}/empty|${OUT}/empty \\(given by WOBU_ASSETS\\) is incomplete: it has no Manifest.txt"
    "|${OUT}/linked|${OUT}/linked|${OUT}/linked \\(given by WOBU_ASSETS\\) is incomplete: its Manifest.txt cannot be read")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 option)
  list(GET parts 1 folder)
  list(GET parts 2 environment)
  list(GET parts 3 expected)
  set(arguments --headless --frames 1 --data-dir "${OUT}/data")
  if(option)
    list(APPEND arguments ${option} "${folder}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "WOBU_ASSETS=${environment}" "${WOBU}" ${arguments}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
  if(NOT status EQUAL 1 OR NOT errors MATCHES "${expected}")
    message(FATAL_ERROR "assets ${folder}: status ${status}, said:\n${errors}")
  endif()
  if(EXISTS "${OUT}/data")
    message(FATAL_ERROR "assets ${folder}: the game made its data folder before refusing to start")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")
