/*
 * Checks the string helpers: version comparison and detection, strict integer parsing, the test
 * for characters outside Shift_JIS, and text compression to line-broken Base64 over raw DEFLATE.
 * The simple helpers run through tables of input and expected result. The compression tests pack a
 * text, then unpack it, look at the bytes with zlib directly, or damage them, and expect
 * std::invalid_argument for what cannot be unpacked.
 */
#include "core/StringExtensions.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>

#include "engine/base/Random.h"
#include "engine/crypto/Base64.h"

namespace wobu {
namespace {

namespace SE = StringExtensions;

TEST(StringExtensions, CompareVersion) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // The result is the difference at the first component that differs, not just a sign: 1.0.5
  // against 1.0.2 gives 5 - 2 = 3. Components compare as numbers, so 10 beats 9 and 01 equals 1.
  // When one version runs out first, the shorter counts as larger: 1.2 against 1.2.0 gives 1.
  const Case cases[] = {
      {"1.2.3", "1.2.3", 0},  {"1.10.0", "1.9.0", 1}, {"1.9.0", "1.10.0", -1}, {"1.2", "1.2.0", 1},
      {"1.2.0", "1.2", -1},   {"2.0.0", "1.9.9", 1},  {"1.3.0", "1.2.0", 1},   {"1.0.5", "1.0.2", 3},
      {"01.2", "1.2", 0},     {"0.1.0", "1.3.0", -1}, {"", "", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SE::CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  EXPECT_THROW(SE::CompareVersion("1.x", "1.2"), std::invalid_argument);
  // An empty component is refused, not read as 0.
  EXPECT_THROW(SE::CompareVersion("1..2", "1.0.2"), std::invalid_argument);
}

TEST(StringExtensions, IsVersion) {
  struct Case {
    const char* s;
    bool expected;
  };
  // Three dotted digit groups anywhere in the text are enough, so a prefix or suffix does no harm.
  // A blank inside the groups does: "1. 2.3" fails.
  const Case cases[] = {{"1.2.3", true},  {"v10.20.30-beta", true}, {"1.2", false},
                        {"1.2.", false},  {"a.b.c", false},         {"", false},
                        {"1. 2.3", false}, {"ver 0.1.0", true}};
  for (const auto& c : cases) EXPECT_EQ(SE::IsVersion(c.s), c.expected) << c.s;
}

TEST(StringExtensions, ToInt) {
  struct Good {
    const char* s;
    int32_t v;
  };
  // Blanks around the number, a single sign and leading zeros are accepted, and both ends of the
  // int32 range still parse.
  const Good good[] = {{"0", 0},       {"42", 42},     {"-7", -7},  {"+7", 7}, {" 12 ", 12},
                       {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}, {"007", 7}};
  for (const auto& g : good) EXPECT_EQ(SE::ToInt(g.s), g.v) << g.s;

  // Malformed text and a well-formed number out of range throw different exceptions, so callers
  // can tell them apart. The last entry has digits that are not ASCII.
  const char* malformed[] = {"", " ", "-", "+", "1.5", "1e3", "0x10", "12a", "1 2", "--1", "١٢"};
  for (const char* s : malformed) EXPECT_THROW(SE::ToInt(s), std::invalid_argument) << s;
  const char* tooBig[] = {"2147483648", "-2147483649", "99999999999999999999999"};
  for (const char* s : tooBig) EXPECT_THROW(SE::ToInt(s), std::out_of_range) << s;
  // The loop above already requires "12a" to throw, so this block only has to look at the message.
  try {
    SE::ToInt("12a");
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"12a\""), std::string::npos) << "the message names the text";
  }
}

TEST(StringExtensions, CheckPictograph) {
  struct Case {
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {"", false},
      {"Player 1", false},
      {"ゆうき", false},
      {"日本語カタカナｶﾀｶﾅ", false},
      {"①㈱", false},          // code page 932 extensions
      {"🎮", true},            // pictograph
      {"なまえ😀", true},
      {"한국어", true},        // Hangul is not in Shift_JIS
      {"\xff\xfe", true},      // not UTF-8 at all
  };
  for (const auto& c : cases) EXPECT_EQ(SE::CheckPictograph(c.text), c.expected) << c.text;
}

TEST(StringExtensions, CompressionRoundTripsAndIsRawDeflate) {
  // The empty sample must pack to a text that is not empty, because DeCompression refuses "" (see
  // the next test).
  const std::string samples[] = {"", "a", "<GameData><coins>100</coins></GameData>", "日本語テキスト🎮",
                                 std::string(100000, 'z')};
  for (const auto& s : samples) {
    const std::string packed = SE::Compression(s);
    EXPECT_EQ(SE::DeCompression(packed), s);
    // The bytes inflate with a raw (headerless) decoder and not with a zlib-header one.
    const std::string raw = *Base64::DecodeIgnoringLineBreaks(packed);
    // Zeroing matters: zlib reads the allocator fields during init, and null there selects its own
    // allocator.
    z_stream zs{};
    ASSERT_EQ(inflateInit(&zs), Z_OK);
    // The 16 spare bytes rule out a full output buffer as the reason for not reaching the end of
    // the stream, and give the empty sample a buffer too.
    std::string out(s.size() + 16, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_NE(inflate(&zs, Z_FINISH), Z_STREAM_END);
    inflateEnd(&zs);
  }
  // Line breaks after every 76 characters.
  const std::string packed = SE::Compression(std::string(5000, 'x') + std::to_string(12345) + "incompressible?");
  std::size_t pos = 0;
  std::size_t next;
  while ((next = packed.find("\r\n", pos)) != std::string::npos) {
    EXPECT_EQ(next - pos, 76u);
    pos = next + 2;
  }
  EXPECT_LE(packed.size() - pos, 76u);
}

TEST(StringExtensions, DeCompressionOfBadInputFailsCleanly) {
  const std::string good = SE::Compression("the record text, long enough to have a few blocks of content");
  const std::string raw = *Base64::DecodeIgnoringLineBreaks(good);
  // The stream itself is well formed, so only a check of the inflated bytes can refuse it.
  const std::string nonUtf8 = [] {
    // A valid raw DEFLATE stream of bytes that are not UTF-8.
    const std::string bytes = "\xff\xfe\xc0\x80";
    std::string out(64, '\0');
    z_stream zs{};
    // Negative window bits select raw DEFLATE, without header and checksum.
    deflateInit2(&zs, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // Only the bytes produced belong to the stream. The rest of the 64-byte buffer would count as
    // trailing bytes, which is a separate case below.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return Base64::Encode(out);
  }();
  struct Case {
    const char* name;
    std::string text;
  };
  // The cases fail at different stages: the Base64 decoding, the start of the stream, its end, the
  // bytes after it, and the text inside. Callers still see one exception type for all of them.
  const Case cases[] = {
      {"empty", ""},
      {"not base64", "hello world!"},
      {"base64 of text", Base64::Encode("plain words, not deflate")},
      {"truncated stream", Base64::Encode(raw.substr(0, raw.size() / 2))},
      {"trailing bytes", Base64::Encode(raw + "extra")},
      {"zlib header form", Base64::Encode(std::string("\x78\x9c", 2) + raw)},
      {"not UTF-8 inside", nonUtf8},
  };
  for (const auto& c : cases) EXPECT_THROW(SE::DeCompression(c.text), std::invalid_argument) << c.name;
}

TEST(StringExtensions, DeCompressionRefusesABomb) {
  // One byte over the limit. Zero bytes are valid UTF-8 and pack very small, so the inflated size
  // is the only ground for refusal.
  const std::string zeros(SE::MaxDecompressedSize + 1, '\0');
  EXPECT_THROW(SE::DeCompression(SE::Compression(zeros)), std::invalid_argument);
}

// Seeded mutations of valid compressed texts: every result is the original, another valid
// text, or std::invalid_argument; never a crash, a hang or another exception.
TEST(StringExtensions, DeCompressionFuzz) {
  // The fixed seed repeats the same mutations in every run, so a failure can be reproduced.
  Random random(20260601);
  const std::string seeds[] = {SE::Compression("GameData"), SE::Compression(std::string(3000, 'a') + "b"),
                               SE::Compression("混合テキスト with ascii 12345 and more 12345 12345")};
  int accepted = 0;
  int refused = 0;
  for (int iteration = 0; iteration < 4000; ++iteration) {
    std::string text = seeds[random.NextInt(3)];
    const int edits = 1 + random.NextInt(4);
    // Erasing or cutting at position 0 can empty the text, and the next edit needs at least one
    // character to pick from.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = static_cast<std::size_t>(random.NextInt(static_cast<int>(text.size())));
      // Case 1 stays within the 64 Base64 characters plus '=', so the text often still decodes and
      // the damage reaches the inflater. Case 0 may put in any byte, which mostly tests the
      // decoder. In case 2 a count past the end just erases up to the end.
      switch (random.NextInt(5)) {
        case 0: text[at] = static_cast<char>(random.NextInt(256)); break;
        case 1: text[at] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="[random.NextInt(65)]; break;
        case 2: text.erase(at, 1 + static_cast<std::size_t>(random.NextInt(8))); break;
        case 3: text.insert(at, 1, "A/+=\r\n"[random.NextInt(6)]); break;
        case 4: text.resize(at); break;
      }
    }
    try {
      SE::DeCompression(text);
      ++accepted;
    } catch (const std::invalid_argument&) {
      ++refused;
    }
  }
  EXPECT_EQ(accepted + refused, 4000);
  // Guards the test itself: if nothing were refused, the mutations would not be damaging anything.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace wobu
