/*
 * Converts bytes to Base64 text and back, packing three bytes into a 24-bit group that is read as
 * four 6-bit characters. The line-break variants only wrap or strip text around Encode and Decode.
 * The reverse table is computed from the alphabet at compile time, so both directions stay in
 * step.
 */
#include "engine/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace wobu {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
  std::array<int8_t, 256> table{};
  // Marks every character outside the alphabet, '=' included, so that Decode can refuse it.
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}

constexpr std::array<int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  const auto byte = [&](std::size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])); };
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t n = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  // One byte fills two characters, the second ending in four zero bits: 0x41 gives 16 and 16,
  // hence "QQ==".
  if (rest == 1) {
    const uint32_t n = byte(i) << 16;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const uint32_t n = byte(i) << 16 | byte(i + 1) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

std::string Base64::EncodeWithLineBreaks(std::string_view bytes) {
  const std::string flat = Encode(bytes);
  std::string out;
  out.reserve(flat.size() + flat.size() / LineLength * 2);
  for (std::size_t i = 0; i < flat.size(); i += LineLength) {
    if (i > 0) out += "\r\n";
    out.append(flat, i, LineLength);
  }
  return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  // Empty text passes and decodes to an empty string.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    // Padding counts only in the final group; an '=' anywhere else meets -1 in the table and
    // fails.
    const bool last = i + 4 == text.size();
    int pad = 0;
    if (last) {
      if (text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    }
    uint32_t n = 0;
    for (int k = 0; k < 4 - pad; ++k) {
      const int8_t v = kReverse[static_cast<unsigned char>(text[i + k])];
      if (v < 0) return std::nullopt;
      n |= static_cast<uint32_t>(v) << (18 - 6 * k);
    }
    if (pad == 0) {
      out += static_cast<char>((n >> 16) & 0xFF);
      out += static_cast<char>((n >> 8) & 0xFF);
      out += static_cast<char>(n & 0xFF);
    } else if (pad == 1) {
      if (n & 0xFF) return std::nullopt;  // stray bits: not the canonical form
      out += static_cast<char>((n >> 16) & 0xFF);
      out += static_cast<char>((n >> 8) & 0xFF);
    } else {
      // One byte leaves the lower 16 bits zero. "QR==" gives 0x411000, whose 0x1000 is left over,
      // so it is refused while "QQ==" decodes to 0x41.
      if (n & 0xFFFF) return std::nullopt;
      out += static_cast<char>((n >> 16) & 0xFF);
    }
  }
  return out;
}

std::optional<std::string> Base64::DecodeIgnoringLineBreaks(std::string_view text) {
  std::string flat;
  flat.reserve(text.size());
  for (char c : text) {
    if (c != '\r' && c != '\n') flat += c;
  }
  // Other white space is still there and makes Decode fail.
  return Decode(flat);
}

}  // namespace wobu
