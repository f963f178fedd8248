// What lands on the offscreen target: draw order, transforms, tint, flips, viewports, bars.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render_fixture.h"

namespace wobu {
namespace {

using test::ColorNear;
using test::RenderFixture;

// Draws small scenes to an offscreen target and reads back pixels, counts of drawn and culled
// renderers, and counts of tree walks. Most scenes stack coloured squares on the origin, so the
// colour read there tells which one was drawn last. A test builds its scene, runs a frame through
// the fixture's harness and only then reads, because pixels and counts describe the last frame.
// Tests of kept state draw one frame first, change something, and look at the next. Later tests
// cover sprite placement, cameras, letterboxing, custom renderers, overlays, clipping and texture
// uploads.
const Color kRed = Color::red();
const Color kBlue = Color::blue();

TEST(RenderOrderTest, LayerThenOrderThenDistanceThenTreeOrder) {
  using Setup = std::function<void(RenderFixture&)>;
  struct Case {
    const char* name;
    Setup build;
    Color top;
  };
  // Red is added first, so on a full tie blue is drawn over it. A case that expects red therefore
  // shows that its rule beat tree order.
  auto pair = [](RenderFixture& f, Vector3 redAt, Vector3 blueAt) {
    SpriteRenderer* red = f.AddSprite("red", RenderFixture::Solid(kRed, 2, 2), redAt);
    SpriteRenderer* blue = f.AddSprite("blue", RenderFixture::Solid(kBlue, 2, 2), blueAt);
    return std::make_pair(red, blue);
  };
  const Case cases[] = {
      {"later in the tree draws on top", [&](RenderFixture& f) { pair(f, {0, 0, 0}, {0, 0, 0}); }, kBlue},
      {"a later layer beats any order",
       [&](RenderFixture& f) {
         auto [red, blue] = pair(f, {0, 0, 0}, {0, 0, 0});
         red->SetSortingLayerName("Foreground");
         // Even order 100 can't lift blue, since the layer is compared before the order.
         blue->SetSortingOrder(100);
       },
       kRed},
      {"a higher order in the same layer",
       [&](RenderFixture& f) {
         auto [red, blue] = pair(f, {0, 0, 0}, {0, 0, 0});
         red->SetSortingOrder(1);
         (void)blue;
       },
       kRed},
      {"nearer the camera on a tie",
       [&](RenderFixture& f) { pair(f, {0, 0, -1}, {0, 0, 0}); }, kRed},
      {"an unknown layer counts as Default",
       [&](RenderFixture& f) {
         auto [red, blue] = pair(f, {0, 0, 0}, {0, 0, 0});
         red->SetSortingLayerName("NoSuchLayer");
         // Counted as Default, red shares blue's layer and its order 1 decides.
         red->SetSortingOrder(1);
         (void)blue;
       },
       kRed},
      {"a sorting group lifts its low-order child",
       [&](RenderFixture& f) {
         GameObject* group = GameObject::Create("group");
         group->AddComponent<SortingGroup>()->SetSortingOrder(5);
         SpriteRenderer* red = f.AddSprite("red", RenderFixture::Solid(kRed, 2, 2), {0, 0, 0}, group->transform());
         // Red's -100 counts only among the group's own children; against blue the group's 5
         // stands for it.
         red->SetSortingOrder(-100);
         f.AddSprite("blue", RenderFixture::Solid(kBlue, 2, 2), {0, 0, 0});
       },
       kRed},
      {"a sorting group holds its high-order child down",
       [&](RenderFixture& f) {
         GameObject* group = GameObject::Create("group");
         // The group keeps its default order, which is below blue's 5, so red's 10 doesn't help it
         // outside the group.
         group->AddComponent<SortingGroup>();
         SpriteRenderer* red = f.AddSprite("red", RenderFixture::Solid(kRed, 2, 2), {0, 0, 0}, group->transform());
         red->SetSortingOrder(10);
         f.AddSprite("blue", RenderFixture::Solid(kBlue, 2, 2), {0, 0, 0})->SetSortingOrder(5);
       },
       kBlue},
      {"a disabled sorting group lets its children sort alone",
       [&](RenderFixture& f) {
         GameObject* group = GameObject::Create("group");
         // With the group off, red's own 10 meets blue's 5 directly.
         group->AddComponent<SortingGroup>()->SetEnabled(false);
         SpriteRenderer* red = f.AddSprite("red", RenderFixture::Solid(kRed, 2, 2), {0, 0, 0}, group->transform());
         red->SetSortingOrder(10);
         f.AddSprite("blue", RenderFixture::Solid(kBlue, 2, 2), {0, 0, 0})->SetSortingOrder(5);
       },
       kRed},
      {"a disabled renderer draws nothing",
       [&](RenderFixture& f) {
         auto [red, blue] = pair(f, {0, 0, 0}, {0, 0, 0});
         blue->SetEnabled(false);
         (void)red;
       },
       kRed},
  };
  // Spans all the cases, so that the unknown layer is seen to be reported once in the whole run.
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f(375, 667);
    f.MakeCamera();
    c.build(f);
    f.harness.Frame();
    EXPECT_TRUE(ColorNear(f.At({0, 0}), c.top));
  }
  EXPECT_EQ(log.Count(LogLevel::Warning, "NoSuchLayer"), 1);
}

// Both squares share the group's order 3, so they are told apart by their own: red's 1 beats blue,
// though blue comes later in the tree.
TEST(RenderOrderTest, InsideAGroupTheUsualRulesHold) {
  RenderFixture f(375, 667);
  f.MakeCamera();
  GameObject* group = GameObject::Create("group");
  group->AddComponent<SortingGroup>()->SetSortingOrder(3);
  SpriteRenderer* red = f.AddSprite("red", RenderFixture::Solid(kRed, 2, 2), {0, 0, 0}, group->transform());
  f.AddSprite("blue", RenderFixture::Solid(kBlue, 2, 2), {0, 0, 0}, group->transform());
  red->SetSortingOrder(1);
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.At({0, 0}), kRed));
}

