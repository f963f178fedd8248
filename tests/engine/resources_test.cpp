// Loading assets by path: sprites, textures, text, fonts and templates; caching; failures.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

// Two asset roots of our own, searched in order, restored afterwards.
class AssetRoots {
 public:
  // previous_ is copied in the initialiser list, before the body replaces the roots, so it holds
  // what was set earlier. The order of the list is the search order: first, then second.
  AssetRoots() : previous_(Paths::AssetRoots()) {
    std::filesystem::create_directories(first.path());
    Paths::SetAssetRoots({first.str(), second.str()});
  }
  // Clearing the cache matters as much as restoring the roots: the cache is shared by the process,
  // so a sprite or a remembered failure from these folders could otherwise answer a later test
  // that asks for the same path. The folders themselves are members, so they outlive this body.
  ~AssetRoots() {
    Paths::SetAssetRoots(previous_);
    Resources::Clear();
  }
  // Makes the parent folders the relative path needs, so a test can name "Icons/Coin.png" straight
  // away. Binary mode keeps PNG bytes unaltered, and the temporary stream closes at the end of its
  // statement, so the whole file is on disk before a load follows.
  void Write(const test::TempDir& root, const std::string& relative, const std::string& bytes) {
    const auto path = root.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  test::TempDir first{false};
  test::TempDir second{false};

 private:
  std::vector<std::string> previous_;
};

// There is no width or height, so the size has to come from the viewBox: 260 x 200 pixels, which
// at 100 pixels per unit makes a sprite of 2.6 x 2 units.
constexpr const char* kBlock =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 260 200"><rect width="260" height="200" fill="#c84"/></svg>)";

// Gets real PNG data by saving a plain red texture to a temporary file and reading it back. The
// save is checked with EXPECT because ASSERT returns without a value and cannot be used in a
// function that returns one.
std::string PngBytes(int w, int h) {
  test::TempDir tmp(false);
  auto t = Texture::Create(w, h, Color::red());
  EXPECT_TRUE(t->SavePng(tmp.File("x.png")));
  std::ifstream in(tmp.File("x.png"), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ResourcesTest, SpritesLoadByPathWithOrWithoutExtensionAndAreCached) {
  Harness h;
  AssetRoots roots;
  roots.Write(roots.second, "Wobus/Block.svg", kBlock);
  roots.Write(roots.first, "Icons/Coin.png", PngBytes(64, 32));
  roots.Write(roots.second, "Icons/Coin.png", PngBytes(8, 8));  // hidden by the first root

  // The block lies only in the second root, so finding it means the search went on past the first.
  auto block = Resources::LoadSprite("Wobus/Block");
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->isVector());
  EXPECT_FLOAT_EQ(block->size().x, 2.6f);
  EXPECT_FLOAT_EQ(block->size().y, 2.0f);
  // Compares pointers: the second load must give the same object, not an equal copy.
  EXPECT_EQ(Resources::LoadSprite("Wobus/Block"), block);  // cached
  EXPECT_NE(Resources::LoadSprite("Wobus/Block.svg"), nullptr);

  auto coin = Resources::LoadSprite("Icons/Coin.png");
  ASSERT_NE(coin, nullptr);
  EXPECT_FALSE(coin->isVector());
  EXPECT_EQ(coin->texture()->width(), 64);
  // 64 pixels at 100 per unit. Had the 8 x 8 file in the second root been taken, this would be
  // 0.08.
  EXPECT_FLOAT_EQ(coin->size().x, 0.64f);

  // A texture from a vector file is rasterised at its natural size.
  auto raster = Resources::LoadTexture("Wobus/Block");
  ASSERT_NE(raster, nullptr);
  EXPECT_EQ(raster->height(), 200);
  // The height must match exactly, while the width may be off by one pixel from rounding.
  EXPECT_NEAR(raster->width(), 260, 1);

  // UnloadUnusedAssets lets go of what nobody holds (the coin, the ".svg" spelling), keeps the rest.
  EXPECT_EQ(Resources::cachedCount(), 4u);
  // The test's own pointer would keep the coin in use, so it must go first. block and raster are
  // still held here, which leaves two entries.
  coin.reset();
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::cachedCount(), 2u);
  EXPECT_EQ(Resources::LoadSprite("Wobus/Block"), block);
}

