// Seeded mutations of a valid storage file: every access either works or throws
// StorageException (settings never throw), and the next save always writes a readable file.
#include <gtest/gtest.h>

#include <string>

#include "data/KemriStorageManager.h"
#include "data/KemriTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace wobu {
namespace {

using test::KemriTest;
using K = KemriStorageManager;
constexpr auto Main = KemriStorageFilename::Main_Data;
constexpr auto Settings = KemriStorageFilename::Settings_Data;

// Applies one to five random edits to its own copy of the text. The choices come from the caller's
// seeded generator, so a run can be repeated only while the order and number of draws stay the
// same.
std::string Mutate(Random& random, std::string text) {
  // Pieces that matter to a JSON parser: brackets, quotes and escapes, a number too large for a
  // double, half of a surrogate pair and bytes that are not valid UTF-8 alone.
  static const char* tokens[] = {"{", "}", "[", "]", "\"", ",", ":", "\\", "null", "1e999", "-", "\\u0000",
                                 "\\ud800", "\\\"", "true", "{\"target\":", "0.5", "\xc3", "\xff", "\n"};
  const int edits = 1 + random.NextInt(5);
  for (int e = 0; e < edits; ++e) {
    const int size = static_cast<int>(text.size());
    // May equal the size, one past the last byte. erase, insert, substr and resize accept that
    // position; the two cases that index a byte check for it first.
    const std::size_t at = static_cast<std::size_t>(random.NextInt(size + 1));
    switch (random.NextInt(6)) {
      case 0:
        // Flips one bit: '0' (0x30) with bit 3 becomes '8' (0x38).
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << random.NextInt(8)));
        break;
      case 1:
        if (at < text.size()) text[at] = static_cast<char>(random.NextInt(256));
        break;
      case 2: text.erase(at, static_cast<std::size_t>(1 + random.NextInt(12))); break;
      case 3: text.insert(at, tokens[random.NextInt(static_cast<int>(std::size(tokens)))]); break;
      case 4: {
        const std::size_t len = static_cast<std::size_t>(random.NextInt(20));
        // Repeats up to 19 bytes in place; substr stops at the end of the text.
        text.insert(at, text.substr(at, len));
        break;
      }
      case 5: text.resize(at); break;
    }
  }
  return text;
}

TEST_F(KemriTest, MutatedStorageFilesNeverCrash) {
  // One value each of text, integer, boolean and float, so the typed loads below meet both
  // matching and other types.
  K::Save(Main, "GameData", "PGdhbWU+cmVjb3JkPC9nYW1lPg==");
  K::Save(Main, "Count", 41);
  K::Save(Main, "Flag", true);
  K::Save(Main, "Ratio", 0.25f);
  const std::string seed = dir.Read(FileOf(Main));

  Random random(424242);
  const LogLevel console = Log::ConsoleLevel();
  Log::SetConsoleLevel(LogLevel::Error);  // thousands of expected warnings
  int readable = 0;
  for (int iteration = 0; iteration < 3000; ++iteration) {
    const std::string text = Mutate(random, seed);
    dir.Write(FileOf(Main), text);
    dir.Write(FileOf(Settings), text);
    K::Reset();

    bool listRead = true;
    try {
      // The first access after Reset is the one that reports an unreadable list; later calls see
      // it as empty, so readability is measured here.
      K::Exists(Main, "GameData");
    } catch (const StorageException&) {
      listRead = false;
    }
    readable += listRead;
    for (const char* tag : {"GameData", "Count", "Flag", "Ratio", "Other"}) {
      try {
        K::Load<std::string>(Main, tag);
      } catch (const StorageException&) {
      }
      try {
        K::Load<int32_t>(Main, tag);
      } catch (const StorageException&) {
      }
      // Settings never throw, whatever the file holds.
      K::LoadOrDefault<bool>(Settings, tag, true);
      K::LoadOrDefault<float>(Settings, tag, 1.0f);
      K::LoadOrDefault<int32_t>(Settings, tag, 1);
      K::LoadOrDefault<std::string>(Settings, tag, "d");
    }
    if (iteration % 100 == 0) {
      K::Save(Main, "GameData", "after " + std::to_string(iteration));
      // Forces the check to read the file just written, not the cache.
      K::Reset();
      ASSERT_EQ(K::Load<std::string>(Main, "GameData"), "after " + std::to_string(iteration));
    }
  }
  Log::SetConsoleLevel(console);
  // The two bounds show that the edits are neither so harsh that no file is readable nor so mild
  // that none breaks.
  EXPECT_GT(readable, 0) << "some mutations keep the file valid";
  EXPECT_LT(readable, 3000);
}

}  // namespace
}  // namespace wobu
