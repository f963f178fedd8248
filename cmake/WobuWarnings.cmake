# Our own code builds with every warning as an error; third-party headers are included as system headers.
function(wobu_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports std::string's own inlined copies as overlapping at -O3 (a known false
  # positive in its restrict analysis), which would fail Release builds inside the standard library.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
