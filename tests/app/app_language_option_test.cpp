// The device-language option: --language ja|en|zh-Hans|zh-Hant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/render/Texture.h"
#include "support/ParseArgs.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

using test::ParseArgs;

// Checks the language option at both ends: what the parser stores, and what a run then draws. The
// first test goes through ParseArgs, where nullopt means the arguments were taken and 2 means they
// were refused. The second fills AppOptions directly, runs the app once per language and compares
// the two screenshots pixel by pixel.
TEST(AppLanguageOptionTest, TakesTheFourLanguagesAndRefusesTheRest) {
  struct Case {
    const char* name;
    SystemLanguage language;
  };
  for (const Case& c : {Case{"ja", SystemLanguage::Japanese}, Case{"en", SystemLanguage::English},
                        Case{"zh-Hans", SystemLanguage::ChineseSimplified},
                        Case{"zh-Hant", SystemLanguage::ChineseTraditional}}) {
    AppOptions o;
    EXPECT_EQ(ParseArgs({"--language", c.name}, o), std::nullopt) << c.name;
    EXPECT_EQ(o.language, c.language) << c.name;
  }
  AppOptions none;
  EXPECT_EQ(ParseArgs({}, none), std::nullopt);
  EXPECT_EQ(none.language, std::nullopt) << "without the option the environment decides";

  for (const char* bad : {"fr", "zh", "JA", "zh_CN", ""}) {
    AppOptions o;
    // The GetCapturedStderr below ends this capture before the next pass starts one; gtest aborts
    // when two overlap.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ParseArgs({"--language", bad}, o), 2) << bad;
    const std::string err = testing::internal::GetCapturedStderr();
    // A value without a first character is held only to the result 2, not to the wording.
    if (*bad) {
      EXPECT_NE(err.find("unknown language"), std::string::npos) << err;
    }
  }
}

// The option reaches the game: the language demo draws other words for another language.
TEST(AppLanguageOptionTest, TheLanguageDemoDrawsTheChosenLanguage) {
  test::TempDir dir;
  auto run = [&](SystemLanguage language, const std::string& file) {
    AppOptions o;
    o.headless = true;
    o.frames = 90;  // past the start-up fade
    o.startScene = "LanguageDemo";
    o.width = 375;
    o.height = 667;
    o.dataDir = dir.str();
    o.language = language;
    o.screenshot = dir.File(file);
    EXPECT_EQ(App(o).Run(), 0);
    // The override is static, so it is cleared here to keep one run's language out of the next run
    // or test.
    DeviceLanguage::SetOverride(std::nullopt);
    return Texture::LoadFromFile(dir.File(file));
  };
  auto japanese = run(SystemLanguage::Japanese, "ja.png");
  auto traditional = run(SystemLanguage::ChineseTraditional, "tw.png");
  ASSERT_TRUE(japanese && traditional);
  int differing = 0;
  for (int y = 0; y < japanese->height(); ++y)
    for (int x = 0; x < japanese->width(); ++x)
      if (!(japanese->GetPixel(x, y) == traditional->GetPixel(x, y))) ++differing;
  // A frame has 375 x 667 = 250125 pixels, so over 0.4% of them must differ; a few stray pixels do
  // not pass.
  EXPECT_GT(differing, 1000);
}

}  // namespace
}  // namespace wobu
