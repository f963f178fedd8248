# Our own code builds with every warning as an error; third-party headers are included as system headers.
function(wobu_warnings target)
  if(EMSCRIPTEN)
    # The browser build's clang warns about other things than the desktop's GCC; the desktop
    # build is the one that keeps the code free of warnings.
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  endif()
  # GCC 12 reports std::string's own inlined copies as overlapping at -O3 (a known false
  # positive in its restrict analysis), which would fail Release builds inside the standard library.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
