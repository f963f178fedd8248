/*
 * Wraps one IPv4 UDP descriptor, converting endpoints to and from the system's network byte order
 * at the edge. Open() comes first, then Bind or Connect as needed; Send needs a connected peer,
 * SendTo names one each time. Failures go through Fail() or set lastError_ directly, and a later
 * success does not clear that text, so read it only after a failed call.
 */
#include "engine/platform/network/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace wobu {
namespace {

sockaddr_in ToSockaddr(const Ipv4Endpoint& endpoint) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(endpoint.address);
  a.sin_port = htons(endpoint.port);
  return a;
}

Ipv4Endpoint FromSockaddr(const sockaddr_in& a) { return {ntohl(a.sin_addr.s_addr), ntohs(a.sin_port)}; }

}  // namespace

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), lastError_(std::move(other.lastError_)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    lastError_ = std::move(other.lastError_);
  }
  return *this;
}

bool UdpSocket::Fail(const char* what) {
  // Reads errno, so call it straight after the failing system call, before anything else can
  // change it.
  lastError_ = std::string(what) + ": " + std::strerror(errno);
  return false;
}

bool UdpSocket::Open() {
  // Reopening drops the old descriptor first, which would otherwise leak.
  Close();
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
  return fd_ >= 0 || Fail("socket");
}

void UdpSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool UdpSocket::Bind(const Ipv4Endpoint& local) {
  const sockaddr_in a = ToSockaddr(local);
  return ::bind(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 || Fail("bind");
}

bool UdpSocket::Connect(const Ipv4Endpoint& peer) {
  const sockaddr_in a = ToSockaddr(peer);
  return ::connect(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 || Fail("connect");
}

bool UdpSocket::Send(const void* data, size_t size) {
  // MSG_NOSIGNAL makes a broken socket show up as an error result instead of a SIGPIPE that could
  // end the process.
  const ssize_t sent = ::send(fd_, data, size, MSG_NOSIGNAL);
  if (sent < 0) return Fail("send");
  return static_cast<size_t>(sent) == size || (lastError_ = "send: short write", false);
}

bool UdpSocket::SendTo(const Ipv4Endpoint& peer, const void* data, size_t size) {
  const sockaddr_in a = ToSockaddr(peer);
  const ssize_t sent = ::sendto(fd_, data, size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  if (sent < 0) return Fail("sendto");
  return static_cast<size_t>(sent) == size || (lastError_ = "sendto: short write", false);
}

UdpSocket::ReceiveStatus UdpSocket::ReceiveFrom(void* buffer, size_t capacity, size_t& received, Ipv4Endpoint& from,
                                                int timeoutMilliseconds) {
  received = 0;
  pollfd p{fd_, POLLIN, 0};
  int ready = 0;
  do {
    // A negative timeout would make poll wait forever, so it becomes a plain check without
    // waiting. A signal that interrupts the wait is no failure, hence the loop.
    ready = ::poll(&p, 1, timeoutMilliseconds < 0 ? 0 : timeoutMilliseconds);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) return Fail("poll"), ReceiveStatus::Failed;
  if (ready == 0) return ReceiveStatus::TimedOut;
  sockaddr_in a{};
  socklen_t length = sizeof a;
  // Does not block even after poll said ready, since the system may still discard the datagram in
  // between. That case returns TimedOut below.
  const ssize_t n = ::recvfrom(fd_, buffer, capacity, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&a), &length);
  if (n < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return ReceiveStatus::TimedOut;
    // Noted before Fail(), whose string work may change errno.
    const bool refused = errno == ECONNREFUSED;
    Fail("recvfrom");
    return refused ? ReceiveStatus::Refused : ReceiveStatus::Failed;
  }
  // An empty datagram is valid: the status is Received with a length of 0. The sender is filled in
  // only on this path.
  received = static_cast<size_t>(n);
  from = FromSockaddr(a);
  return ReceiveStatus::Received;
}

Ipv4Endpoint UdpSocket::LocalEndpoint() const {
  sockaddr_in a{};
  socklen_t length = sizeof a;
  if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length) != 0) return {};
  return FromSockaddr(a);
}

}  // namespace wobu
