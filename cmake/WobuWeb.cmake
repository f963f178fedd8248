# The browser build's program: wobu.js, wobu.wasm and wobu.data (the assets, packed from
# WOBU_WEB_ASSETS, a folder scripts/build-web stages), beside the page wobu.html.
if(NOT WOBU_WEB_ASSETS OR NOT EXISTS ${WOBU_WEB_ASSETS})
  message(FATAL_ERROR "WOBU_WEB_ASSETS names no folder: configure the browser build through scripts/build-web")
endif()
set(_web_dir ${CMAKE_SOURCE_DIR}/src/engine/platform/web)
set_target_properties(wobu PROPERTIES SUFFIX ".js")
target_link_options(wobu PRIVATE
  -fexceptions
  -mtail-call
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=[callMain]
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[wobu_sdl_page_functions]
  --js-library ${_web_dir}/WebLibrary.js
  -lidbfs.js
  -lGL
  --pre-js ${_web_dir}/WebPre.js
  # The program's folder is / in the page, so its assets folder is /share/wobu-tower (AssetPaths).
  --preload-file ${WOBU_WEB_ASSETS}@/share/wobu-tower)
# The program is linked again when the page's script or the staged assets change.
set_property(TARGET wobu APPEND PROPERTY LINK_DEPENDS ${_web_dir}/WebPre.js ${_web_dir}/WebLibrary.js ${WOBU_WEB_ASSETS}.stamp)
# The page; copied again whenever it changes (configure_file makes CMake look at it).
configure_file(${_web_dir}/wobu.html ${CMAKE_BINARY_DIR}/wobu.html COPYONLY)
