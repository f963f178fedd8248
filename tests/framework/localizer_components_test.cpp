/*
 * Checks that pictures, words and fonts follow the game's language. A test fixes the language
 * first, then builds a screen with a localizing component, runs a frame, and reads back sprite
 * names, strings or font scripts. Most screens are built inactive, so the component meets its
 * filled fields when the screen wakes; one test turns this order round and makes the language
 * manager last. Captured logs show whether a missing picture or word is reported while removed
 * targets are passed over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/ChangeFont.h"
#include "framework/localization/SpriteLocalizer.h"
#include "framework/localization/TextLocalizer.h"
#include "framework/localization/TextWithFontChanger.h"

namespace wobu {
namespace {

using test::LocalizedGame;

// The name is the only thing that tells these sprites apart, since each one is drawn from the same
// kind of 4x4 white texture; the tests compare names for that reason.
std::shared_ptr<Sprite> MakeSprite(const std::string& name) {
  auto sprite = Sprite::Create(Texture::Create(4, 4, Color::white()));
  sprite->SetName(name);
  return sprite;
}

// A title and a logo, authored in Japanese, with pictures for the other three languages; the
// logo has only the English one.
struct Pictures {
  // Created the way a scene builder makes it: the fields are set before the object wakes.
  static Pictures Build(LocalizedGame& game) {
    Pictures p;
    GameObject* screen = GameObject::Create("Screen");
    // Switched off before anything is added, so the localizer cannot wake while its array is still
    // empty.
    screen->SetActive(false);
    p.title = GameObject::Create("Title", screen->transform())->AddComponent<SpriteRenderer>();
    p.logo = GameObject::Create("Logo", screen->transform())->AddComponent<SpriteRenderer>();
    p.title->SetSprite(MakeSprite("title_ja"));
    p.logo->SetSprite(MakeSprite("logo_ja"));
    p.localizer = screen->AddComponent<SpriteLocalizer>();
    // Each entry pairs a renderer with its pictures in the order English, ChinaCn, ChinaTw.
    // Japanese has no slot because the sprite already set on the renderer serves for it. The
    // logo's list has one picture, so English finds it at the first place while both Chinese
    // languages look past its end.
    p.localizer->localizeDataArray = {
        {p.title, {MakeSprite("title_en"), MakeSprite("title_cn"), MakeSprite("title_tw")}},
        {p.logo, {MakeSprite("logo_en")}},
        {nullptr, {MakeSprite("gone_en")}},  // a renderer that was removed from the layout
    };
    // Waking the screen lets the localizer act on the array, and the frame that follows gives it
    // time to finish before names are read.
    screen->SetActive(true);
    game.h.Frame();
    return p;
  }
  // Reads the renderer's present sprite, so after Build it gives the localized name, or the
  // authored one where no picture was found.
  std::string Title() const { return title->sprite()->name(); }
  std::string Logo() const { return logo->sprite()->name(); }

  Ref<SpriteRenderer> title, logo;
  Ref<SpriteLocalizer> localizer;

 private:
  Pictures() = default;
};

TEST(SpriteLocalizerTest, PicksThePictureOfTheLanguageAndJapaneseKeepsTheAuthoredOnes) {
  struct Case {
    LanguageDataType type;
    const char* title;
    const char* logo;
    // How many warnings mentioning "sprite" the build may log. ChinaCn finds title_cn but no
    // second logo picture, which makes 1; the entry with the null renderer adds none in any of the
    // four languages.
    int warnings;
  };
  const std::vector<Case> cases = {
      {LanguageDataType::Japan, "title_ja", "logo_ja", 0},
      {LanguageDataType::English, "title_en", "logo_en", 0},
      {LanguageDataType::ChinaCn, "title_cn", "logo_ja", 1},  // no Chinese logo: the authored one stays
      {LanguageDataType::ChinaTw, "title_tw", "logo_ja", 1},
  };
  for (const Case& c : cases) {
    LocalizedGame game;
    // The choice is stored before the manager is made, and the manager exists before the screen
    // wakes, so the language is settled when the pictures are picked.
    game.StoreChoice(static_cast<int32_t>(c.type));
    game.MakeManager();
    // Capturing starts after the manager is made, so only messages from building and waking the
    // screen are counted.
    LogCapture log;
    Pictures p = Pictures::Build(game);
    EXPECT_EQ(p.Title(), c.title) << ToString(c.type);
    EXPECT_EQ(p.Logo(), c.logo) << ToString(c.type);
    EXPECT_EQ(log.Count(LogLevel::Warning, "sprite"), c.warnings) << ToString(c.type);
  }
}

// Makes a child object with a RectTransform and puts a text component of type T on it. The parent
// must not be null, because its transform is read.
template <typename T>
T* MakeText(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent->transform());
  return go->AddComponent<T>();
}

TEST(TextLocalizerTest, FillsItsTextsInTheLanguageAndTheTextsTakeItsFace) {
  struct Case {
    LanguageDataType type;
    const char* start;
    // English expects the Japanese script as well, so four languages share three scripts.
    FontScript script;
  };
  const std::vector<Case> cases = {
      {LanguageDataType::Japan, "スタート", FontScript::Japanese},
      {LanguageDataType::English, "Start", FontScript::Japanese},
      {LanguageDataType::ChinaCn, "开始", FontScript::SimplifiedChinese},
      {LanguageDataType::ChinaTw, "開始", FontScript::TraditionalChinese},
  };
  for (const Case& c : cases) {
    LocalizedGame game;
    game.StoreChoice(static_cast<int32_t>(c.type));
    LanguageManager* lm = game.MakeManager();

    // As a scene builder makes it: the fields are set before the screen wakes.
    GameObject* screen = GameObject::CreateWith(std::make_unique<RectTransform>(), "Screen", nullptr);
    screen->SetActive(false);
    auto* button = MakeText<TextWithFontChanger>("StartLabel", screen);
    auto* hint = MakeText<TextWithFontChanger>("StartHint", screen);
    auto* best = MakeText<TextWithFontChanger>("BestLabel", screen);
    auto* removed = MakeText<TextWithFontChanger>("Removed", screen);
    auto* broken = MakeText<TextWithFontChanger>("Broken", screen);
    // A marker text: if the localizer passed this label over, "authored" would still be there
    // after the frame.
    best->SetText("authored");
    auto* localizer = screen->AddComponent<TextLocalizer>();
    // Groups of entries, each entry pairing a word id with the texts that receive it. One id can
    // feed several texts, as 10001 does, and 987654 stands for an id without a word.
    localizer->localizeDataArray = {
        {{{10001, {button, removed, hint}}, {10003, {best}}}},
        {{{987654, {broken}}}},
    };
    // Destroyed at once, while the array still refers to it, so the localizer meets a dead text
    // between two live ones. The check on hint shows that the texts after it are still filled.
    DestroyImmediate(removed->gameObject());
    LogCapture log;
    screen->SetActive(true);
    game.h.Frame();

    EXPECT_EQ(button->text(), c.start) << ToString(c.type);
    EXPECT_EQ(hint->text(), c.start);
    EXPECT_EQ(best->text(), lm->GetWordUI(10003));
    EXPECT_NE(best->text(), "authored");
    EXPECT_EQ(broken->text(), " ") << "a missing word keeps the line's height";
    EXPECT_EQ(log.Count(LogLevel::Error, "ID:987654"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1) << "the texts that are gone are skipped";
    for (Text* t : {static_cast<Text*>(button), static_cast<Text*>(best)})
      EXPECT_EQ(t->script, c.script) << ToString(c.type);
    EXPECT_EQ(Text::defaultScript(), c.script) << "texts without a face of their own follow too";
  }
}

// A scene whose screen is built before its language manager: the texts still get their words.
TEST(TextLocalizerTest, AScreenBuiltBeforeItsManagerStillGetsItsWords) {
  LocalizedGame game(SystemLanguage::Japanese);
  // The screen is active from the start here, and the array is assigned only after AddComponent
  // has returned, so the words cannot be applied inside that call. The manager comes last, which
  // leaves the localizer to get its words later than its own creation.
  game.h.engine().scenes().Register("Screen", [](Scene&) {
    GameObject* screen = GameObject::CreateWith(std::make_unique<RectTransform>(), "Screen", nullptr);
    auto* label = MakeText<TextWithFontChanger>("StartLabel", screen);
    screen->AddComponent<TextLocalizer>()->localizeDataArray = {{{{10001, {label}}}}};
    GameObject::Create("Language")->AddComponent<LanguageManager>();
  });
  LogCapture log;
  game.h.engine().scenes().LoadScene("Screen", LoadSceneMode::Additive);
  game.h.Frame();
  auto* label = GameObject::Find("StartLabel")->GetComponent<TextWithFontChanger>();
  EXPECT_EQ(label->text(), "スタート");
  EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

// ChangeFont is tested with the current language set directly and no language manager made by the
// test, on a plain Text.
TEST(ChangeFontTest, TakesTheFontOfThePackagesLanguage) {
  struct Case {
    LanguageDataType type;
    FontScript script;
  };
  const std::vector<Case> cases = {
      {LanguageDataType::Japan, FontScript::Japanese},
      {LanguageDataType::English, FontScript::Korean},  // an authored choice, to see which field is used
      {LanguageDataType::ChinaCn, FontScript::SimplifiedChinese},
      {LanguageDataType::ChinaTw, FontScript::TraditionalChinese},
  };
  for (const Case& c : cases) {
    LocalizedGame game;
    LocalizationManager::SetCurrentLanguage(c.type);
    GameObject* root = GameObject::CreateWith(std::make_unique<RectTransform>(), "Root", nullptr);
    root->SetActive(false);
    Text* text = MakeText<Text>("Rich", root);
    auto* changer = text->gameObject()->AddComponent<ChangeFont>();
    // Korean appears in no other row, so seeing it on the text proves that the English field was
    // read and not a fallback to another language's font.
    changer->English = FontAsset{"authored", FontScript::Korean};
    root->SetActive(true);
    game.h.Frame();
    EXPECT_EQ(text->script, c.script) << ToString(c.type);
    EXPECT_EQ(changer->FontFor("Klingon").script, FontScript::Korean) << "any other language takes English";
  }
}

}  // namespace
}  // namespace wobu
