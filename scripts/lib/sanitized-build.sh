# Sourced by scripts/test --sanitize and scripts/fuzz. configure_sanitized BUILD [CMAKE_ARGS...]
# configures (once) a clang build with AddressSanitizer and UndefinedBehaviorSanitizer, optimised
# enough to be quick (-O1) and with debug lines for the reports.
configure_sanitized() {
  local build="$1"
  shift
  if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
      -DWOBU_SANITIZE=address,undefined -DWOBU_BUILD_BENCH=OFF "$@" >/dev/null
  fi
}

# Reports stop the program (and so fail the test or count as a fuzzer's finding).
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
