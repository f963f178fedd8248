#pragma once
#include <cstdint>
#include <string>

namespace wobu {

// String helpers of the game. A namespace, so higher layers can add their own (the record's
// XML form lives with the record).
namespace StringExtensions {

// 0 when the strings are equal; otherwise the parts between "." are compared as integers and
// the first difference part(a) - part(b) is returned; when `a` runs out of parts first the
// result is 1, when `b` does, -1. A part that is not an integer throws as ToInt does.
int CompareVersion(const std::string& a, const std::string& b);

// `s` contains digits.digits.digits somewhere.
bool IsVersion(const std::string& s);

// The decimal integer in `s` (optional sign, surrounding spaces allowed). Throws
// std::invalid_argument for anything else and std::out_of_range beyond 32 bits.
int32_t ToInt(const std::string& s);

// True when the text holds a character that Shift_JIS (the Windows code page 932) cannot
// carry, such as a pictograph: encoding and decoding again changes it. Invalid UTF-8 counts too.
bool CheckPictograph(const std::string& text);

// UTF-8 bytes of `s` as raw DEFLATE (RFC 1951, no zlib header), in Base64 with a line break
// ("\r\n") after every 76 characters.
std::string Compression(const std::string& s);

// The reverse of Compression. Throws std::invalid_argument when the text is not Base64, not a
// complete DEFLATE stream (or has bytes after it), does not hold UTF-8, or inflates beyond
// MaxDecompressedSize.
std::string DeCompression(const std::string& s);

inline constexpr std::size_t MaxDecompressedSize = 64u * 1024u * 1024u;

}  // namespace StringExtensions
}  // namespace wobu
