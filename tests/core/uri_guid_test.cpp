/*
 * Checks that escaping leaves only ASCII letters, digits and - . _ ~ as they are, and that
 * generated ids are well formed, distinct and repeatable for a given seed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Guid.h"
#include "core/Uri.h"
#include "engine/base/Random.h"

namespace wobu {
namespace {

TEST(UriTest, EscapeDataStringKeepsOnlyTheUnreservedCharacters) {
  struct Case {
    std::string text, escaped;
  };
  for (const Case& c : std::vector<Case>{
           {"", ""},
           {"AZaz09-._~", "AZaz09-._~"},
           {"Wobu Tower support", "Wobu%20Tower%20support"},
           {"a&b=c?d#e+f/g", "a%26b%3Dc%3Fd%23e%2Bf%2Fg"},
           {"\r\n", "%0D%0A"},
           {"100%", "100%25"},
           {"ウォブ", "%E3%82%A6%E3%82%A9%E3%83%96"},
       }) {
    EXPECT_EQ(Uri::EscapeDataString(c.text), c.escaped) << c.text;
  }
}

TEST(GuidTest, NewGuidsAreVersionFourInTheHyphenatedLowerCaseFormAndFollowTheSeed) {
  Random a(7), b(7);
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = Guid::NewGuid(a);
    ASSERT_TRUE(Guid::IsV4(id)) << id;
    // The two generators stay in step only because each id taken from a is matched by one taken
    // from b.
    EXPECT_EQ(id, Guid::NewGuid(b));
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
  // Each text breaks one rule: 35 characters instead of 36, upper case, version digit 3, variant
  // digit c (outside 8 to b), and a letter in place of the first hyphen.
  for (const char* bad : {"0f8fad5b-d9cb-469f-a165-70867728950", "0F8FAD5B-D9CB-469F-A165-70867728950E",
                          "0f8fad5b-d9cb-369f-a165-70867728950e", "0f8fad5b-d9cb-469f-c165-70867728950e",
                          "0f8fad5bxd9cb-469f-a165-70867728950e"})
    EXPECT_FALSE(Guid::IsV4(bad)) << bad;
}

}  // namespace
}  // namespace wobu