// The order is kept between frames and walked again only when the tree changes: every kind of
// change after the first frame must show in the next one.
TEST(RenderOrderTest, ChangesAfterAFrameShowInTheNext) {
  // Before a change red wins by its group's 5 against blue's 1, while red's own order is lower
  // than blue's. Whatever takes the group away from red therefore turns the pixel blue.
  struct Scene {
    SpriteRenderer* red;
    SpriteRenderer* blue;
    GameObject* group;  // holds red, with a sorting group at order 5
  };
  using Change = std::function<void(RenderFixture&, Scene&)>;
  struct Case {
    const char* name;
    Change change;
    Color top;
  };
  const Case cases[] = {
      {"nothing changed: the group keeps red on top", [](RenderFixture&, Scene&) {}, kRed},
      {"the group disabled", [](RenderFixture&, Scene& s) { s.group->GetComponent<SortingGroup>()->SetEnabled(false); },
       kBlue},
      {"red moved out of the group",
       [](RenderFixture&, Scene& s) { s.red->transform()->SetParent(nullptr); }, kBlue},
      {"blue moved into the group after red, at red's order",
       [](RenderFixture&, Scene& s) {
         s.blue->transform()->SetParent(s.group->transform());
         // Blue started at order 1, which would win inside the group by itself. Back at 0 it ties
         // with red, and its later place in the tree decides.
         s.blue->SetSortingOrder(0);
       },
       kBlue},
      {"blue moved into the group, then before red",
       [](RenderFixture&, Scene& s) {
         s.blue->transform()->SetParent(s.group->transform());
         s.blue->SetSortingOrder(0);
         // Still a tie at order 0, but blue now comes first among the siblings, so red is drawn
         // over it.
         s.blue->transform()->SetAsFirstSibling();
       },
       kRed},
      {"a second group added around blue, higher",
       [](RenderFixture& f, Scene& s) {
         GameObject* g = GameObject::Create("group2");
         // Two groups side by side are compared by their own orders: 6 beats 5, whatever the
         // children hold.
         g->AddComponent<SortingGroup>()->SetSortingOrder(6);
         s.blue->transform()->SetParent(g->transform());
         (void)f;
       },
       kBlue},
      {"a new renderer on top, enabled later",
       [](RenderFixture& f, Scene&) {
         SpriteRenderer* green = f.AddSprite("green", RenderFixture::Solid(Color::green(), 2, 2), {0, 0, 0});
         // 9 is above the group's 5, so a renderer that joins after the order was built must still
         // be sorted in.
         green->SetSortingOrder(9);
       },
       Color::green()},
      {"red's object deactivated", [](RenderFixture&, Scene& s) { s.group->SetActive(false); }, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f(375, 667);
    f.MakeCamera();
    Scene s;
    s.group = GameObject::Create("group");
    s.group->AddComponent<SortingGroup>()->SetSortingOrder(5);
    s.red = f.AddSprite("red", RenderFixture::Solid(kRed, 2, 2), {0, 0, 0}, s.group->transform());
    s.blue = f.AddSprite("blue", RenderFixture::Solid(kBlue, 2, 2), {0, 0, 0});
    s.blue->SetSortingOrder(1);
    f.harness.Frame();
    // Makes sure the first frame has built the order with red on top. Without it, a case that
    // expects red could pass on a scene that was wrong from the start.
    ASSERT_TRUE(ColorNear(f.At({0, 0}), kRed));
    c.change(f, s);
    f.harness.Frame();
    EXPECT_TRUE(ColorNear(f.At({0, 0}), c.top));
  }
}

// A tall tower: what is out of every view is neither drawn nor sorted, and a frame where the
// tree did not change does not walk it.
TEST(RenderOrderTest, OnlyWhatIsSeenIsSortedAndTheTreeIsWalkedOnChange) {
  RenderFixture f(375, 667);
  f.MakeCamera();
  GameObject* tower = GameObject::Create("tower");
  // The blocks sit at y = -20 down to -519, far below a view that reaches about 6.67 units from
  // its centre.
  for (int i = 0; i < 500; ++i)
    f.AddSprite("block", RenderFixture::Solid(kBlue), {0, -20.0f - static_cast<float>(i), 0}, tower->transform());
  f.AddSprite("top", RenderFixture::Solid(kRed), {0, 0, 0}, tower->transform());
  f.harness.Frame();
  EXPECT_EQ(f.module->drawnCount(), 1);
  EXPECT_EQ(f.module->culledCount(), 500);
  // The sorted list holds the one visible sprite: the 500 blocks were dropped before sorting and
  // not just skipped while drawing.
  EXPECT_EQ(f.module->drawList().world().size(), 1u);
  // Taken after the first frame, so the walk that numbered the tower is already in the count and
  // later ones show as a difference.
  const int64_t walks = f.module->drawList().treeWalks();
  f.harness.Frames(10);
  EXPECT_EQ(f.module->drawList().treeWalks(), walks);
  // A new object is appended in tree order: numbered without a walk.
  SpriteRenderer* added = f.AddSprite("new", RenderFixture::Solid(kRed), {0, 2, 0});
  f.harness.Frame();
  EXPECT_EQ(f.module->drawList().treeWalks(), walks);
  EXPECT_EQ(f.module->drawnCount(), 2);
  // Moving a root to the front changes the place of what was numbered before it, which appending
  // did not. That costs exactly one walk.
  added->transform()->SetAsFirstSibling();
  f.harness.Frame();
  EXPECT_EQ(f.module->drawList().treeWalks(), walks + 1);
}

// What is attached after the first frame takes its place in tree order without a walk where it
// only appends (a spawned block), and with one where it does not.
TEST(RenderOrderTest, AttachedLaterTakesItsPlaceInTreeOrder) {
  struct Tower {
    GameObject* tower;  // holds red
    SpriteRenderer* blue;  // a root after the tower
  };
  using Attach = std::function<void(RenderFixture&, Tower&)>;
  // Each case is read twice. With blue drawn, a square placed under the tower is hidden, because
  // blue is a later root; with blue disabled the second reading shows where the new square stands
  // against red. The walk count covers both frames after the attach.
  struct Case {
    const char* name;
    Attach attach;
    Color top;        // blue still drawn
    Color topNoBlue;  // blue disabled
    int walks;
  };
  const auto green = [] { return RenderFixture::Solid(Color::green(), 2, 2); };
  const Case cases[] = {
      {"a block after red, under the tower",
       [&](RenderFixture& f, Tower& t) { f.AddSprite("green", green(), {0, 0, 0}, t.tower->transform()); }, kBlue,
       Color::green(), 0},
      {"a new root, after blue",
       [&](RenderFixture& f, Tower&) { f.AddSprite("green", green(), {0, 0, 0}); }, Color::green(), Color::green(), 0},
      {"a block inside a new object under the tower",
       [&](RenderFixture& f, Tower& t) {
         // The holder has no renderer of its own, yet what hangs below it must still be placed
         // after red and before blue.
         GameObject* holder = GameObject::Create("holder", t.tower->transform());
         f.AddSprite("green", green(), {0, 0, 0}, holder->transform());
       },
       kBlue, Color::green(), 0},
      {"a new object whose parts were reordered as it was built",
       [&](RenderFixture& f, Tower& t) {
         // The reordering happens inside a branch that no frame has numbered yet, so it costs no
         // walk. The square moved to the front must end up under green.
         GameObject* holder = GameObject::Create("holder", t.tower->transform());
         f.AddSprite("green", green(), {0, 0, 0}, holder->transform());
         f.AddSprite("under", RenderFixture::Solid(kRed, 2, 2), {0, 0, 0}, holder->transform())
             ->transform()
             ->SetAsFirstSibling();
       },
       kBlue, Color::green(), 0},
      {"a renderer on a childless object after its other components",
       [&](RenderFixture&, Tower& t) {
         // A second renderer on blue's own object draws after the first, so green covers blue.
         // Disabling blue switches off that one component and leaves green in place.
         t.blue->gameObject()->AddComponent<SpriteRenderer>()->SetSprite(green());
       },
       Color::green(), Color::green(), 0},
      {"a renderer on the tower, before its children",
       [&](RenderFixture&, Tower& t) { t.tower->AddComponent<SpriteRenderer>()->SetSprite(green()); }, kBlue, kRed, 1},
      {"a block in a new sorting group, lifted over blue",
       [&](RenderFixture& f, Tower& t) {
         GameObject* holder = GameObject::Create("holder", t.tower->transform());
         // Order 1 lifts the whole group over blue at 0. Green's -5 is compared only inside the
         // group and can't pull it back down.
         holder->AddComponent<SortingGroup>()->SetSortingOrder(1);
         f.AddSprite("green", green(), {0, 0, 0}, holder->transform())->SetSortingOrder(-5);
       },
       Color::green(), Color::green(), 0},
      {"a sorting group added to the tower, lifting red over blue",
       [&](RenderFixture&, Tower& t) { t.tower->AddComponent<SortingGroup>()->SetSortingOrder(1); }, kRed, kRed, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f(375, 667);
    f.MakeCamera();
    Tower t;
    t.tower = GameObject::Create("tower");
    f.AddSprite("red", RenderFixture::Solid(kRed, 2, 2), {0, 0, 0}, t.tower->transform());
    t.blue = f.AddSprite("blue", RenderFixture::Solid(kBlue, 2, 2), {0, 0, 0});
    f.harness.Frame();
    ASSERT_TRUE(ColorNear(f.At({0, 0}), kBlue));
    // The baseline comes before the attach, so the first frame's own walk isn't charged to the
    // case.
    const int64_t walks = f.module->drawList().treeWalks();
    c.attach(f, t);
    f.harness.Frame();
    EXPECT_TRUE(ColorNear(f.At({0, 0}), c.top));
    // Disabling a renderer must not cost a walk either, since the expected count stays the same
    // after this frame.
    t.blue->SetEnabled(false);
    f.harness.Frame();
    EXPECT_TRUE(ColorNear(f.At({0, 0}), c.topNoBlue));
    EXPECT_EQ(f.module->drawList().treeWalks(), walks + c.walks);
  }
}

// Bounds are kept between frames: whatever moves a sprite into the view, or gives it a picture
// or a flip that reaches into it, draws it in the next frame.
TEST(RenderOrderTest, CullingFollowsMovesParentsPicturesAndFlips) {
  // 6 units wide with its pivot on its left edge: a flip throws it leftwards.
  auto wide = Sprite::Create(Texture::Create(600, 100, kRed), {0, 0, 600, 100}, {0, 0.5f});
  auto small = RenderFixture::Solid(kRed, 1, 1);
  using Change = std::function<void(SpriteRenderer&, GameObject&)>;
  // Starting places, worked out: the small square at x = 9 covers 8.5 to 9.5, and the wide one at
  // 4.5 covers 4.5 to 10.5, both past 3.75. Afterwards a parent at -9 brings the small one to 0, a
  // 20 unit picture at 9 reaches back to -1, and the flipped wide one covers -1.5 to 4.5.
  struct Case {
    const char* name;
    std::shared_ptr<Sprite> sprite;
    float x;  // out of the view, which reaches 3.75 units either side
    Change change;
  };
  const Case cases[] = {
      {"moved in", small, 9, [](SpriteRenderer& s, GameObject&) { s.transform()->SetPosition({0, 0, 0}); }},
      {"its parent moved", small, 9,
       [](SpriteRenderer&, GameObject& parent) { parent.transform()->SetPosition({-9, 0, 0}); }},
      {"a picture wide enough", small, 9,
       [](SpriteRenderer& s, GameObject&) { s.SetSprite(RenderFixture::Solid(kRed, 20, 1)); }},
      {"flipped over its origin", wide, 4.5f, [](SpriteRenderer& s, GameObject&) { s.SetFlipX(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f(375, 667);
    f.MakeCamera();
    GameObject* parent = GameObject::Create("parent");
    SpriteRenderer* s = f.AddSprite("s", c.sprite, {c.x, 0, 0}, parent->transform());
    // Two frames, so the bounds have been worked out and kept before the change. A stale copy
    // would leave the sprite culled below.
    f.harness.Frames(2);
    ASSERT_EQ(f.module->drawnCount(), 0);
    c.change(*s, *parent);
    f.harness.Frame();
    EXPECT_EQ(f.module->drawnCount(), 1);
  }
}

TEST(SpriteDrawTest, TintedFlippedTurnedSpriteLandsWhereExpected) {
  RenderFixture f(750, 1334);
  f.MakeCamera(Color::black());
  // 2 x 1 units: the left half red, the right half green.
  auto tex = Texture::Create(200, 100, Color::green());
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) tex->SetPixel(x, y, Color::red());
  SpriteRenderer* r = f.AddSprite("s", Sprite::Create(tex), {1, 2, 0});
  r->SetFlipX(true);
  // Half alpha over a black background halves the colour, which is why the pixels below are 0.5
  // and not 1.
  r->SetColor({1, 1, 1, 0.5f});
  r->transform()->SetEulerAngles({0, 0, 90});
  // Scale applies along the sprite's own x, before the turn. The 2 unit side becomes 3 units and
  // stands upright, so the sprite covers x 0.5 to 1.5 and y 0.5 to 3.5 around (1, 2).
  r->transform()->SetLocalScale({1.5f, 1, 1});
  f.harness.Frame();
  // Flipped, the red half lies at local +x; turned a quarter, local +x points up; scaled by
  // 1.5, the sprite reaches 1.5 units above and below its centre.
  EXPECT_TRUE(ColorNear(f.At({1, 3.2f}), {0.5f, 0, 0, 1}));
  EXPECT_TRUE(ColorNear(f.At({1, 0.8f}), {0, 0.5f, 0, 1}));
  EXPECT_TRUE(ColorNear(f.At({1, 3.6f}), Color::black()));
  EXPECT_TRUE(ColorNear(f.At({1.6f, 2.5f}), Color::black()));  // half a unit wide either side
  EXPECT_TRUE(ColorNear(f.At({1.4f, 2.5f}), {0.5f, 0, 0, 1}));
  EXPECT_TRUE(r->isVisible());
}

TEST(SpriteDrawTest, AnExtremeZoomStillFillsTheScreen) {
  RenderFixture f(75, 133);
  // 133 px over a view 0.0002 units high is 665,000 px per unit, so the 2 unit square is over a
  // million pixels wide on the target.
  Camera* cam = f.MakeCamera(Color::black(), 1e-4f);
  SpriteRenderer* flat = f.AddSprite("flat", RenderFixture::Solid(kRed, 2, 2), {0, 0, 0});
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.module->ReadPixel(1, 1), kRed));
  // A turned sprite has corners off the axes, so it is tried as well, at a zoom a hundred times
  // closer. Still centred on the view, it covers every corner of the screen.
  flat->transform()->SetEulerAngles({0, 0, 10});
  cam->SetOrthographicSize(1e-6f);
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.module->ReadPixel(70, 130), kRed));
}

