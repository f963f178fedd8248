/*
 * Checks the support mail text and the choice of language from a locale. One form of MailBody gets
 * every fact as an argument and can be compared as a whole, while the short form takes them from
 * the shared game record and the device facts provider. Both of these are static, so the test that
 * changes them puts them back at the end.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Application.h"

namespace wobu {
namespace {

TEST(ConstTest, MailBodyHasTheDeviceAndRecordFacts) {
  const Const::DeviceFacts device{"Pixel Test", "Android 14", LanguageDataType::ChinaTw};
  // The last three arguments are joined with slashes in the Data line. The versions 1.4.0 and
  // 1.3.9 differ so that a mix-up between the Ver and Data lines would show.
  const std::string body = Const::MailBody("3f2b8c1e-0000-4000-8000-00000000abcd", device, "1.4.0",
                                           637000000000000000LL, "1.3.9", 41);
  EXPECT_EQ(body,
            "\r\n\r\n\r\n---------Device Info---------\r\n"
            "Device       : Pixel Test\r\n"
            "OS           : Android 14\r\n"
            "Ver          : 1.4.0\r\n"
            "Language     : ChinaTw\r\n"
            "Data         : 637000000000000000/1.3.9/41\r\n"
            "Inquiry ID   : 3f2b8c1e-0000-4000-8000-00000000abcd\r\n"
            "--------------------------\r\n");
}

TEST(ConstTest, MailBodyReadsTheSharedRecordAndTheProvider) {
  Harness h;
  GameDataManager::Reset();
  GameDataManager::SetStore(std::make_unique<test::MemoryStore>());
  GameDataManager::GameData().playCount = 7;
  Const::SetDeviceFactsProvider([] { return Const::DeviceFacts{"M", "O", LanguageDataType::Japan}; });
  const std::string body = Const::MailBody("id");
  // The store is empty, so the record is a new one and carries the application's version. Its
  // start time is not fixed, so it is read from the record itself.
  const std::string expected = "Data         : " + std::to_string(GameDataManager::GameData().beginPlayTime) + "/" +
                               Application::version() + "/7\r\n";
  EXPECT_NE(body.find(expected), std::string::npos) << body;
  EXPECT_NE(body.find("Language     : Japan\r\n"), std::string::npos);
  // An empty provider brings back the built-in facts, which still have to name an operating
  // system.
  Const::SetDeviceFactsProvider({});
  EXPECT_FALSE(Const::GetDeviceFacts().operatingSystem.empty());
  GameDataManager::Reset();
  GameDataManager::SetStore(nullptr);
}

TEST(ConstTest, DeviceLanguageFollowsTheGamesRule) {
  // Chinese needs a region or script to be recognised: CN and Hans give ChinaCn, TW and HK give
  // ChinaTw, and a bare zh falls back to English like the empty locale and C.
  const std::pair<const char*, LanguageDataType> cases[] = {
      {"ja_JP.UTF-8", LanguageDataType::Japan},     {"zh_CN.UTF-8", LanguageDataType::ChinaCn},
      {"zh-Hans", LanguageDataType::ChinaCn},       {"zh_TW.UTF-8", LanguageDataType::ChinaTw},
      {"zh_HK", LanguageDataType::ChinaTw},         {"zh", LanguageDataType::English},
      {"en_US.UTF-8", LanguageDataType::English},   {"", LanguageDataType::English},
      {"C", LanguageDataType::English},
  };
  for (const auto& [locale, expected] : cases) {
    SCOPED_TRACE(locale);
    EXPECT_EQ(Const::LanguageFromLocale(locale), expected);
  }
}

}  // namespace
}  // namespace wobu
