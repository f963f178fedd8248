#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/localization/SpriteLocalizer.h"

namespace wobu {
namespace {

using test::LocalizedGame;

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
    screen->SetActive(false);
    p.title = GameObject::Create("Title", screen->transform())->AddComponent<SpriteRenderer>();
    p.logo = GameObject::Create("Logo", screen->transform())->AddComponent<SpriteRenderer>();
    p.title->SetSprite(MakeSprite("title_ja"));
    p.logo->SetSprite(MakeSprite("logo_ja"));
    p.localizer = screen->AddComponent<SpriteLocalizer>();
    p.localizer->localizeDataArray = {
        {p.title, {MakeSprite("title_en"), MakeSprite("title_cn"), MakeSprite("title_tw")}},
        {p.logo, {MakeSprite("logo_en")}},
        {nullptr, {MakeSprite("gone_en")}},  // a renderer that was removed from the layout
    };
    screen->SetActive(true);
    game.h.Frame();
    return p;
  }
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
    game.StoreChoice(static_cast<int32_t>(c.type));
    game.MakeManager();
    LogCapture log;
    Pictures p = Pictures::Build(game);
    EXPECT_EQ(p.Title(), c.title) << ToString(c.type);
    EXPECT_EQ(p.Logo(), c.logo) << ToString(c.type);
    EXPECT_EQ(log.Count(LogLevel::Warning, "sprite"), c.warnings) << ToString(c.type);
  }
}

}  // namespace
}  // namespace wobu
