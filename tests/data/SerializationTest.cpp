/*
 * Checks the two JSON shapes of Serialization in both directions: a list under "target", and a map
 * split into parallel "keys" and "values".
 */
#include "data/Serialization.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace wobu {
namespace {

TEST(Serialization, ListWrapsAsTarget) {
  Serialization<int> s({1, 2, 3});
  EXPECT_EQ(nlohmann::json(s).dump(), R"({"target":[1,2,3]})");
  auto back = nlohmann::json::parse(R"({"target":[4,5]})").get<Serialization<int>>();
  EXPECT_EQ(back.ToList(), (std::vector<int>{4, 5}));
}

TEST(Serialization, DictionaryWritesKeysAndValuesAndReadsTheCommonPairs) {
  Serialization<std::string, int> s(std::map<std::string, int>{{"a", 1}, {"b", 2}});
  EXPECT_EQ(nlohmann::json(s).dump(), R"({"keys":["a","b"],"values":[1,2]})");
  // Keys and values are paired by position. Here x gets 7 and y gets 8, and z is dropped because
  // there is no third value.
  auto back = nlohmann::json::parse(R"({"keys":["x","y","z"],"values":[7,8]})").get<Serialization<std::string, int>>();
  EXPECT_EQ(back.ToDictionary(), (std::map<std::string, int>{{"x", 7}, {"y", 8}}));
}

}  // namespace
}  // namespace wobu
