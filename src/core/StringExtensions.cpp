/*
 * Compares versions, parses integers, tests text against CP932, and packs text as DEFLATE in
 * Base64. Version comparison splits at the dots and reads each part with ToInt. The CP932 test
 * converts there and back through iconv, while unpacking undoes Base64, then DEFLATE, and finally
 * validates the UTF-8. Bad input to the integer parser or to unpacking is reported by exception,
 * not by a special return value.
 */
#include "core/StringExtensions.h"

#include <iconv.h>
#include <zlib.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <cstring>
#include <regex>
#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/crypto/Base64.h"

namespace wobu::StringExtensions {
namespace {

// Empty parts are kept, so there is at least one entry: "1..2" gives "1", "" and "2".
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = s.find(sep, start);
    parts.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    const unsigned c = *p;
    int extra;
    unsigned min;
    unsigned cp;
    if (c < 0x80) {
      ++p;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, min = 0x10000, cp = c & 0x07;
    } else {
      return false;
    }
    // The lead byte and all its continuation bytes must lie before `end`, or the loop below would
    // read past the string.
    if (end - p <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    // `min` catches overlong forms: C0 80 decodes to 0, which is below the 0x80 that two bytes
    // must reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    p += extra + 1;
  }
  return true;
}

// Converts all of `in`; empty when a character cannot be converted.
std::optional<std::string> Convert(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("no ") + from + " to " + to + " converter: " + std::strerror(errno));
  }
  std::string out;
  std::vector<char> buf(4 * in.size() + 16);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  bool ok = true;
  for (bool flushing = false;;) {
    char* dst = buf.data();
    std::size_t dstLeft = buf.size();
    const std::size_t rc = flushing ? iconv(cd, nullptr, nullptr, &dst, &dstLeft) : iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), static_cast<std::size_t>(dst - buf.data()));
    if (rc == static_cast<std::size_t>(-1)) {
      // A full buffer is no failure: iconv has advanced `src` and `srcLeft`, and the output so far
      // is already appended, so the loop goes on with an emptied buffer.
      if (errno == E2BIG) continue;
      ok = false;  // EILSEQ or EINVAL: not representable, or cut short
      break;
    }
    if (flushing) break;
    // One more call with null input writes the closing shift sequence that a stateful encoding may
    // need.
    flushing = true;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

[[noreturn]] void Bad(const std::string& why) { throw std::invalid_argument("DeCompression: " + why); }

}  // namespace

int CompareVersion(const std::string& a, const std::string& b) {
  if (a == b) return 0;
  const std::vector<std::string> pa = Split(a, '.');
  const std::vector<std::string> pb = Split(b, '.');
  for (std::size_t i = 0;; ++i) {
    if (i == pa.size() && i == pb.size()) return 0;
    if (i == pa.size()) return 1;
    if (i == pb.size()) return -1;
    // Parts compare as numbers, so "1.10" against "1.9" gives 10 - 9 = 1. The 64-bit subtraction
    // cannot overflow before the clamp to int.
    const int64_t diff = static_cast<int64_t>(ToInt(pa[i])) - ToInt(pb[i]);
    if (diff != 0) return static_cast<int>(diff > INT_MAX ? INT_MAX : diff < INT_MIN ? INT_MIN : diff);
  }
}

bool IsVersion(const std::string& s) {
  static const std::regex pattern("[0-9]+\\.[0-9]+\\.[0-9]+");
  return std::regex_search(s, pattern);
}

int32_t ToInt(const std::string& s) {
  std::size_t i = 0;
  std::size_t end = s.size();
  while (i < end && IsSpace(s[i])) ++i;
  while (end > i && IsSpace(s[end - 1])) --end;
  bool negative = false;
  if (i < end && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == end) throw std::invalid_argument("not an integer: \"" + s + "\"");
  int64_t value = 0;
  for (; i < end; ++i) {
    if (s[i] < '0' || s[i] > '9') throw std::invalid_argument("not an integer: \"" + s + "\"");
    value = value * 10 + (s[i] - '0');
    // One past INT32_MAX is let through because -2147483648 needs it. Stopping inside the loop
    // also keeps a long run of digits from overflowing `value`.
    if (value > static_cast<int64_t>(INT32_MAX) + 1) throw std::out_of_range("integer out of range: \"" + s + "\"");
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) throw std::out_of_range("integer out of range: \"" + s + "\"");
  return static_cast<int32_t>(value);
}

bool CheckPictograph(const std::string& text) {
  try {
    std::optional<std::string> encoded = Convert("CP932", "UTF-8", text);
    if (!encoded) return true;
    std::optional<std::string> decoded = Convert("UTF-8", "CP932", *encoded);
    // A conversion that succeeds is not enough: the text must also come back unchanged.
    return !decoded || *decoded != text;
  } catch (const std::runtime_error& e) {
    // Without a converter the test answers false, and the static flag limits the log to one line
    // however often it is called.
    static bool reported = false;
    if (!reported) Log::Error(std::string("CheckPictograph cannot test: ") + e.what());
    reported = true;
    return false;
  }
}

std::string Compression(const std::string& s) {
  z_stream zs{};
  // Negative window bits select a stream without header or checksum; DeCompression has to pass the
  // same sign to read it.
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("Compression: deflate unavailable");
  }
  // deflateBound reserves room for the worst case, which lets the single deflate call with
  // Z_FINISH reach the end of the stream.
  std::string out(deflateBound(&zs, static_cast<uLong>(s.size())), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(s.data()));
  zs.avail_in = static_cast<uInt>(s.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  const std::size_t produced = zs.total_out;
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("Compression: deflate failed");
  out.resize(produced);
  return Base64::EncodeWithLineBreaks(out);
}

std::string DeCompression(const std::string& s) {
  std::optional<std::string> packed = Base64::DecodeIgnoringLineBreaks(s);
  if (!packed) Bad("not Base64 text");
  z_stream zs{};
  if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) throw std::runtime_error("DeCompression: inflate unavailable");
  zs.next_in = reinterpret_cast<Bytef*>(packed->data());
  zs.avail_in = static_cast<uInt>(packed->size());
  std::string out;
  char chunk[64 * 1024];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk);
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    out.append(chunk, sizeof chunk - zs.avail_out);
    // Checking after each chunk stops a small input from inflating without bound; `out` passes the
    // limit by one chunk at most.
    if (out.size() > MaxDecompressedSize) rc = Z_MEM_ERROR;
    // Z_BUF_ERROR with input left means no progress is possible; without input, it is cut short.
  }
  const bool trailing = zs.avail_in != 0;
  inflateEnd(&zs);
  if (rc == Z_MEM_ERROR) Bad("inflates beyond the size limit");
  if (rc != Z_STREAM_END) Bad(rc == Z_BUF_ERROR ? "the compressed data is cut short" : "not DEFLATE data");
  if (trailing) Bad("bytes after the end of the compressed data");
  if (!IsValidUtf8(out)) Bad("the data is not UTF-8 text");
  return out;
}

}  // namespace wobu::StringExtensions
