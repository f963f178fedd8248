// wobu-sntp-serve: a small SNTP server of our own on 127.0.0.1, for checking the game's clock
// check end to end without any outside server.
//
//   wobu-sntp-serve [--offset SECONDS] -- COMMAND ARGS...
//       answers with this machine's clock (moved by SECONDS) on a port from the system while
//       COMMAND runs; "{port}" in its arguments becomes that port. Exits with its status.
//   wobu-sntp-serve --closed -- COMMAND ARGS...
//       the same, but "{port}" is a port nobody listens on.
//   wobu-sntp-serve [--offset SECONDS]
//       prints the port and answers until stopped.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/ProcessRunner.h"
#include "engine/time/Clock.h"
#include "support/FakeSntpServer.h"

using namespace wobu;

namespace {

int Usage() {
  std::cerr << "usage: wobu-sntp-serve [--offset SECONDS] [--closed] [-- COMMAND ARGS...]\n";
  return 2;
}

test::FakeSntpServer::Script SystemClockAnswers(double offsetSeconds) {
  return [offsetSeconds](const NtpPacket& request, int) {
    const DateTime now = DateTime(SystemClock().UtcTicks(), DateTimeKind::Utc).AddSeconds(offsetSeconds);
    return std::vector<test::FakeSntpServer::Datagram>{{test::FakeSntpServer::Reply(request, now)}};
  };
}

uint16_t ClosedPort() {
  UdpSocket probe;
  if (!probe.Open() || !probe.Bind({Ipv4Endpoint::Loopback, 0})) return 0;
  return probe.LocalEndpoint().port;  // closed again when `probe` goes
}

}  // namespace

int main(int argc, char** argv) {
  double offset = 0;
  bool closed = false;
  std::vector<std::string> command;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--offset" && i + 1 < argc) {
      char* end = nullptr;
      offset = std::strtod(argv[++i], &end);
      if (!end || *end) return Usage();
    } else if (arg == "--closed") {
      closed = true;
    } else if (arg == "--") {
      command.assign(argv + i + 1, argv + argc);
      break;
    } else {
      return Usage();
    }
  }
  if (closed && command.empty()) return Usage();
  test::FakeSntpServer server(SystemClockAnswers(offset));
  const uint16_t port = closed ? ClosedPort() : server.port();
  if (command.empty()) {
    std::cout << port << std::endl;
    for (;;) pause();
  }
  for (std::string& word : command) {
    const auto at = word.find("{port}");
    if (at != std::string::npos) word.replace(at, 6, std::to_string(port));
  }
  const auto pid = ProcessRunner::Spawn(command);
  if (!pid) {
    std::cerr << "wobu-sntp-serve: cannot start " << command[0] << "\n";
    return 127;
  }
  int status = 0;
  while (waitpid(*pid, &status, 0) < 0) {
  }
  std::cerr << "wobu-sntp-serve: answered " << server.requests() << " request(s)\n";
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}
