# The libraries of the browser build: built for WebAssembly by scripts/build-web into one prefix
# (WOBU_WEB_PREFIX, with include/ and lib/), and offered under the same target names the desktop
# build gets from its packages, so the layers link the same way on both.
if(NOT WOBU_WEB_PREFIX)
  message(FATAL_ERROR "WOBU_WEB_PREFIX is not set: configure the browser build through scripts/build-web")
endif()
set(_web_inc ${WOBU_WEB_PREFIX}/include)
set(_web_lib ${WOBU_WEB_PREFIX}/lib)

# wobu_web_library(TARGET FILE [INCLUDES dir...] [LINKS target...])
function(wobu_web_library target file)
  cmake_parse_arguments(W "" "" "INCLUDES;LINKS" ${ARGN})
  if(NOT EXISTS ${_web_lib}/${file})
    message(FATAL_ERROR "${_web_lib}/${file} is missing: build the libraries through scripts/build-web")
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${_web_lib}/${file})
  target_include_directories(${target} SYSTEM INTERFACE ${_web_inc} ${W_INCLUDES})
  if(W_LINKS)
    target_link_libraries(${target} INTERFACE ${W_LINKS})
  endif()
endfunction()

# No threads in the browser build: the code that would start one takes its single-threaded path.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

wobu_web_library(SDL2::SDL2 libSDL2.a INCLUDES ${_web_inc}/SDL2)
wobu_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a INCLUDES ${_web_inc}/SDL2 LINKS SDL2::SDL2)
wobu_web_library(wobu_web_freetype libfreetype.a INCLUDES ${_web_inc}/freetype2 LINKS ZLIB::ZLIB)
wobu_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a INCLUDES ${_web_inc}/SDL2 LINKS SDL2::SDL2 wobu_web_freetype)
wobu_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a INCLUDES ${_web_inc}/SDL2 LINKS SDL2::SDL2)
wobu_web_library(box2d::box2d libbox2d.a)
wobu_web_library(pugixml::pugixml libpugixml.a)
wobu_web_library(OpenSSL::Crypto libcrypto.a)
wobu_web_library(ZLIB::ZLIB libz.a)
wobu_web_library(SQLite::SQLite3 libsqlite3.a)

foreach(header_only nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${header_only} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${header_only} SYSTEM INTERFACE ${_web_inc})
endforeach()

# The C++ library of Debian's emscripten 3.1.6 has the coroutine types only under
# std::experimental and no floating-point <charconv>; headers of ours fill in what it lacks.
include(CheckIncludeFileCXX)
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -std=c++20)
check_include_file_cxx(coroutine WOBU_HAVE_COROUTINE_HEADER)
check_cxx_source_compiles("#include <charconv>
int main() { char b[32]; float f = 0; std::from_chars(b, b + 1, f); return std::to_chars(b, b + 32, 0.5f).ptr == b; }"
  WOBU_HAVE_FLOAT_CHARCONV)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT WOBU_HAVE_COROUTINE_HEADER OR NOT WOBU_HAVE_FLOAT_CHARCONV)
  if(WOBU_HAVE_COROUTINE_HEADER OR WOBU_HAVE_FLOAT_CHARCONV)
    message(FATAL_ERROR "This C++ library lacks only one of <coroutine> and the floating <charconv>; "
                        "src/engine/platform/web/include fills in both")
  endif()
  include_directories(SYSTEM BEFORE ${CMAKE_SOURCE_DIR}/src/engine/platform/web/include)
endif()
