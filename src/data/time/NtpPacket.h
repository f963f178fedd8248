#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/time/NtpTimestamp.h"

namespace wobu {

// The 48-byte SNTP message (RFC 4330): byte 0 holds the leap indicator (2 bits), the version
// (3 bits) and the mode (3 bits); byte 1 the stratum; bytes 24-31 the originate, 32-39 the
// receive and 40-47 the transmit timestamp, each big-endian.
class NtpPacket {
 public:
  static constexpr size_t Size = 48;
  // No leap warning, version 3, client mode.
  static constexpr uint8_t RequestHeader = 0x1B;
  static constexpr uint8_t ClientMode = 3;
  static constexpr uint8_t ServerMode = 4;

  std::array<uint8_t, Size> bytes{};

  // A client request: RequestHeader, every other field 0 but the transmit timestamp, which the
  // server sends back as its originate timestamp so that the answer can be matched to it.
  static NtpPacket Request(NtpTimestamp transmit);
  // A packet from received bytes (the first 48; missing bytes read as 0).
  static NtpPacket From(const uint8_t* data, size_t size);

  uint8_t LeapIndicator() const { return bytes[0] >> 6; }
  uint8_t Version() const { return (bytes[0] >> 3) & 0x7; }
  uint8_t Mode() const { return bytes[0] & 0x7; }
  uint8_t Stratum() const { return bytes[1]; }
  NtpTimestamp Originate() const { return TimestampAt(24); }
  NtpTimestamp Receive() const { return TimestampAt(32); }
  NtpTimestamp Transmit() const { return TimestampAt(40); }

  void SetHeader(uint8_t leapIndicator, uint8_t version, uint8_t mode);
  void SetStratum(uint8_t stratum) { bytes[1] = stratum; }
  void SetOriginate(NtpTimestamp t) { SetTimestampAt(24, t); }
  void SetReceive(NtpTimestamp t) { SetTimestampAt(32, t); }
  void SetTransmit(NtpTimestamp t) { SetTimestampAt(40, t); }

  // What a client makes of an answer to the request whose transmit timestamp was `sent`.
  enum class ReplyCheck {
    Accepted,
    TooShort,          // fewer than 48 bytes
    WrongOriginate,    // not the answer to our request
    NotServer,         // mode other than 4
    BadVersion,        // version other than 3 or 4
    KissOfDeath,       // stratum 0: the server asks us to stop asking it
    Unsynchronised,    // leap indicator 3: the server's own clock is not set
    BadStratum,        // stratum above 15
    ZeroTransmit,      // no time in it
  };
  // The client checks of RFC 4330 section 5, in an order that tells a kiss-o'-death (which
  // also carries leap indicator 3) from a server that is merely unsynchronised.
  static ReplyCheck CheckReply(const uint8_t* data, size_t size, NtpTimestamp sent);
  static std::string ToString(ReplyCheck check);

 private:
  NtpTimestamp TimestampAt(size_t offset) const;
  void SetTimestampAt(size_t offset, NtpTimestamp t);
};

}  // namespace wobu