TEST(ResourcesTest, MissingOrBrokenAssetsLogOnceAndGiveNothing) {
  Harness h;
  AssetRoots roots;
  roots.Write(roots.first, "Wobus/Broken.svg", "<svg this is not finished");
  roots.Write(roots.first, "Icons/Broken.png", "not a png at all");
  LogCapture log;
  // Three rounds make fifteen failing calls, yet each path may log only in the first round: a
  // failure is remembered like a loaded asset. The paths cover a missing file, a bad vector file,
  // a bad bitmap, a missing text and an unknown template.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Resources::LoadSprite("Wobus/Nowhere"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Wobus/Broken"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Icons/Broken"), nullptr);
    EXPECT_EQ(Resources::LoadText("Data/Nowhere"), std::nullopt);
    EXPECT_FALSE(Resources::LoadTemplate("Avatars/Nobody").valid());
  }
  EXPECT_EQ(log.Count(LogLevel::Error, "Wobus/Nowhere"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Wobus/Broken"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Icons/Broken"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Data/Nowhere"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Avatars/Nobody"), 1);
  // The counts above match on the path alone; the total also rules out further lines that do not
  // name it.
  EXPECT_EQ(static_cast<int>(log.Lines().size()), 5);

  // A drawn renderer without its sprite just draws nothing.
  h.engine().AddModule(std::make_unique<RenderModule>());
  GameObject::Create("camera")->AddComponent<Camera>();
  // The load returns null from the remembered failure, so the renderer is given no sprite and the
  // frame has to get through drawing it.
  GameObject::Create("empty")->AddComponent<SpriteRenderer>()->SetSprite(Resources::LoadSprite("Wobus/Nowhere"));
  h.Frame();

  // Once the file appears, a fresh look (after UnloadUnusedAssets) finds it.
  roots.Write(roots.first, "Wobus/Nowhere.svg", kBlock);
  Resources::UnloadUnusedAssets();
  EXPECT_NE(Resources::LoadSprite("Wobus/Nowhere"), nullptr);
}

TEST(ResourcesTest, PathsThatLeaveTheAssetFoldersAreRefused) {
  Harness h;
  AssetRoots roots;
  // The file does exist inside a root, so a null result below comes from the refusal and not from
  // a missing file. Writing Data/inside.txt also creates the Data folder, without which "Data/.."
  // might fail to resolve for that reason alone.
  roots.Write(roots.first, "secret.txt", "no");
  roots.Write(roots.first, "Data/inside.txt", "yes");
  LogCapture log;
  EXPECT_EQ(Resources::LoadText("Data/../secret.txt"), std::nullopt);
  // An absolute path is refused even though it points into an asset root.
  EXPECT_EQ(Resources::LoadText(roots.first.File("secret.txt")), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 2);
  EXPECT_FALSE(Resources::Exists("Data/../secret.txt"));
  EXPECT_EQ(Resources::LoadText("Data/inside"), "yes");
}

TEST(ResourcesTest, ExistsKnowsFilesAndTemplates) {
  Harness h;
  AssetRoots roots;
  roots.Write(roots.second, "Avatars/Girl01.json", "{}");
  // This name has no file behind it; Exists has to consult the engine's registered templates as
  // well as the roots.
  h.engine().templates().Register("Wobus/Classic", [](GameObject&) {});
  EXPECT_TRUE(Resources::Exists("Avatars/Girl01"));
  EXPECT_TRUE(Resources::Exists("Avatars/Girl01.json"));
  EXPECT_TRUE(Resources::Exists("Wobus/Classic"));
  // A mere prefix of Girl01 must not count as a match.
  EXPECT_FALSE(Resources::Exists("Avatars/Girl0"));
  EXPECT_FALSE(Resources::Exists("Avatars/Girl02"));
  EXPECT_FALSE(Resources::Exists("Pets/Cat"));
  GameObject* made = Resources::LoadTemplate("Wobus/Classic").Instantiate();
  ASSERT_NE(made, nullptr);
  // The new object is named after the last part of the path, so "Wobus/Classic" gives "Classic".
  EXPECT_EQ(made->name(), "Classic");
}