TEST(SpriteDrawTest, PivotAndPixelsPerUnitPlaceTheSprite) {
  RenderFixture f(750, 1334);
  f.MakeCamera(Color::black());
  // 100 x 100 px at 50 px per unit is 2 x 2 units; the pivot at the bottom left corner.
  auto sprite = Sprite::Create(Texture::Create(100, 100, Color::blue()), {}, {0, 0}, 50);
  f.AddSprite("s", sprite, {0, 0, 0});
  f.harness.Frame();
  // From the pivot at the origin the sprite covers 0 to 2 on both axes. (1.9, 1.9) is just inside,
  // and the next two points are just past the left and bottom edges.
  EXPECT_TRUE(ColorNear(f.At({1.9f, 1.9f}), kBlue));
  EXPECT_TRUE(ColorNear(f.At({-0.1f, 1}), Color::black()));
  EXPECT_TRUE(ColorNear(f.At({1, -0.1f}), Color::black()));
}

TEST(CameraDrawTest, CamerasDrawByDepthInTheirViewportsAndMasks) {
  RenderFixture f(375, 667);
  Camera* back = f.MakeCamera(Color::white());
  GameObject* second = GameObject::Create("inset");
  // 100 units away from the back camera, so neither view reaches what the other one looks at.
  second->transform()->SetPosition({100, 0, -10});
  Camera* inset = second->AddComponent<Camera>();
  inset->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
  inset->SetBackgroundColor(Color::green());
  inset->SetDepth(1);
  // A bit for each layer: only layer 5 is let through, which blue is put on below.
  inset->SetCullingMask(1u << 5);
  // Seen by the back camera only (layer 0), and by the inset only (layer 5).
  f.AddSprite("red", RenderFixture::Solid(kRed, 2, 2), {0, 0, 0});
  SpriteRenderer* blue = f.AddSprite("blue", RenderFixture::Solid(kBlue, 20, 20), {100, 0, 0});
  blue->gameObject()->SetLayer(5);
  f.harness.Frame();
  // The inset takes the upper right quarter, from about (187.5, 333.5), so this pixel just short
  // of its corner still belongs to the back camera.
  EXPECT_TRUE(ColorNear(f.module->ReadPixel(187, 333), kRed));
  EXPECT_TRUE(ColorNear(f.module->ReadPixel(10, 10), Color::white()));
  EXPECT_TRUE(ColorNear(f.module->ReadPixel(370, 660), kBlue));  // the inset, drawn after
  // Clear flags Nothing: the inset keeps what was drawn before it where it draws nothing.
  inset->SetClearFlags(CameraClearFlags::Nothing);
  // With its one visible sprite off, the inset draws nothing, and the pixel can only show what the
  // back camera left there.
  blue->SetEnabled(false);
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.module->ReadPixel(370, 660), Color::white()));
  (void)back;
}

