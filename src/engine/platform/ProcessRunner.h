#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace wobu {

// Starts other programs the safe way: the program is looked up on PATH and every argument is
// handed over as it is, in an argument vector, never through a shell.
class ProcessRunner {
 public:
  // Starts the program and does not wait; its pid, or nothing when it could not be started.
  // `quietOutput` sends its standard output to /dev/null.
  static std::optional<pid_t> Spawn(const std::vector<std::string>& argv, bool quietOutput = false);
  // Starts it and waits up to `timeoutSeconds` for it to end. Its exit status; nothing when it
  // could not be started, died of a signal, or ran over the time (it is killed then).
  static std::optional<int> Run(const std::vector<std::string>& argv, double timeoutSeconds);
  // Whether `program` (a bare name) is an executable file in some folder of PATH.
  static bool IsOnPath(const std::string& program);
};

}  // namespace wobu
