/*
 * Pins down a static store that keeps one value of arbitrary type per tag and hands it back only
 * under the type it was saved with. Load without a default throws LocalCacheException for a
 * missing tag or another type, while Load with a default returns that default. The store is shared
 * by the whole process, so the fixture clears it on both sides of each test.
 */
#include "data/LocalCacheManager.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace wobu {
namespace {

// A type the store cannot know about, saved once by value and once through a shared_ptr.
struct AvatarRow {
  int id = 0;
  std::string name;
};

class LocalCacheManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { LocalCacheManager::Clear(); }
  void TearDown() override { LocalCacheManager::Clear(); }
};

TEST_F(LocalCacheManagerTest, SaveLoadRemoveWithDefaults) {
  EXPECT_EQ(LocalCacheManager::Load<int>("MissionPage", 0), 0);
  LocalCacheManager::Save("MissionPage", 3);
  EXPECT_EQ(LocalCacheManager::Load<int>("MissionPage", 0), 3);
  EXPECT_EQ(LocalCacheManager::Load<int>("MissionPage"), 3);
  LocalCacheManager::Save("MissionPage", 4);  // replaces
  EXPECT_EQ(LocalCacheManager::Load<int>("MissionPage"), 4);
  EXPECT_TRUE(LocalCacheManager::Remove("MissionPage"));
  // The result tells whether there was something to remove, so the second call gives false and
  // does not throw.
  EXPECT_FALSE(LocalCacheManager::Remove("MissionPage"));
  EXPECT_EQ(LocalCacheManager::Load<int>("MissionPage", 0), 0);
  EXPECT_EQ(LocalCacheManager::Load<int>("AdRewardAvatarSkipCache", 1), 1);

  LocalCacheManager::Save("a", 1);
  LocalCacheManager::Save("b", std::string("x"));
  LocalCacheManager::Clear();
  EXPECT_FALSE(LocalCacheManager::Exists("a"));
  EXPECT_FALSE(LocalCacheManager::Exists("b"));
}

TEST_F(LocalCacheManagerTest, MissingTagOrOtherTypeIsAnError) {
  EXPECT_THROW(LocalCacheManager::Load<int>("absent"), LocalCacheException);
  LocalCacheManager::Save("number", 7);
  // Types have to match exactly. Even long is refused for a stored int, although 7 would fit.
  EXPECT_THROW(LocalCacheManager::Load<long>("number"), LocalCacheException);
  EXPECT_THROW(LocalCacheManager::Load<float>("number"), LocalCacheException);
  EXPECT_THROW(LocalCacheManager::Load<std::string>("number"), LocalCacheException);
  EXPECT_EQ(LocalCacheManager::Load<std::string>("number", "fallback"), "fallback") << "the default overload never throws";
  try {
    LocalCacheManager::Load<std::string>("number");
  } catch (const LocalCacheException& e) {
    // The message names both the tag and the stored type, which is what one needs to find the
    // mismatched Save.
    EXPECT_NE(std::string(e.what()).find("\"number\" holds int"), std::string::npos) << e.what();
  }
}

TEST_F(LocalCacheManagerTest, CallbacksAreTypedBySignature) {
  int calls = 0;
  LocalCacheManager::Save("ContinueDialogYesCallback", std::function<void()>([&] { ++calls; }));
  LocalCacheManager::Load<std::function<void()>>("ContinueDialogYesCallback")();
  EXPECT_EQ(calls, 1);
  // The signature is part of the std::function type, so a callback saved as void() is not found as
  // void(bool). With a default, the caller gets an empty function to test before calling.
  EXPECT_THROW(LocalCacheManager::Load<std::function<void(bool)>>("ContinueDialogYesCallback"), LocalCacheException);
  EXPECT_FALSE(LocalCacheManager::Load<std::function<void(bool)>>("ContinueDialogYesCallback", nullptr));
}

TEST_F(LocalCacheManagerTest, StoredEmptyReferenceReadsEmpty) {
  // nullptr carries no target type, so it can be read as an empty function or as a null
  // shared_ptr. An int has no empty state, and that load is an error.
  LocalCacheManager::Save("SettingsDialogCallback", nullptr);
  EXPECT_FALSE(LocalCacheManager::Load<std::function<void()>>("SettingsDialogCallback"));
  EXPECT_EQ(LocalCacheManager::Load<std::shared_ptr<AvatarRow>>("SettingsDialogCallback"), nullptr);
  EXPECT_THROW(LocalCacheManager::Load<int>("SettingsDialogCallback"), LocalCacheException);
  LocalCacheManager::Save("empty", std::function<void()>());
  EXPECT_FALSE(LocalCacheManager::Load<std::function<void()>>("empty"));
}

TEST_F(LocalCacheManagerTest, AnyValueType) {
  LocalCacheManager::Save("GetAvatarDialogAvatarData", AvatarRow{12, "cat"});
  EXPECT_EQ(LocalCacheManager::Load<AvatarRow>("GetAvatarDialogAvatarData").name, "cat");
  auto shared = std::make_shared<AvatarRow>(AvatarRow{2001, "dog"});
  LocalCacheManager::Save("AdRewardPetDialogAvatarData", shared);
  // Comparing the pointers shows that the same object comes back, not a copy of the row.
  EXPECT_EQ(LocalCacheManager::Load<std::shared_ptr<AvatarRow>>("AdRewardPetDialogAvatarData"), shared);
  LocalCacheManager::Save("ExceptionMain", std::make_exception_ptr(std::runtime_error("disk full")));
  auto error = LocalCacheManager::Load<std::exception_ptr>("ExceptionMain");
  EXPECT_THROW(std::rethrow_exception(error), std::runtime_error);
  LocalCacheManager::Save("TransitionFromMain", true);
  EXPECT_TRUE(LocalCacheManager::Load<bool>("TransitionFromMain"));
  // A literal is kept as std::string, so it must be loaded under that type.
  LocalCacheManager::Save("word", "literal");
  EXPECT_EQ(LocalCacheManager::Load<std::string>("word"), "literal");
}

}  // namespace
}  // namespace wobu