// Wider outputs keep the reference shape between bars; taller ones (phones of 9 : 19.5 and the
// like) are filled up to 9 : 21.6, past which bars come back above and below.
TEST(CameraDrawTest, WideOutputsAreLetterboxedAndTallOnesFilledUpToTheTallestShape) {
  struct Case {
    int w, h;
    Rect area;
  };
  // The reference shape is 750 x 1334. At 800 x 800 the width is 800 * 750 / 1334, about 450,
  // which leaves (800 - 450) / 2 = 175 on each side. 1080 x 2340 is 9 : 19.5, inside the limit,
  // and is filled. 750 x 2000 is past it: 750 * 21.6 / 9 = 1800 high, with 100 above and below.
  const Case cases[] = {
      {800, 800, {175, 0, 450, 800}},
      {1080, 2340, {0, 0, 1080, 2340}},
      {750, 2000, {0, 100, 750, 1800}},
      {375, 667, {0, 0, 375, 667}},
  };
  for (const Case& c : cases) {
    RenderFixture f(c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(f.module->gameArea(), c.area);
    // Screen reports the area between the bars, so game code that lays things out by it stays
    // clear of them.
    EXPECT_EQ(Screen::width(), static_cast<int>(c.area.width));
    EXPECT_EQ(Screen::height(), static_cast<int>(c.area.height));
    f.MakeCamera(Color::white());
    f.harness.Frame();
    // The frame read back is the whole output, bars included, unlike the size Screen gives.
    auto frame = f.module->ReadFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), c.w);
    EXPECT_EQ(frame->height(), c.h);
    EXPECT_TRUE(ColorNear(frame->GetPixel(c.w / 2, c.h / 2), Color::white()));
    if (c.area.x > 0) {
      EXPECT_TRUE(ColorNear(frame->GetPixel(2, c.h / 2), Color::black()));
    }
    if (c.area.y > 0) {
      EXPECT_TRUE(ColorNear(frame->GetPixel(c.w / 2, 2), Color::black()));
    }
  }
}

