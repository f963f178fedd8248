# wobu_layer(NAME DIRS dir... USES target...)
# Builds one layer of the game as a shared library from every source file under its folders.
function(wobu_layer name)
  cmake_parse_arguments(L "" "" "DIRS;USES;PRIVATE_USES" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/src/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  # A program's entry point (…_main.cpp) belongs to its executable, not to the layer.
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    # A layer with nothing compiled yet is only its include path and its arrows.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_USES})
    return()
  endif()
  if(EMSCRIPTEN)
    # A WebAssembly program is one module: the layers are archives linked into it.
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} SHARED ${sources})
  endif()
  # The installed game carries every layer's library (packaging/CMakeLists.txt).
  set_property(GLOBAL APPEND PROPERTY WOBU_LAYER_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_USES} PRIVATE ${L_PRIVATE_USES})
  wobu_warnings(${name})
endfunction()