// No AssetRoots here: the fonts come from the roots already configured, so those must hold the
// Japanese and Simplified Chinese faces.
TEST(ResourcesTest, FontsPerFaceSizeAndScript) {
  Harness h;
  auto jp = Resources::LoadFont(FontFace::Regular, 32, FontScript::Japanese);
  ASSERT_NE(jp, nullptr);
  EXPECT_EQ(Resources::LoadFont(FontFace::Regular, 32, FontScript::Japanese), jp);
  auto sc = Resources::LoadFont(FontFace::Bold, 32, FontScript::SimplifiedChinese);
  ASSERT_NE(sc, nullptr);
  EXPECT_NE(sc, jp);
  EXPECT_NE(jp->familyName().find("JP"), std::string::npos) << jp->familyName();
  EXPECT_NE(sc->familyName().find("SC"), std::string::npos) << sc->familyName();
  EXPECT_TRUE(jp->HasGlyph(U'塔'));
  int w = 0, hgt = 0;
  EXPECT_TRUE(jp->MeasureText("Start", w, hgt));
  EXPECT_GT(w, 40);
  auto text = jp->RenderText("スタート", Color::white());
  ASSERT_NE(text, nullptr);
  EXPECT_GT(text->width(), 100);
  auto bigger = Resources::LoadFont(FontFace::Regular, 64, FontScript::Japanese);
  ASSERT_NE(bigger, nullptr);
  EXPECT_GT(bigger->lineHeight(), jp->lineHeight());
  // Every size of a face shares the one open face (each once held megabytes of its own), and
  // each size still measures as itself, in any order.
  EXPECT_EQ(bigger->ttf(), jp->ttf());
  int small = 0, big = 0, again = 0;
  ASSERT_TRUE(jp->MeasureText("Start", small, hgt));
  ASSERT_TRUE(bigger->MeasureText("Start", big, hgt));
  // Measured again after the larger size has used the shared face: if the size were not set afresh
  // for each call, this would return the width at 64.
  ASSERT_TRUE(jp->MeasureText("Start", again, hgt));
  EXPECT_EQ(again, small);
  // Twice the size should give about twice the width; asking for more than one and a half times
  // leaves room for hinting and rounding.
  EXPECT_GT(big, small * 3 / 2);
  EXPECT_NE(sc->ttf(), jp->ttf()) << "another face of the collection is its own";
  // So does every outline width: each still draws as itself, in any order.
  auto outlined = Resources::LoadFont(FontFace::Regular, 32, FontScript::Japanese, 3);
  ASSERT_NE(outlined, nullptr);
  EXPECT_EQ(outlined->ttf(), jp->ttf());
  auto plain = jp->RenderText("Go", Color::white());
  auto stroked = outlined->RenderText("Go", Color::white());
  auto plainAgain = jp->RenderText("Go", Color::white());
  ASSERT_TRUE(plain && stroked && plainAgain);
  // An outline of 3 pixels adds 3 on the left and 3 on the right, hence 6. The plain text drawn
  // afterwards must be back at its old size, so the outline may not stay set on the shared face.
  EXPECT_EQ(stroked->width(), plain->width() + 6);
  EXPECT_EQ(plainAgain->width(), plain->width());
  EXPECT_EQ(plainAgain->height(), plain->height());

  LogCapture log;
  EXPECT_EQ(Resources::LoadFontFile("Fonts/NoSuchFont.ttf", 20), nullptr);
  // The repeated call must fail silently, as the count of one line below shows.
  EXPECT_EQ(Resources::LoadFontFile("Fonts/NoSuchFont.ttf", 20), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchFont"), 1);
}

}  // namespace
}  // namespace wobu