// A renderer of our own: what the particle, line and UI code will look like.
class CrossRenderer : public Renderer {
 public:
  // The coordinates are world units, used as they stand: nothing here reads the object's
  // transform. Each shape has a place of its own, so one pixel can vouch for each.
  void Draw(Graphics& g) override {
    g.DrawLine({-2, 0}, {2, 0}, 0.2f, Color::green());
    g.FillCircle({0, 3}, 0.5f, Color::blue());
    const Vertex tri[3] = {{{-3, -3}, Color::red(), {}}, {{-1, -3}, Color::red(), {}}, {{-2, -1}, Color::red(), {}}};
    g.DrawTriangles(tri, 3, nullptr, 0);
  }
};

// In the overlay space the rectangle is in screen pixels and not in world units, so it stays in
// the corner wherever the camera looks.
class OverlayBox : public Renderer {
 public:
  RenderSpace renderSpace() const override { return RenderSpace::ScreenOverlay; }
  void Draw(Graphics& g) override { g.FillRect({0, 0, 50, 50}, Color::yellow()); }
};

TEST(GraphicsTest, CustomRenderersOverlaysAndTheImmediateFullScreenTexture) {
  RenderFixture f(750, 1334);
  f.MakeCamera(Color::black());
  GameObject::Create("cross")->AddComponent<CrossRenderer>();
  GameObject::Create("box")->AddComponent<OverlayBox>();
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.At({1.5f, 0}), Color::green()));
  // The line is 0.2 wide, 0.1 either side of y = 0, so 0.2 is already off it.
  EXPECT_TRUE(ColorNear(f.At({1.5f, 0.2f}), Color::black()));
  EXPECT_TRUE(ColorNear(f.At({0, 3}), kBlue));
  EXPECT_TRUE(ColorNear(f.At({-2, -2.5f}), kRed));
  EXPECT_TRUE(ColorNear(f.module->ReadPixel(10, 10), Color::yellow()));

  // A fade: half-transparent white over everything, this frame only.
  auto white = Texture::Create(4, 4, Color::white());
  Graphics::DrawFullScreenTextureOverlay(white, {1, 1, 1, 0.5f});
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.At({0, -5}), {0.5f, 0.5f, 0.5f, 1}));
  // The fade lies over the overlay renderers too: the yellow box is mixed halfway to white.
  EXPECT_TRUE(ColorNear(f.module->ReadPixel(10, 10), Color::Lerp(Color::yellow(), Color::white(), 0.5f)));
  // Nothing asks for the fade again, so it must be gone by itself.
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.At({0, -5}), Color::black()));
}

