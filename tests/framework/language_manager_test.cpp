/*
 * Checks how the game settles on a language and what it then says in it. The device language comes
 * from an override or the environment, a stored choice outranks it, and LanguageManager loads the
 * word tables, font and time suffixes that match the result. The tests change one of these inputs,
 * start or refresh a manager, and read back words, numbers or log lines. The settings and the
 * device override are shared by the process, so each test that sets them up also puts them back,
 * mostly through LocalizedGame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "data/GameReferences.h"
#include "core/FloatExtentions.h"
#include "engine/base/Log.h"
#include "engine/object/Template.h"
#include "engine/scene/SceneManager.h"
#include "framework/FrameworkScenes.h"

namespace wobu {
namespace {

using test::LocalizedGame;
using test::ScopedEnv;

// Takes each locale through both steps, from the text to the system language and from there to the
// game's table, so a failure shows which step went wrong.
TEST(DeviceLanguageTest, LocalesMapToTheGamesLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage system;
    LanguageDataType game;
  };
  const std::vector<Case> cases = {
      {"ja_JP.UTF-8", SystemLanguage::Japanese, LanguageDataType::Japan},
      {"ja", SystemLanguage::Japanese, LanguageDataType::Japan},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, LanguageDataType::ChinaCn},
      {"zh_SG", SystemLanguage::ChineseSimplified, LanguageDataType::ChinaCn},
      {"zh-Hans", SystemLanguage::ChineseSimplified, LanguageDataType::ChinaCn},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional, LanguageDataType::ChinaTw},
      {"zh_HK", SystemLanguage::ChineseTraditional, LanguageDataType::ChinaTw},
      {"zh-Hant", SystemLanguage::ChineseTraditional, LanguageDataType::ChinaTw},
      {"zh_Hant_CN", SystemLanguage::ChineseTraditional, LanguageDataType::ChinaTw},  // the script decides
      // A plain Chinese names no script: there is no table for it, so the game starts in English.
      {"zh", SystemLanguage::Chinese, LanguageDataType::English},
      {"zh.UTF-8", SystemLanguage::Chinese, LanguageDataType::English},
      {"en_US.UTF-8", SystemLanguage::English, LanguageDataType::English},
      {"fr_FR", SystemLanguage::English, LanguageDataType::English},
      {"C", SystemLanguage::English, LanguageDataType::English},
      {"", SystemLanguage::English, LanguageDataType::English},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.system) << c.locale;
    EXPECT_EQ(LanguageManager::FromSystemLanguage(DeviceLanguage::FromLocale(c.locale)), c.game) << c.locale;
  }
}

TEST(DeviceLanguageTest, EnvironmentInPosixOrderAndTheOptionOverrides) {
  // An override outranks the environment, so one left in place would hide the variables set below.
  DeviceLanguage::SetOverride(std::nullopt);
  {
    // The three variables name three different languages, so the answer tells which of them was
    // read.
    ScopedEnv all("LC_ALL", "ja_JP.UTF-8"), messages("LC_MESSAGES", "zh_TW"), lang("LANG", "en_US");
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Japanese);
  }
  {
    ScopedEnv all("LC_ALL", ""), messages("LC_MESSAGES", "zh_TW"), lang("LANG", "ja_JP");
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::ChineseTraditional) << "an empty LC_ALL is unset";
  }
  {
    // A null value removes the variable for this block, so LANG is the one left to decide.
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "zh");
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Chinese);
    DeviceLanguage::SetOverride(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::ChineseSimplified);
    // Taken away again so that the next block reads the environment.
    DeviceLanguage::SetOverride(std::nullopt);
  }
  {
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::English);
  }
  // Option names are matched exactly: plain "zh" leaves the script open and "JA" has the wrong
  // case, so both give no language at all rather than English.
  EXPECT_EQ(DeviceLanguage::FromOptionName("zh-Hant"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(DeviceLanguage::FromOptionName("zh"), std::nullopt);
  EXPECT_EQ(DeviceLanguage::FromOptionName("JA"), std::nullopt);
}

TEST(LanguageManagerTest, PlainChineseDeviceStartsInEnglish) {
  LocalizedGame game(SystemLanguage::Chinese);
  LanguageManager* lm = game.MakeManager();
  EXPECT_EQ(lm->languageDataType(), LanguageDataType::English);
  EXPECT_EQ(lm->GetWordUI(10001), "Start");
  // Follows the language in use, not the device's, which is Chinese here.
  EXPECT_FALSE(lm->IsChineseCharacters());
  EXPECT_EQ(lm->Font().script, FontScript::Japanese) << "English is drawn with the Japanese face";
}

TEST(LanguageManagerTest, StoredChoiceWinsOverTheDeviceOnEveryStart) {
  LocalizedGame game(SystemLanguage::Japanese);
  EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::Japan);
  // No manager exists yet; the static lookup reads the stored value by itself.
  game.StoreChoice(static_cast<int32_t>(LanguageDataType::ChinaTw));
  EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::ChinaTw);

  // A later start reads the file again.
  KemriStorageManager::Reset();
  // The manager is made after the reset, so the choice it finds has come from the settings folder
  // and not from memory.
  LanguageManager* lm = game.MakeManager();
  EXPECT_EQ(lm->languageDataType(), LanguageDataType::ChinaTw);
  EXPECT_EQ(lm->GetWordUI(10001), "開始");
  EXPECT_EQ(lm->Font(), (FontAsset{"DFPGHaoTaiWangBeiW4", FontScript::TraditionalChinese}));
  EXPECT_TRUE(lm->IsChineseCharacters());
}

TEST(LanguageManagerTest, UnknownStoredChoiceFallsBackToTheDevice) {
  LocalizedGame game(SystemLanguage::ChineseSimplified);
  LogCapture log;
  // One value just past the last language, one below the first and one far outside.
  for (int32_t bad : {4, -1, 99}) {
    game.StoreChoice(bad);
    EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::ChinaCn) << bad;
  }
  // One warning for each of the three lookups above.
  EXPECT_EQ(log.Count(LogLevel::Warning, "stored language"), 3);
  // A value of another type (a hand-edited file) also gives the device language.
  KemriStorageManager::Save<std::string>(KemriStorageFilename::Settings_Data, Const::LanguageDataTypeTag, "1");
  // ChinaCn is stored as 2, so if the text "1" were read as a number the result would be a
  // different language.
  EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::ChinaCn);
}

TEST(LanguageManagerTest, MissingWordsGiveOneSpaceAndOneErrorLine) {
  LocalizedGame game(SystemLanguage::Japanese);
  LanguageManager* lm = game.MakeManager();
  // Made after the manager, so lines logged during start-up are not counted.
  LogCapture log;
  EXPECT_EQ(lm->GetWordUI(424242), " ");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "ID:424242のUI言語データが参照できません");
  // Cleared so that the next check counts the lines of the second lookup alone.
  log.Clear();
  EXPECT_EQ(lm->getWord(-7), " ");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "ID:-7の言語データが参照できません");
  // UI ids are not content ids: the two lists are separate.
  log.Clear();
  EXPECT_EQ(lm->getWord(5001), " ");
  EXPECT_EQ(lm->GetWordUI(5001), "コイン+{0}");
  // One line for two lookups: the content lookup failed, while the UI lookup found its word and
  // logged nothing.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(LanguageManagerTest, UnreadableTablesLeaveLookupsWorking) {
  LocalizedGame game;
  // The asset roots are shared by the process, so they are kept here to be put back once the
  // manager has failed to load.
  const std::vector<std::string> roots = Paths::AssetRoots();
  test::ScopedDataDir empty;
  Paths::SetAssetRoots({empty.path()});
  LogCapture log;
  // The first load happens in here, while the only root is an empty folder.
  LanguageManager* lm = game.MakeManager();
  Paths::SetAssetRoots(roots);
  // One error for the UI words and one for the content words.
  EXPECT_EQ(log.Count(LogLevel::Error, "word table"), 2);
  EXPECT_TRUE(lm->UILangDatalist.empty());
  // The suffixes are words from the same tables, so they too fall back to the single space of a
  // missing word.
  EXPECT_EQ(lm->secondsSuffix, " ");
  EXPECT_EQ(lm->GetWordUI(10001), " ");
  // The next load finds the tables again.
  lm->UpdateLang();
  EXPECT_EQ(lm->GetWordUI(10001), "Start");
}

// Every word id and term the code names (GameReferences) has a text in each language.
TEST(LanguageManagerTest, EveryNamedWordAndTermExistsInAllFourLanguages) {
  LocalizedGame game;
  LanguageManager* lm = game.MakeManager();
  for (int32_t type = 0; type < static_cast<int32_t>(LanguageDataType::Count); ++type) {
    game.StoreChoice(type);
    // Stops the test if the stored choice was not taken up; the loop would otherwise check one
    // language several times over.
    ASSERT_EQ(lm->UpdateLang(), static_cast<LanguageDataType>(type));
    // A new capture in each round ties an error to the language named in the message.
    LogCapture log;
    for (const auto& w : GameReferences::UiWords()) {
      const std::string word = lm->GetWordUI(w.id);
      // Refuses an empty or blank text as well as the single space that stands for a missing word.
      EXPECT_NE(word.find_first_not_of(' '), std::string::npos) << "UI word " << w.id << " in " << type;
    }
    for (const auto& w : GameReferences::ContentWords())
      EXPECT_NE(lm->getWord(w.id), " ") << "content word " << w.id << " in " << type;
    const std::string language = *LocalizationManager::LanguageName(static_cast<LanguageDataType>(type));
    // The language is passed explicitly, so this does not depend on which one is current.
    for (const auto& t : GameReferences::Terms())
      EXPECT_TRUE(LocalizationManager::TryGetTermTranslation(t.name, language)) << t.name << " in " << language;
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << "in " << type;
  }
}

TEST(LanguageManagerTest, NumbersAreCjkNumeralsOrUnitsByLanguage) {
  struct Case {
    LanguageDataType type;
    InfiniteFloat value;
    const char* expected;
  };
  // The pair is a mantissa and a power of ten. 1.2345 and 6 make 1,234,500, which is 123.45 times
  // 万 and reads "123.4万" in Japanese but "1.2M" in English. 1500 lies below 万, so it stays plain
  // in Chinese and becomes "1.5K" in English.
  const std::vector<Case> cases = {
      {LanguageDataType::Japan, InfiniteFloat(1.2345f, 6), "123.4万"},
      {LanguageDataType::ChinaCn, InfiniteFloat(1.5f, 3), "1500"},
      {LanguageDataType::ChinaTw, InfiniteFloat(999.0f, 0), "999"},
      {LanguageDataType::English, InfiniteFloat(1.2345f, 6), "1.2M"},
      {LanguageDataType::English, InfiniteFloat(1.5f, 3), "1.5K"},
      {LanguageDataType::English, InfiniteFloat(999.0f, 0), "999"},
      {LanguageDataType::English, InfiniteFloat::Zero, "0"},
  };
  LocalizedGame game;
  LanguageManager* lm = game.MakeManager();
  for (const Case& c : cases) {
    game.StoreChoice(static_cast<int32_t>(c.type));
    lm->UpdateLang();
    EXPECT_EQ(lm->ToLocalizeInt(c.value), c.expected) << ToString(c.type);
  }
}

TEST(LanguageManagerTest, TimeTextsTakeTheSuffixWordsOfTheLanguage) {
  LocalizedGame game(SystemLanguage::Japanese);
  LanguageManager* lm = game.MakeManager();
  EXPECT_EQ(lm->secondsSuffix, "秒");
  EXPECT_EQ(lm->minutesSuffix, "分");
  EXPECT_EQ(lm->hoursSuffix, "時間");
  EXPECT_EQ(lm->daysSuffix, "日");
  // 1 × 3600 + 2 × 60 + 5.
  const float t = 3725.0f;  // 1:02:05
  EXPECT_EQ(lm->ToLocalizedTimeString(t, true, true, true, true, false), "1時間02分05秒");
  // The short timer shows its largest unit alone and counts it up: 3725 / 3600 is just over 1, so
  // it reads 2 hours.
  EXPECT_EQ(lm->ToLocalizedTimerString(t, false), "2時間");

  game.StoreChoice(static_cast<int32_t>(LanguageDataType::English));
  // The suffixes are kept in the manager and change when the tables are loaded again, not when the
  // choice is stored.
  lm->UpdateLang();
  EXPECT_EQ((std::vector<std::string>{lm->secondsSuffix, lm->minutesSuffix, lm->hoursSuffix, lm->daysSuffix}),
            (std::vector<std::string>{"s", "m", "h", "d"}));
  EXPECT_EQ(lm->ToLocalizedTimeString(t, true, true, true, true, false), "1h02m05s");
  // A unit without its flag gets no suffix and folds into the next smaller one.
  EXPECT_EQ(lm->ToLocalizedTimeString(t, true, true, false, false, false),
            FloatExtentions::ToTimeString(t, "s", "m", "", "", false));
  // The long timer runs one second ahead of the time text for the same value, 06 against 05.
  EXPECT_EQ(lm->ToLocalizedTimerString(t, true), "1h02m06s");
}

TEST(LanguageManagerTest, ChangingTheLanguageStoresItAndKeepsThePackageInStep) {
  LocalizedGame game(SystemLanguage::English);
  LanguageManager* lm = game.MakeManager();
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");

  EXPECT_FALSE(lm->ChangeLanguage(LanguageDataType::English)) << "the current one changes nothing";
  // Nothing is written for a choice that changes nothing, so this player goes on following the
  // device language.
  EXPECT_FALSE(KemriStorageManager::Exists(KemriStorageFilename::Settings_Data, Const::LanguageDataTypeTag));

  EXPECT_TRUE(lm->ChangeLanguage(LanguageDataType::ChinaCn));
  // The localization package keeps its own current language, which must change together with the
  // manager's or words and terms would differ.
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Chinese");
  EXPECT_EQ(lm->languageDataType(), LanguageDataType::ChinaCn);
  EXPECT_EQ(lm->GetWordUI(10001), "开始");
  // Forgets the values held in memory, so the load below shows that the choice reached the file.
  KemriStorageManager::Reset();
  EXPECT_EQ(KemriStorageManager::Load<int32_t>(KemriStorageFilename::Settings_Data, Const::LanguageDataTypeTag), 2);

  LogCapture log;
  // Count is the number of languages and not one of them; it is refused with an error and the
  // current language stays.
  EXPECT_FALSE(lm->ChangeLanguage(LanguageDataType::Count));
  EXPECT_EQ(log.Count(LogLevel::Error, "no language"), 1);
  EXPECT_EQ(lm->languageDataType(), LanguageDataType::ChinaCn);
}

// The persistent start-up object carries the language across screens.
TEST(LanguageManagerTest, ThePersistentObjectHoldsTheLanguage) {
  test::ScopedDataDir data;
  KemriStorageManager::Reset();
  // Set before the persistent object is made, because its manager picks its language when it
  // starts.
  DeviceLanguage::SetOverride(SystemLanguage::ChineseSimplified);
  {
    // The inner block ends the harness, and the objects in it, before the override and the
    // settings are reset.
    Harness h;
    SceneManager& scenes = h.engine().scenes();
    RegisterFrameworkScenes(scenes, h.engine().templates());
    scenes.Register("Main", [](Scene&) {});
    scenes.LoadScene("Main");
    // Made by hand from the template that RegisterFrameworkScenes put in the registry, while a
    // first "Main" is loaded.
    GameObject* persistent = TemplateRegistry::Current().Find("DontDestroyObject").Instantiate();
    DontDestroyOnLoad(persistent);
    // The second load replaces the scene in which the object was made; without DontDestroyOnLoad
    // it would go with that scene.
    scenes.LoadScene("Main");
    h.Frames(2);
    LanguageManager* lm = LanguageManager::Instance();
    ASSERT_NE(lm, nullptr);
    // The manager is the one on the surviving object, not a new one made for the second screen.
    EXPECT_EQ(lm->gameObject(), persistent);
    EXPECT_EQ(lm->GetWordUI(10001), "开始");
  }
  DeviceLanguage::SetOverride(std::nullopt);
  KemriStorageManager::Reset();
}

}  // namespace
}  // namespace wobu
