#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/network/Ipv4Endpoint.h"

namespace wobu {

// One IPv4 datagram socket, closed with the object. Every call reports failure by its result
// (with the reason in `lastError()`); nothing throws. One thread uses a socket at a time.
class UdpSocket {
 public:
  UdpSocket() = default;
  ~UdpSocket() { Close(); }
  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  bool Open();
  bool IsOpen() const { return fd_ >= 0; }
  void Close();

  bool Bind(const Ipv4Endpoint& local);
  // Fixes the peer: Send goes there, and the system drops datagrams from anyone else. A peer
  // that refuses (no one listens on its port) shows as Refused on a later receive.
  bool Connect(const Ipv4Endpoint& peer);
  bool Send(const void* data, size_t size);
  bool SendTo(const Ipv4Endpoint& peer, const void* data, size_t size);

  enum class ReceiveStatus { Received, TimedOut, Refused, Failed };
  // Waits up to `timeoutMilliseconds` for one datagram; `received` is its length (a longer
  // one is cut to `capacity`), `from` its sender.
  ReceiveStatus ReceiveFrom(void* buffer, size_t capacity, size_t& received, Ipv4Endpoint& from,
                            int timeoutMilliseconds);

  // The address and port the system gave this socket (after Bind or Connect).
  Ipv4Endpoint LocalEndpoint() const;
  const std::string& lastError() const { return lastError_; }

 private:
  bool Fail(const char* what);

  int fd_ = -1;
  std::string lastError_;
};

}  // namespace wobu