// A fade at black over the whole game area hides everything drawn before it, which is then
// not drawn at all (the first frames of the game); anything less does not.
TEST(GraphicsTest, AnOpaqueOverlayOverTheWholeAreaHidesWhatIsUnder) {
  struct Case {
    const char* name;
    Rect rect;
    float alpha;
    bool textured;
    bool hides;
  };
  // The texture runs from -5 to 395 and 695, past every edge, which still counts as covering. The
  // strip starts at y = 1 and leaves one row of pixels open, which is enough to keep the scene
  // drawn.
  const Case cases[] = {
      {"an opaque fill over it all", {0, 0, 375, 667}, 1.0f, false, true},
      {"an opaque texture over it all", {-5, -5, 400, 700}, 1.0f, true, true},
      {"see-through", {0, 0, 375, 667}, 0.99f, false, false},
      {"a strip short", {0, 1, 375, 666}, 1.0f, false, false},
  };
  auto white = Texture::Create(4, 4, Color::white());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f(375, 667);
    f.MakeCamera(Color::blue());
    f.AddSprite("red", RenderFixture::Solid(kRed, 2, 2), {0, 0, 0});
    // A frame without the overlay first, to show that the sprite is drawn when nothing hides it; a
    // count of 0 later then means it was skipped.
    f.harness.Frame();
    ASSERT_EQ(f.module->drawnCount(), 1);
    if (c.textured) {
      // The texture is white, but the tint multiplies it to black, so both kinds of overlay give
      // the same pixel.
      Graphics::DrawTextureOverlay(c.rect, white, {0, 0, 0, c.alpha});
    } else {
      Graphics::FillRectOverlay(c.rect, {0, 0, 0, c.alpha});
    }
    f.harness.Frame();
    EXPECT_EQ(f.module->drawnCount(), c.hides ? 0 : 1);
    if (c.hides) {
      EXPECT_TRUE(ColorNear(f.At({0, 0}), Color::black()));
    }
  }
}

