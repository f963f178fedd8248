/*
 * Builds and reads the 48-byte time message and judges a server's answer. Numbers are put together
 * and taken apart with shifts, so the machine's own byte order does not matter. A client sends a
 * Request, hands the received bytes and the same timestamp to CheckReply, and uses the transmit
 * time only once the reply is accepted.
 */
#include "data/time/NtpPacket.h"

#include <algorithm>

namespace wobu {
namespace {

uint32_t ReadBigEndian(const uint8_t* p) {
  // Widened before shifting, so a high first byte cannot run into the sign bit of int. The bytes
  // 0, 0, 1, 2 give 256 + 2 = 258.
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

void WriteBigEndian(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

}  // namespace

NtpPacket NtpPacket::Request(NtpTimestamp transmit) {
  NtpPacket p;
  p.bytes[0] = RequestHeader;
  p.SetTransmit(transmit);
  return p;
}

NtpPacket NtpPacket::From(const uint8_t* data, size_t size) {
  NtpPacket p;
  std::copy_n(data, std::min(size, Size), p.bytes.begin());
  return p;
}

void NtpPacket::SetHeader(uint8_t leapIndicator, uint8_t version, uint8_t mode) {
  // The masks keep an oversized value out of its neighbours' bits. Leap 0, version 3, mode 4 give
  // 0 + 24 + 4 = 28.
  bytes[0] = static_cast<uint8_t>(((leapIndicator & 0x3) << 6) | ((version & 0x7) << 3) | (mode & 0x7));
}

// Reads eight bytes, so the offset may be at most 40.
NtpTimestamp NtpPacket::TimestampAt(size_t offset) const {
  return {ReadBigEndian(&bytes[offset]), ReadBigEndian(&bytes[offset + 4])};
}

void NtpPacket::SetTimestampAt(size_t offset, NtpTimestamp t) {
  WriteBigEndian(&bytes[offset], t.seconds);
  WriteBigEndian(&bytes[offset + 4], t.fraction);
}

NtpPacket::ReplyCheck NtpPacket::CheckReply(const uint8_t* data, size_t size, NtpTimestamp sent) {
  // Comes first because From would pad a short reply with zeros and hide the missing bytes.
  if (size < Size) return ReplyCheck::TooShort;
  const NtpPacket reply = From(data, size);
  // Comes before the kiss-o'-death check, so a stray datagram cannot pass for a server's refusal.
  if (reply.Originate() != sent) return ReplyCheck::WrongOriginate;
  if (reply.Mode() != ServerMode) return ReplyCheck::NotServer;
  if (reply.Version() != 3 && reply.Version() != 4) return ReplyCheck::BadVersion;
  if (reply.Stratum() == 0) return ReplyCheck::KissOfDeath;
  if (reply.LeapIndicator() == 3) return ReplyCheck::Unsynchronised;
  if (reply.Stratum() > 15) return ReplyCheck::BadStratum;
  if (reply.Transmit().IsZero()) return ReplyCheck::ZeroTransmit;
  return ReplyCheck::Accepted;
}

std::string NtpPacket::ToString(ReplyCheck check) {
  switch (check) {
    case ReplyCheck::Accepted: return "accepted";
    case ReplyCheck::TooShort: return "shorter than 48 bytes";
    case ReplyCheck::WrongOriginate: return "not an answer to our request (originate timestamp)";
    case ReplyCheck::NotServer: return "not in server mode";
    case ReplyCheck::BadVersion: return "version other than 3 or 4";
    case ReplyCheck::KissOfDeath: return "kiss-o'-death (stratum 0)";
    case ReplyCheck::Unsynchronised: return "the server's clock is not synchronised (leap indicator 3)";
    case ReplyCheck::BadStratum: return "stratum above 15";
    case ReplyCheck::ZeroTransmit: return "no transmit time";
  }
  return "unknown";
}

}  // namespace wobu
