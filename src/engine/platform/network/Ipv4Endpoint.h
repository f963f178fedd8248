#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace wobu {

// An IPv4 address and a UDP or TCP port, both in host byte order.
struct Ipv4Endpoint {
  uint32_t address = 0;
  uint16_t port = 0;

  static constexpr uint32_t Loopback = 0x7f000001u;  // 127.0.0.1

  // "a.b.c.d" (four decimal parts, nothing else); nothing when it is not one.
  static std::optional<uint32_t> ParseAddress(const std::string& text);
  // The first IPv4 address of a host name or a dotted quad. A name lookup may take seconds:
  // call it from a worker thread only. `error` receives the reason when there is none.
  static std::optional<uint32_t> Resolve(const std::string& host, std::string* error = nullptr);

  bool IsLoopback() const { return (address >> 24) == 127; }
  std::string ToString() const;  // "127.0.0.1:123"
  bool operator==(const Ipv4Endpoint&) const = default;
};

}  // namespace wobu