TEST(GraphicsTest, ShapesAndCulling) {
  RenderFixture f(750, 1334);
  f.MakeCamera(Color::black());
  GameObject* box = GameObject::Create("box");
  auto* rect = box->AddComponent<ShapeRenderer>();
  rect->SetSize({2, 1});
  rect->SetColor(Color::green());
  GameObject* ring = GameObject::Create("ring");
  ring->transform()->SetPosition({0, 4, 0});
  auto* circle = ring->AddComponent<ShapeRenderer>();
  circle->SetShape(ShapeKind::Circle);
  circle->SetSize({2, 2});
  // A line width turns the filled disc into a ring. Its radius is 1 around y = 4, so the rim is
  // found just below y = 5.
  circle->SetLineWidth(0.1f);
  GameObject* far = GameObject::Create("far");
  far->transform()->SetPosition({50, 0, 0});
  // At x = 50 it is out of view and gives the one culled renderer counted below.
  far->AddComponent<ShapeRenderer>();
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.At({0.9f, 0.4f}), Color::green()));
  EXPECT_TRUE(ColorNear(f.At({1.1f, 0}), Color::black()));
  EXPECT_TRUE(ColorNear(f.At({0, 4.97f}), Color::white()));  // on the rim
  EXPECT_TRUE(ColorNear(f.At({0, 4}), Color::black()));      // hollow
  EXPECT_EQ(f.module->culledCount(), 1);
  EXPECT_EQ(f.module->drawnCount(), 2);
}

