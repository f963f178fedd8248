/*
 * Checks StringCipher from the outside: sealed text is Base64 over a nonce, the body and a tag,
 * and opens only when whole and with the key that sealed it. Tests that damage a message decode
 * the Base64, edit the raw bytes and encode again, so the refusal comes from the cipher and not
 * from malformed Base64. Decrypt reports failure as an empty optional.
 */
#include "engine/crypto/StringCipher.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/Random.h"
#include "engine/crypto/Base64.h"

namespace wobu {
namespace {

TEST(StringCipher, RoundTripsTextOfEverySize) {
  const std::string samples[] = {"", "a", "GameData", std::string("\0bin\xff\x01", 6), "日本語のテキスト🎮",
                                 std::string(20000, 'x')};
  for (const auto& plain : samples) {
    const std::string sealed = StringCipher::Encrypt(plain);
    // Base64 turns each started group of 3 bytes into 4 characters: 29 raw bytes give (29 + 2) / 3
    // = 10 groups, so 40 characters.
    EXPECT_EQ(sealed.size(), (StringCipher::NonceSize + plain.size() + StringCipher::TagSize + 2) / 3 * 4);
    auto opened = StringCipher::Decrypt(sealed);
    ASSERT_TRUE(opened.has_value()) << plain.size();
    EXPECT_EQ(*opened, plain);
  }
}

TEST(StringCipher, FreshNoncePerMessage) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) seen.insert(StringCipher::Encrypt("same text"));
  // A repeated sealed text would collapse in the set and leave fewer than 50.
  EXPECT_EQ(seen.size(), 50u);
}

TEST(StringCipher, DamagedTextFailsInsteadOfMisreading) {
  const std::string sealed = StringCipher::Encrypt("coins=1200;score=77");
  const std::string raw = *Base64::Decode(sealed);

  // Every single flipped bit of nonce, body or tag is detected.
  for (std::size_t byte = 0; byte < raw.size(); ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string edited = raw;
      edited[byte] = static_cast<char>(edited[byte] ^ (1 << bit));
      ASSERT_FALSE(StringCipher::Decrypt(Base64::Encode(edited)).has_value()) << byte << ":" << bit;
    }
  }
  // Every truncation, and appended bytes.
  for (std::size_t n = 0; n < raw.size(); ++n) {
    ASSERT_FALSE(StringCipher::Decrypt(Base64::Encode(raw.substr(0, n))).has_value()) << n;
  }
  EXPECT_FALSE(StringCipher::Decrypt(Base64::Encode(raw + "x")).has_value());

  // Dropping one character breaks the multiple of four, and the strict decoder takes no newline.
  const std::string notCipher[] = {"", "plain text", sealed.substr(0, sealed.size() - 1), sealed + "\n",
                                   std::string("\0\0\0\0", 4)};
  for (const auto& text : notCipher) EXPECT_FALSE(StringCipher::Decrypt(text).has_value());
}

TEST(StringCipher, AnotherKeyCannotRead) {
  const std::string sealed = StringCipher::Encrypt("secret", "key one");
  EXPECT_EQ(StringCipher::Decrypt(sealed, "key one").value_or("?"), "secret");
  EXPECT_FALSE(StringCipher::Decrypt(sealed, "key two").has_value());
  EXPECT_FALSE(StringCipher::Decrypt(sealed).has_value()) << "the build key differs from a test passphrase";
}

TEST(StringCipher, RandomGarbageNeverDeciphers) {
  // The fixed seed makes a failing input come up again on the next run.
  Random random(2026);
  for (int i = 0; i < 500; ++i) {
    std::string bytes(static_cast<std::size_t>(random.Range(0, 80)), '\0');
    for (auto& c : bytes) c = static_cast<char>(random.NextInt(256));
    EXPECT_FALSE(StringCipher::Decrypt(Base64::Encode(bytes)).has_value());
  }
}

}  // namespace
}  // namespace wobu
