#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace wobu {
namespace {

struct KnownCase {
  std::string bytes;
  std::string text;
};

// RFC 4648 section 10 vectors, plus bytes that use the last two alphabet letters.
TEST(Base64, EncodesAndDecodesKnownVectors) {
  const KnownCase cases[] = {
      {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\xfb\xff\xbf", 3), "+/+/"},   {std::string("\0\0", 2), "AAA="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.bytes), c.text);
    auto decoded = Base64::Decode(c.text);
    ASSERT_TRUE(decoded.has_value()) << c.text;
    EXPECT_EQ(*decoded, c.bytes);
  }
}

TEST(Base64, RejectsMalformedText) {
  const char* bad[] = {
      "Zg",        // length not a multiple of four
      "Zg=",       // ditto
      "Zm9v\n",    // whitespace is not part of the strict form
      "Zm 9",      // space inside
      "Zm9-",      // URL alphabet letter
      "Z===",      // three pads
      "====",      // pads only
      "Zg==Zm8=",  // padding before the end
      "Z=g=",      // pad inside a group
      "Zh==",      // stray low bits after the last byte
      "Zm9=",      // stray low bits with one pad
      "Zm\xc3\xa9",  // non-ASCII
  };
  for (const char* text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  for (std::size_t n = 0; n <= all.size(); n += 17) {
    auto back = Base64::Decode(Base64::Encode(all.substr(0, n)));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all.substr(0, n));
  }
}

TEST(Base64, WrapsEverySeventySixCharacters) {
  // 57 bytes make exactly one 76-character line; check the boundaries around it.
  struct Case {
    std::size_t bytes;
    std::size_t lines;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {57, 1}, {58, 2}, {114, 2}, {115, 3}, {1000, 18}};
  for (const auto& c : cases) {
    const std::string bytes(c.bytes, '\x5a');
    const std::string wrapped = Base64::EncodeWithLineBreaks(bytes);
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < wrapped.size()) {
      const std::size_t end = wrapped.find("\r\n", start);
      const std::size_t len = (end == std::string::npos ? wrapped.size() : end) - start;
      EXPECT_LE(len, Base64::LineLength);
      if (end != std::string::npos) {
        EXPECT_EQ(len, Base64::LineLength) << "only the last line may be short";
      }
      ++lines;
      if (end == std::string::npos) break;
      start = end + 2;
    }
    EXPECT_EQ(lines, c.lines) << c.bytes << " bytes";
    EXPECT_NE(wrapped.substr(wrapped.size() >= 2 ? wrapped.size() - 2 : 0), "\r\n");
    auto back = Base64::DecodeIgnoringLineBreaks(wrapped);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, bytes);
    if (c.lines > 1) {
      EXPECT_FALSE(Base64::Decode(wrapped).has_value()) << "strict decode refuses line breaks";
    }
  }
}

}  // namespace
}  // namespace wobu
