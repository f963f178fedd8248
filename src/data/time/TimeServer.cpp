/*
 * Turns the text of a server setting into a host and port, and back into text. Parse() splits at
 * the colon and hands each half to its own check; the first check that fails supplies the reason,
 * and no server comes back.
 */
#include "data/time/TimeServer.h"

#include <cctype>

#include "engine/platform/network/Ipv4Endpoint.h"

namespace wobu {
namespace {

bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool ValidHost(const std::string& host, std::string* error) {
  if (host.empty()) return Refuse(error, "the host is empty");
  if (host.size() > 253) return Refuse(error, "the host name is longer than 253 characters");
  // Unsigned, because std::isalnum is undefined for negative char values.
  for (unsigned char c : host)
    if (!std::isalnum(c) && c != '-' && c != '.')
      return Refuse(error, "a host is a name or an IPv4 address (letters, digits, '-' and '.')");
  if (host.front() == '-' || host.front() == '.') return Refuse(error, "a host name cannot start with '-' or '.'");
  return true;
}

bool ValidPort(const std::string& text, uint16_t& port, std::string* error) {
  // Five digits at most keep the value within 99999, so the sum below cannot overflow; leading
  // zeros pass, and "00123" gives 123.
  if (text.empty() || text.size() > 5) return Refuse(error, "the port must be a number from 1 to 65535");
  unsigned value = 0;
  for (unsigned char c : text) {
    if (!std::isdigit(c)) return Refuse(error, "the port must be a number from 1 to 65535");
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > 65535) return Refuse(error, "the port must be a number from 1 to 65535");
  port = static_cast<uint16_t>(value);
  return true;
}

}  // namespace

std::optional<TimeServer> TimeServer::Parse(const std::string& text, std::string* error) {
  TimeServer server;
  const auto colon = text.find(':');
  server.host = text.substr(0, colon);
  // Checked before the host, so "::1" is told that only IPv4 is asked rather than that its host is
  // empty.
  if (colon != std::string::npos && text.find(':', colon + 1) != std::string::npos) {
    Refuse(error, "only IPv4 servers are asked: HOST or HOST:PORT");
    return std::nullopt;
  }
  if (!ValidHost(server.host, error)) return std::nullopt;
  // Without a colon the default port stays; "HOST:" leaves an empty port text, which is refused.
  if (colon != std::string::npos && !ValidPort(text.substr(colon + 1), server.port, error)) return std::nullopt;
  return server;
}

bool TimeServer::IsLoopback() const {
  // A host that does not parse as an address counts as not loopback.
  const auto address = Ipv4Endpoint::ParseAddress(host);
  return address && Ipv4Endpoint{*address, port}.IsLoopback();
}

std::string TimeServer::ToString() const { return host + ":" + std::to_string(port); }

}  // namespace wobu
