#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace wobu {

// One time server: a host name or an IPv4 address, and its UDP port.
struct TimeServer {
  static constexpr uint16_t DefaultPort = 123;

  std::string host;
  uint16_t port = DefaultPort;

  // "HOST" or "HOST:PORT": a host name (letters, digits, '-' and '.', at most 253 characters)
  // or a dotted IPv4 address, and a port from 1 to 65535. Nothing, with the reason in `error`,
  // for anything else.
  static std::optional<TimeServer> Parse(const std::string& text, std::string* error = nullptr);

  // The host is an IPv4 loopback address (a server on this machine needs no network).
  bool IsLoopback() const;
  std::string ToString() const;  // "host:port"
  bool operator==(const TimeServer&) const = default;
};

}  // namespace wobu