class ClippedFill : public Renderer {
 public:
  // The fill covers -3 to 3, far more than either clip, so the clipping alone decides what shows.
  // Each push has its own pop, which keeps the clips from reaching later renderers.
  void Draw(Graphics& g) override {
    g.PushClipRect({-1, -1, 2, 2});
    g.PushClipRect({0, 0, 5, 5});  // nested: only the overlap, 0..1 on both axes
    g.FillRect({-3, -3, 6, 6}, Color::green());
    g.PopClipRect();
    g.PopClipRect();
  }
};

TEST(GraphicsTest, ClipRectanglesNest) {
  RenderFixture f(750, 1334);
  f.MakeCamera(Color::black());
  GameObject::Create("clip")->AddComponent<ClippedFill>();
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.At({0.5f, 0.5f}), Color::green()));
  // This point is inside the outer clip and outside the inner one; the next is the other way
  // round. Both stay black only if the two clips are intersected and neither replaces the other.
  EXPECT_TRUE(ColorNear(f.At({-0.5f, 0.5f}), Color::black()));
  EXPECT_TRUE(ColorNear(f.At({0.5f, 1.5f}), Color::black()));
}

TEST(GraphicsTest, ChangedTexturesAreUploadedAgainAndDeadOnesDropped) {
  RenderFixture f(75, 133);  // small: this test runs many frames
  f.MakeCamera(Color::black());
  auto tex = Texture::Create(100, 100, Color::red());
  SpriteRenderer* r = f.AddSprite("s", Sprite::Create(tex), {0, 0, 0});
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.At({0, 0}), Color::red()));
  // SetPixel changes the texture's own pixels. The uploaded copy keeps the old ones until Apply,
  // so many edits can go up together.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) tex->SetPixel(x, y, Color::blue());
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.At({0, 0}), Color::red()));  // not applied yet
  tex->Apply();
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.At({0, 0}), Color::blue()));
  // Still one upload: the new pixels took the place of the old copy and did not add a second.
  EXPECT_EQ(f.module->graphics()->rasterUploadCount(), 1);
  // Once nothing holds the texture, the next sweep lets its upload go.
  r->SetSprite(nullptr);
  // The renderer's sprite and this pointer both held the texture, so both have to let go before it
  // can die.
  tex.reset();
  // The sweep does not come with each frame; 130 frames are enough to reach one.
  f.harness.Frames(130);
  EXPECT_EQ(f.module->graphics()->rasterUploadCount(), 0);
}

}  // namespace
}  // namespace wobu
