# Installs the build into a scratch prefix and plays from there as a new user would: from the
# root folder, with a fresh HOME and no XDG_DATA_HOME. Then breaks the installed assets folder
# and expects a clear error naming it, with exit status 1.
# Run by CTest with -DBUILD=<build folder> -DOUT=<scratch folder> -DAPP_ID=<desktop id>.
file(REMOVE_RECURSE "${OUT}")
set(prefix "${OUT}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the install failed:\n${errors}")
endif()
foreach(file bin/wobu bin/wobu-data share/wobu-tower/Manifest.txt share/wobu-tower/Data/SpawnData
             share/wobu-tower/Sounds/SE/jump.wav share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml share/icons/hicolor/scalable/apps/${APP_ID}.svg
             share/icons/hicolor/16x16/apps/${APP_ID}.png share/icons/hicolor/512x512/apps/${APP_ID}.png)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
if(EXISTS "${prefix}/share/wobu-tower/DecryptData")
  message(FATAL_ERROR "the plain tables were installed")
endif()

# The installed program finds its libraries beside itself, not in the build.
execute_process(COMMAND readelf -d "${prefix}/bin/wobu" OUTPUT_VARIABLE dynamic)
if(NOT dynamic MATCHES "\\$ORIGIN/\\.\\./lib[^]]*/wobu-tower" OR dynamic MATCHES "${BUILD}")
  message(FATAL_ERROR "the installed program's library path is not its own:\n${dynamic}")
endif()

set(home "${OUT}/home")
file(MAKE_DIRECTORY "${home}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=XDG_DATA_HOME --unset=WOBU_ASSETS "HOME=${home}"
          "${prefix}/bin/wobu" --headless --no-render --autoplay --runs 1 --seed 7 --summary
  WORKING_DIRECTORY /
  RESULT_VARIABLE status OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${status}:\n${errors}")
endif()
string(JSON runs LENGTH "${summary}" runs)
if(NOT runs EQUAL 1)
  message(FATAL_ERROR "expected one run from the installed game, got ${summary}")
endif()
if(NOT EXISTS "${home}/.local/share/wobu-tower/Main_Data.kemri")
  message(FATAL_ERROR "the installed game kept no progress under ${home}/.local/share/wobu-tower")
endif()

# A file gone from the assets folder: the game names the folder and what is missing.
file(REMOVE "${prefix}/share/wobu-tower/Data/SpawnData")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=WOBU_ASSETS "HOME=${home}" "${prefix}/bin/wobu" --headless --frames 1
  WORKING_DIRECTORY / RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 1 OR NOT errors MATCHES "${prefix}/share/wobu-tower" OR NOT errors MATCHES "Data/SpawnData")
  message(FATAL_ERROR "an incomplete assets folder gave status ${status} and:\n${errors}")
endif()
file(REMOVE_RECURSE "${OUT}")
