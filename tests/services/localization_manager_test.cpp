/*
 * Checks how term names turn into text in the current language, and how the outcome of an ad video
 * picks such a term. The tests reach the code through static calls, so the chosen language
 * outlives a test, and the fixture resets it on both sides. Texts are compared with the shipped
 * wording, so a reworded term needs its line here changed too. Error logs are captured and
 * counted, because a failed lookup still returns something to show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "services/localization/AdNotice.h"
#include "services/localization/LocalizationManager.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

struct PackageTest : ::testing::Test {
  void SetUp() override { LocalizationManager::Reset(); }
  void TearDown() override { LocalizationManager::Reset(); }
};

TEST_F(PackageTest, LanguagesFollowTheGamesLanguage) {
  struct Case {
    LanguageDataType type;
    const char* name;
    const char* noNetwork;
  };
  const std::vector<Case> cases = {
      {LanguageDataType::Japan, "Japanese", "通信できませんでした。しばらくしてからお試しください。"},
      {LanguageDataType::English, "English", "No connection. Please try again later."},
      {LanguageDataType::ChinaCn, "Chinese", "网络连接失败，请稍后再试。"},
      {LanguageDataType::ChinaTw, "Chinese_TW", "網路連線失敗，請稍後再試。"},
  };
  // A reset leaves English, before anything has been chosen.
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
  for (const Case& c : cases) {
    LocalizationManager::SetCurrentLanguage(c.type);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.name);
    EXPECT_EQ(LocalizationManager::GetTermTranslation("AD/NONET"), c.noNetwork) << c.name;
  }
  // Capturing starts after the accepted changes, so only the two refusals below are counted. The
  // loop ended on ChinaTw, which is why "Chinese_TW" must still be current afterwards.
  LogCapture log;
  EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Chinese_HK"));
  LocalizationManager::SetCurrentLanguage(LanguageDataType::Count);
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Chinese_TW") << "refused names change nothing";
  EXPECT_EQ(log.Count(LogLevel::Error, "has no language"), 2);
}

TEST_F(PackageTest, AMissingTermShowsItsNameAndLogsOnce) {
  LocalizationManager::SetCurrentLanguage(LanguageDataType::Japan);
  LogCapture log;
  EXPECT_EQ(LocalizationManager::GetTermTranslation("AD/NOSUCH"), "AD/NOSUCH");
  // An ASSERT, because Lines()[0] below needs a line to exist.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find("AD/NOSUCH"), std::string::npos);
  // Names are exact: the table spells it "Prop/roket".
  EXPECT_EQ(LocalizationManager::GetTermTranslation("Prop/Roket"), "Prop/Roket");
  EXPECT_EQ(LocalizationManager::GetTermTranslation("Prop/roket"), "ロケットをゲット！");
  // Placeholders stay for the caller to fill.
  LocalizationManager::SetCurrentLanguage(LanguageDataType::English);
  EXPECT_EQ(LocalizationManager::GetTermTranslation("Gravity/Count"), "Play Gravity {0} times");
}

TEST_F(PackageTest, AnUnreadableTermTableGivesNamesAndIsTriedAgain) {
  // The asset roots are shared by the whole program, so they are kept here and put back below.
  const std::vector<std::string> roots = Paths::AssetRoots();
  test::ScopedDataDir empty;
  Paths::SetAssetRoots({empty.path()});
  LogCapture log;
  EXPECT_EQ(LocalizationManager::GetTermTranslation("AD/BREAK"), "AD/BREAK");
  EXPECT_EQ(log.Count(LogLevel::Error, "cannot be read"), 1);
  EXPECT_EQ(log.Lines().size(), 1u) << "one line for the table, none per term";
  Paths::SetAssetRoots(roots);
  // This works without a Reset in between, so a failed read must not be remembered as an empty
  // table.
  EXPECT_EQ(LocalizationManager::GetTermTranslation("AD/BREAK"), "The video did not finish, so there is no reward.");
}

TEST_F(PackageTest, VideoFailuresMapToTheirNotices) {
  using S = HuvrenVideoStatus;
  struct Case {
    S status;
    // nullopt means that the status shows no notice at all, which differs from a term without a
    // text.
    std::optional<std::string> term;
  };
  const std::vector<Case> cases = {
      {S::NONET, "AD/NONET"}, {S::NOREADY, "AD/NOREADY"}, {S::FAIL, "AD/BREAK"}, {S::CANCEL, "AD/BREAK"},
      {S::SUCCESS, std::nullopt}, {S::SHOW, std::nullopt}, {S::CLOSE, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(AdNotice::TermOf(c.status), c.term) << ToString(c.status);
  LocalizationManager::SetCurrentLanguage(LanguageDataType::ChinaTw);
  EXPECT_EQ(AdNotice::TextOf(S::NOREADY), "暫時沒有可播放的影片，請稍後再試。");
  EXPECT_EQ(AdNotice::TextOf(S::SUCCESS), std::nullopt);
}

}  // namespace
}  // namespace wobu
