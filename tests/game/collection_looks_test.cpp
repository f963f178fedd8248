/*
 * Builds the catalogue's avatars, stages and pets and the effects from their registered templates
 * and checks the objects that come out: animator parameters, child paths, tile bounds and timing.
 * Two plain tests come first, for the colour tokens and the polygon clipping, and need no fixture.
 * The others share one that registers the look templates before each test, makes instances by path
 * and steps the harness so that animators and particles move. Several of them walk the catalogue's
 * own name lists, so a new row is covered without a change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/looks/ArtLibrary.h"
#include "collection/looks/ArtPalette.h"
#include "collection/looks/EffectArt.h"
#include "collection/looks/LookLibrary.h"
#include "collection/looks/LookTemplates.h"
#include "collection/looks/SvgPrint.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace wobu {
namespace {

class LooksTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterLookTemplates(TemplateRegistry::Current()); }

  // A template instance; the test fails when the path has no template.
  GameObject* Make(const std::string& path) {
    Template t = TemplateRegistry::Current().Find(path);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A missing path is recorded as a failure and the caller gets null.
    EXPECT_TRUE(t.valid()) << path;
    return t.valid() ? t.Instantiate() : nullptr;
  }

  // Stops at the first name the animator lacks and puts it in missing for the failure message; on
  // success missing is left as it was.
  static bool HasParameters(const Animator* a, const std::vector<std::string>& names, std::string& missing) {
    for (const auto& n : names) {
      if (!a->HasParameter(n)) {
        missing = n;
        return false;
      }
    }
    return true;
  }

  Harness harness_;
};

TEST(ArtPaletteTest, DerivesOutlineShadowAndHighlightAndFillsTokens) {
  // In bytes, red goes from 200 to 130 for the outline and to about 214 for the highlight, a
  // quarter of the way to 255; green goes from 100 to 85 for the shadow.
  const Color c = Color::FromBytes(200, 100, 40);
  const Color o = ArtPalette::Outline(c), s = ArtPalette::Shadow(c), h = ArtPalette::Highlight(c);
  EXPECT_NEAR(o.r, c.r * 0.65f, 1e-5f);
  EXPECT_NEAR(o.b, c.b * 0.65f, 1e-5f);
  EXPECT_NEAR(s.g, c.g * 0.85f, 1e-5f);
  EXPECT_NEAR(h.r, c.r + (1 - c.r) * 0.25f, 1e-5f);
  EXPECT_NEAR(h.b, c.b + (1 - c.b) * 0.25f, 1e-5f);

  ArtPalette p;
  p.Set("hair", c);
  std::vector<std::string> unknown;
  // Suffixes can be chained: hair.s.o is the outline shade of the shadow, not of the base colour.
  // A name that was never set, like cape, comes out as magenta and is listed in unknown.
  const std::string out = p.Apply("<p fill=\"{hair}\" a=\"{hair.o}\" b=\"{hair.s}\" c=\"{hair.h}\" d=\"{hair.s.o}\" e=\"{cape}\"/>",
                                  &unknown);
  EXPECT_EQ(out, "<p fill=\"#C86428\" a=\"" + ArtPalette::Hex(o) + "\" b=\"" + ArtPalette::Hex(s) + "\" c=\"" +
                     ArtPalette::Hex(h) + "\" d=\"" + ArtPalette::Hex(ArtPalette::Outline(s)) + "\" e=\"#FF00FF\"/>");
  EXPECT_EQ(unknown, std::vector<std::string>{"cape"});
  EXPECT_FALSE(p.Resolve("hair.x").has_value());
  EXPECT_FALSE(p.Set("skin", "red"));
}

TEST(SvgPrintTest, BandsAreClippedToTheirAreaAndMotifsFitWhole) {
  // Polygons are flat lists of x, y pairs. The band runs from x -5 to 15 and is cut to 0 to 10,
  // which leaves four corners, so eight numbers, and the loop can hold x and y to the same limits.
  const std::vector<float> square = {0, 0, 10, 0, 10, 10, 0, 10};
  const std::vector<float> band = SvgPrint::Clip({-5, 4, 15, 4, 15, 6, -5, 6}, square);
  ASSERT_EQ(band.size(), 8u);
  for (size_t i = 0; i < band.size(); i += 2) {
    EXPECT_GE(band[i], 0.0f);
    EXPECT_LE(band[i], 10.0f);
  }
  EXPECT_TRUE(SvgPrint::Clip({20, 20, 30, 20, 30, 30}, square).empty());
  // A disc at 5, 5 with radius 4 reaches from 1 to 9 and fits; one at 1, 5 with radius 2 would
  // reach x = -1 and does not.
  EXPECT_TRUE(SvgPrint::DiscInside(5, 5, 4, square));
  EXPECT_FALSE(SvgPrint::DiscInside(1, 5, 2, square));
  EXPECT_TRUE(SvgPrint::Make("plain", "#FFFFFF", {square}).empty());
  EXPECT_FALSE(SvgPrint::Make("dots", "#FFFFFF", {square}, 0.5f).empty());
}

// Every avatar, stage and pet row of the catalogue has a look, and everything built from it
// comes out without an error line.
TEST_F(LooksTest, EveryCatalogueRowBuildsWithoutErrors) {
  const auto avatars = LookLibrary::CatalogueNames(1);
  const auto stages = LookLibrary::CatalogueNames(2);
  const auto pets = LookLibrary::CatalogueNames(3);
  ASSERT_FALSE(avatars.empty());
  ASSERT_FALSE(stages.empty());
  ASSERT_FALSE(pets.empty());
  // Opened before the first Make, so that errors logged while building are caught along with those
  // from the three frames run afterwards.
  LogCapture logs;
  for (const auto& n : avatars) {
    EXPECT_TRUE(LookLibrary::HasAvatar(n)) << n;
    Make("Avatars/" + n);
    Make("AvatarIcons/" + n);
  }
  for (const auto& n : stages) {
    EXPECT_TRUE(LookLibrary::HasStage(n)) << n;
    Make("Backgrounds/" + n);
    Make("Tables/" + n);
    Make("BackgroundIcons/" + n);
    const StageLook* look = LookLibrary::Shared().Stage(n);
    ASSERT_NE(look, nullptr) << n;
    EXPECT_GE(look->blocks.size(), 3u) << n;
    // Skins are numbered from 1: a stage with three blocks has Wobu_1 to Wobu_3, and Wobu_4 must
    // not exist.
    for (size_t i = 1; i <= look->blocks.size(); ++i) Make("Wobus/" + n + "/Wobu_" + std::to_string(i));
    // The block list ends where the skins do, so GetWobuTemplates stops there.
    EXPECT_FALSE(TemplateRegistry::Current().Exists("Wobus/" + n + "/Wobu_" + std::to_string(look->blocks.size() + 1)));
  }
  for (const auto& n : pets) {
    EXPECT_TRUE(LookLibrary::HasPet(n)) << n;
    if (n != "pet_none") {
      Make("Pets/" + n);
      Make("Eggs/" + n);
    }
    Make("PetIcons/" + n);
  }
  for (const auto& path : FixedLookTemplatePaths()) Make(path);
  harness_.Frames(3);
  for (const auto& line : logs.Lines())
    EXPECT_NE(line.level, LogLevel::Error) << line.text;
  EXPECT_FALSE(TemplateRegistry::Current().Exists("Avatars/no_such_avatar"));
}

TEST_F(LooksTest, EveryRigSpeaksTheGirlsVocabularyAndItsHitRaisesOnEvent1) {
  const std::vector<std::string> vocabulary = {"Begin",        "Jump",         "Landing",  "HitRight", "HitLeft",
                                               "Continue",     "StandbyRocket", "ChangeAvatar", "LongWait", "Goal",
                                               "JumpType",     "LandingType",  "IsFever",  "IsRocket"};
  for (const auto& n : LookLibrary::CatalogueNames(1)) {
    GameObject* rig = Make("Avatars/" + n);
    ASSERT_NE(rig, nullptr);
    auto* animator = rig->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr) << n;
    std::string missing;
    EXPECT_TRUE(HasParameters(animator, vocabulary, missing)) << n << " lacks " << missing;
    // The pivot is looked up by its full path, so renaming or moving Rig or Spin in a single rig
    // fails here.
    EXPECT_NE(rig->transform()->Find("Rig/Spin/PetPivot"), nullptr) << n;
  }
  // The miss is decided about half a second into either hit, once.
  for (const char* hit : {"HitRight", "HitLeft"}) {
    GameObject* rig = Make("Avatars/wobu_girl");
    auto* animator = rig->GetComponent<Animator>();
    int events = 0;
    animator->AddEventHandler("OnEvent1", [&](const AnimationEvent&) { ++events; });
    harness_.Frames(2);
    animator->SetTrigger(hit);
    // The checks fall 0.4, 0.7 and 1.7 seconds after the trigger: nothing yet, one event, and
    // still one, so the event is neither early nor repeated.
    harness_.RunSeconds(0.4);
    EXPECT_EQ(events, 0) << hit;
    harness_.RunSeconds(0.3);
    EXPECT_EQ(events, 1) << hit;
    harness_.RunSeconds(1.0);
    EXPECT_EQ(events, 1) << hit;
  }
}

TEST_F(LooksTest, BlocksSpeakTheBlockVocabularyAndTheirBoardsHide) {
  const std::vector<std::string> block = {"IsMoveRight", "Spawn", "Stop",   "Hit",
                                          "Landing",     "Bonus", "ChangeAvatar", "LandingType"};
  // These blocks belong to no stage; the loop below adds each stage's skins, and the whole list is
  // then held to the same parameters and children.
  std::vector<std::string> paths = {"Wobus/Avatar", "Wobus/Rocket", "Wobus/Shield", "Wobus/PetEgg",
                                    "Wobus/AppearGhost", "Wobus/DisappearGhost"};
  for (const auto& n : LookLibrary::CatalogueNames(2)) {
    const StageLook* look = LookLibrary::Shared().Stage(n);
    ASSERT_NE(look, nullptr);
    for (size_t i = 1; i <= look->blocks.size(); ++i) paths.push_back("Wobus/" + n + "/Wobu_" + std::to_string(i));
  }
  for (const auto& path : paths) {
    GameObject* b = Make(path);
    ASSERT_NE(b, nullptr);
    std::string missing;
    EXPECT_TRUE(HasParameters(b->GetComponent<Animator>(), block, missing)) << path << " lacks " << missing;
    Transform* board = b->transform()->Find("Board");
    ASSERT_NE(board, nullptr) << path;
    auto* boardAnimator = board->gameObject()->GetComponent<Animator>();
    ASSERT_NE(boardAnimator, nullptr) << path;
    EXPECT_TRUE(HasParameters(boardAnimator, {"IsMoveRight", "Hide"}, missing)) << path << " lacks " << missing;
    EXPECT_NE(b->transform()->Find("Collider"), nullptr) << path;
  }
  // Hiding the board puts its plank away.
  GameObject* b = Make("Wobus/Rocket");
  Transform* plank = b->transform()->Find("Board/Plank");
  harness_.Frames(2);
  ASSERT_TRUE(plank->gameObject()->activeSelf());
  b->transform()->Find("Board")->gameObject()->GetComponent<Animator>()->SetTrigger("Hide");
  harness_.RunSeconds(0.5);
  EXPECT_FALSE(plank->gameObject()->activeSelf());
}

TEST_F(LooksTest, TheTablesBlockHasNoBoardAndAGroundCollider) {
  GameObject* table = Make("Tables/" + LookLibrary::CatalogueNames(2).front());
  ASSERT_NE(table, nullptr);
  Transform* block = table->transform()->Find("DefaultWobuPivot/Wobu");
  ASSERT_NE(block, nullptr);
  // The blocks tested above must have a Board child; here its absence is the rule, and the
  // collider is called GroundCollider instead of Collider.
  EXPECT_EQ(block->Find("Board"), nullptr);
  Transform* collider = block->Find("GroundCollider");
  ASSERT_NE(collider, nullptr);
  EXPECT_NE(collider->gameObject()->name().find("Ground"), std::string::npos);
}

// Every stage's layers that tile sideways (far silhouettes, near details) lap a little over each
// other, so no half-covered edge shows as a seam; and a far silhouette's shading keeps the
// tile's full width, so no strip of its shadow tone shows at the edges.
TEST_F(LooksTest, StageLayersJoinWithoutSeams) {
  for (const std::string& name : LookLibrary::CatalogueNames(2)) {
    SCOPED_TRACE(name);
    GameObject* backdrop = Make("Backgrounds/" + name);
    ASSERT_NE(backdrop, nullptr);
    for (const char* layer : {"Far", "Near"}) {
      Transform* tiles = backdrop->transform()->Find(layer);
      ASSERT_NE(tiles, nullptr) << layer;
      std::vector<Rect> bounds;
      for (int i = 0; i < tiles->childCount(); ++i) {
        Rect r;
        auto* sprite = tiles->GetChild(i)->gameObject()->GetComponent<SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        ASSERT_TRUE(sprite->GetWorldBounds(r));
        EXPECT_FLOAT_EQ(tiles->GetChild(i)->localScale().x, 1.0f) << "drawn at its own size";
        bounds.push_back(r);
      }
      ASSERT_GE(bounds.size(), 3u);
      for (size_t i = 1; i < bounds.size(); ++i) {
        // If a tile ends at x = 10, the next must start after 9.95 and before 10. This relies on
        // the children being ordered from left to right.
        EXPECT_LT(bounds[i].x, bounds[i - 1].xMax()) << layer << " tile " << i << " laps over the one before";
        EXPECT_GT(bounds[i].x, bounds[i - 1].xMax() - 0.05f) << "by a hair";
      }
      // The middle of the view at rest is covered all across.
      EXPECT_LT(bounds.front().x, -3.75f * 3);
      // 3.75 x 3 is 11.25, so the row has to cover more than -11.25 to 11.25.
      EXPECT_GT(bounds.back().xMax(), 3.75f * 3);
    }
  }
  for (const char* far : {"hills", "snowHills", "craters", "candyHills"}) {
    // The source text is read here because the bounds measured above concern whole tiles, not the
    // shading drawn inside them.
    const std::string* svg = ArtLibrary::Shared().Source(std::string("Art/Stages/Far/") + far + ".svg");
    ASSERT_NE(svg, nullptr) << far;
    EXPECT_EQ(svg->find("scale(0."), std::string::npos) << far << ": its lit tone spans the whole tile";
  }
}

// A one-shot effect is over (every part hidden) by the time its particles' lifetime says, which
// is what the girl's effect receiver waits for before it removes the effect; shown again, it replays.
TEST_F(LooksTest, OneShotEffectsEndWhenTheirParticlesSay) {
  for (const auto& name : EffectArt::Names()) {
    GameObject* fx = Make("Effects/" + name);
    ASSERT_NE(fx, nullptr);
    auto* ps = fx->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr) << name;
    ASSERT_GT(fx->transform()->childCount(), 0) << name;
    // Looping effects have no end to wait for, so they are only checked for a particle system and
    // at least one child.
    if (ps->main.loop) continue;
    harness_.RunSeconds(ps->main.startLifetime.MaxValue() + 0.05);
    for (int i = 0; i < fx->transform()->childCount(); ++i)
      EXPECT_FALSE(fx->transform()->GetChild(i)->gameObject()->activeSelf()) << name;
    // Shown again (effects are reused by switching them off and on), it plays from the start.
    fx->SetActive(false);
    fx->SetActive(true);
    // The replay is checked on the first child only, one frame after the effect is switched back
    // on.
    harness_.Frame();
    EXPECT_TRUE(fx->transform()->GetChild(0)->gameObject()->activeSelf()) << name;
    Destroy(fx);
  }
}

}  // namespace
}  // namespace wobu
