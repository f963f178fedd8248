/*
 * Checks that values written through the encrypted store come back with their type, are unreadable
 * in the database, and fall back to the caller's default when altered. Both stores share one
 * PrefsDatabase but use separate tables, so PlayerPrefs::Close also closes this one and the next
 * read reopens it from disk. To see or change what is really stored, the tests go past the store
 * to the Encrypted table, where keys are plain and sealed values are Base64 text.
 */
#include "engine/storage/EncryptedKeyValueStore.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/crypto/Base64.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

using test::ScopedDataDir;

// Returns the stored text without unsealing it, or an empty string if the key is absent. A row
// holding another type would make std::get throw.
std::string RawSealed(const std::string& key) {
  auto v = PrefsDatabase::Instance().Get(PrefsTable::Encrypted, key);
  return v ? std::get<std::string>(*v) : std::string();
}

TEST(EncryptedKeyValueStore, TypedValuesRoundTripAndPersist) {
  ScopedDataDir dir;
  EncryptedKeyValueStore::SetInt("rocketNum", 12345);
  EncryptedKeyValueStore::SetInt("low", std::numeric_limits<int32_t>::min());
  EncryptedKeyValueStore::SetFloat("wobu_drag", 0.35f);
  EncryptedKeyValueStore::SetString("note", "ガチャ");
  EncryptedKeyValueStore::Save();
  PlayerPrefs::Close();
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("rocketNum", 0), 12345);
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("low", 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(EncryptedKeyValueStore::GetFloat("wobu_drag", 0), 0.35f);
  EXPECT_EQ(EncryptedKeyValueStore::GetString("note"), "ガチャ");
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("itemOutNewPlayCount", -1), -1);
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("selectRocket", 1), 1);

  const std::string sealed = RawSealed("rocketNum");
  EXPECT_EQ(sealed.find("12345"), std::string::npos) << "the file never holds the value in the clear";
  EXPECT_NE(sealed, RawSealed("low"));
}

TEST(EncryptedKeyValueStore, OwnKeysApartFromThePlainStore) {
  ScopedDataDir dir;
  PlayerPrefs::SetInt("playCount", 5);
  EXPECT_FALSE(EncryptedKeyValueStore::HasKey("playCount"));
  EncryptedKeyValueStore::SetInt("playCount", 9);
  EncryptedKeyValueStore::DeleteAll();
  EXPECT_EQ(PlayerPrefs::GetInt("playCount", 0), 5);
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("playCount", 0), 0);
}

TEST(EncryptedKeyValueStore, EditedOrMistypedValuesReadAsDefault) {
  ScopedDataDir dir;
  EncryptedKeyValueStore::SetInt("coins", 100);
  EncryptedKeyValueStore::SetString("word", "7");
  // The type is kept with the value: an int is not converted to float or string, nor is the string
  // "7" parsed as a number.
  EXPECT_EQ(EncryptedKeyValueStore::GetFloat("coins", -1.f), -1.f);
  EXPECT_EQ(EncryptedKeyValueStore::GetString("coins", "d"), "d");
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("word", -1), -1);

  // Flips one bit in the middle of the decoded bytes and encodes them again, so the text is still
  // valid Base64 and only the unsealing can notice the change.
  std::string raw = *Base64::Decode(RawSealed("coins"));
  raw[raw.size() / 2] ^= 0x01;
  const std::string edits[] = {Base64::Encode(raw), "i999999", "", "not base64!"};
  for (const auto& edit : edits) {
    PrefsDatabase::Instance().Set(PrefsTable::Encrypted, "coins", edit);
    EXPECT_EQ(EncryptedKeyValueStore::GetInt("coins", -1), -1) << edit;
    // The row is still there although its value cannot be read, so HasKey and GetInt differ on
    // purpose.
    EXPECT_TRUE(EncryptedKeyValueStore::HasKey("coins"));
  }
  PrefsDatabase::Instance().Set(PrefsTable::Encrypted, "coins", int32_t{5});
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("coins", -1), -1) << "a bare number is not a sealed value";
  auto entries = EncryptedKeyValueStore::Entries();
  ASSERT_EQ(entries.size(), 2u);
  // Entries still lists the unreadable "coins", with no value. It comes ahead of "word", the other
  // key.
  EXPECT_FALSE(entries[0].value.has_value());
}

}  // namespace
}  // namespace wobu
