/*
 * Turns text or host names into IPv4 addresses in host byte order, and endpoints back into text.
 * Resolve tries the text as a literal address first and asks the system's resolver only when that
 * fails.
 */
#include "engine/platform/network/Ipv4Endpoint.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

namespace wobu {

std::optional<uint32_t> Ipv4Endpoint::ParseAddress(const std::string& text) {
  in_addr parsed{};
  // inet_pton takes only the strict dotted-decimal form (no "127.1", no octal, no hex).
  if (inet_pton(AF_INET, text.c_str(), &parsed) != 1) return std::nullopt;
  return ntohl(parsed.s_addr);
}

std::optional<uint32_t> Ipv4Endpoint::Resolve(const std::string& host, std::string* error) {
  if (auto literal = ParseAddress(host)) return literal;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  // Naming one socket type keeps the resolver from listing each address once per type.
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (rc != 0 || !found) {
    if (error) *error = rc != 0 ? gai_strerror(rc) : "no address";
    if (found) freeaddrinfo(found);
    return std::nullopt;
  }
  std::optional<uint32_t> address;
  // Stops at the first IPv4 entry; the address is copied out before the list is freed.
  for (const addrinfo* it = found; it && !address; it = it->ai_next)
    if (it->ai_family == AF_INET && it->ai_addr)
      address = ntohl(reinterpret_cast<const sockaddr_in*>(it->ai_addr)->sin_addr.s_addr);
  freeaddrinfo(found);
  if (!address && error) *error = "no IPv4 address";
  return address;
}

std::string Ipv4Endpoint::ToString() const {
  return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xff) + "." +
         std::to_string((address >> 8) & 0xff) + "." + std::to_string(address & 0xff) + ":" + std::to_string(port);
}

}  // namespace wobu
