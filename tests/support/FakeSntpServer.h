#pragma once
// A time server of our own on 127.0.0.1, on a port from the system, answering from a thread
// of its own as the test (or the helper program) scripts it.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "data/time/NtpPacket.h"
#include "data/time/TimeServer.h"
#include "engine/platform/network/UdpSocket.h"

namespace wobu::test {

class FakeSntpServer {
 public:
  struct Datagram {
    NtpPacket packet;
    bool fromOtherPort = false;  // sent from a second socket of the same host
    size_t size = NtpPacket::Size;
  };
  // What goes back for one request (the index counts from 0); an empty list: stay silent.
  using Script = std::function<std::vector<Datagram>(const NtpPacket& request, int index)>;

  // A proper answer at `serverTime`: version 4, server mode, stratum 2, the request's
  // transmit timestamp as originate.
  static NtpPacket Reply(const NtpPacket& request, DateTime serverTime) {
    NtpPacket p;
    p.SetHeader(0, 4, NtpPacket::ServerMode);
    p.SetStratum(2);
    p.SetOriginate(request.Transmit());
    p.SetReceive(NtpTimestamp::FromDateTime(serverTime));
    p.SetTransmit(NtpTimestamp::FromDateTime(serverTime));
    return p;
  }
  static Script Answering(DateTime serverTime) {
    return [serverTime](const NtpPacket& request, int) { return std::vector<Datagram>{{Reply(request, serverTime)}}; };
  }
  static Script Silent() {
    return [](const NtpPacket&, int) { return std::vector<Datagram>{}; };
  }

  explicit FakeSntpServer(Script script) : script_(std::move(script)) {
    if (!socket_.Open() || !socket_.Bind({Ipv4Endpoint::Loopback, 0}) || !other_.Open() ||
        !other_.Bind({Ipv4Endpoint::Loopback, 0}))
      throw std::runtime_error("the fake time server cannot bind: " + socket_.lastError() + other_.lastError());
    port_ = socket_.LocalEndpoint().port;
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeSntpServer() {
    stop_ = true;
    thread_.join();
  }
  FakeSntpServer(const FakeSntpServer&) = delete;
  FakeSntpServer& operator=(const FakeSntpServer&) = delete;

  uint16_t port() const { return port_; }
  TimeServer server() const { return {"127.0.0.1", port_}; }
  int requests() const { return requests_.load(); }

 private:
  void Serve() {
    std::array<uint8_t, 512> buffer{};
    while (!stop_) {
      size_t received = 0;
      Ipv4Endpoint from;
      if (socket_.ReceiveFrom(buffer.data(), buffer.size(), received, from, 20) !=
          UdpSocket::ReceiveStatus::Received)
        continue;
      const NtpPacket request = NtpPacket::From(buffer.data(), received);
      const int index = requests_.load();
      for (const Datagram& d : script_(request, index)) {
        UdpSocket& out = d.fromOtherPort ? other_ : socket_;
        out.SendTo(from, d.packet.bytes.data(), d.size);
      }
      // Counted once the answer is on its way, so a test that sees the count sees the answer coming.
      ++requests_;
    }
  }

  Script script_;
  UdpSocket socket_;
  UdpSocket other_;
  uint16_t port_ = 0;
  std::atomic<int> requests_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace wobu::test
