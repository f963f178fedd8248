// The touch effect: where the finger went down, over every dialog, never on the share button.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/touch/TouchEffect.h"
#include "framework/widgets/touch/TouchEffectManager.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Camera.h"
#include "engine/render_fixture.h"

namespace wobu::test {
namespace {

// Unlike a plain game rig, this one also renders, so a test can check the pixels on screen as well
// as the objects.
struct TouchRig {
  FrameworkGame game;
  RenderModule* module = nullptr;
  DialogFrame dialog;
  Button* ok = nullptr;
  Button* share = nullptr;

  TouchRig() {
    RenderOptions o;
    o.width = 750;
    o.height = 1334;
    // The engine takes ownership of the module; the pointer kept here is only for reading pixels
    // and is valid as long as the game is.
    module = game.h.engine().AddModule(std::make_unique<RenderModule>(o));
    GameObject::Create("Camera")->AddComponent<Camera>();
    // A dialog over the screen: a plain white panel with two buttons.
    dialog = DialogKit::BuildDialog("SomeDialog", DialogStyle::kDialogOrder, {620, 700});
    RectTransform* row = DialogKit::ButtonRow(dialog.panel);
    ok = DialogKit::MakeButton(row, "OK", DialogKit::ButtonStyle::Primary);
    share = DialogKit::MakeButton(row, "Share", DialogKit::ButtonStyle::Accent, {260, 104}, "shareButton");
    game.h.RunSeconds(0.5);  // the dialog has opened
  }
  TouchEffectManager* manager() { return TouchEffectManager::Instance(); }
  int effects() {
    int n = 0;
    // Only direct children that carry a TouchEffect count, so anything else under the manager
    // doesn't disturb the numbers.
    for (int i = 0; i < manager()->transform()->childCount(); ++i)
      if (manager()->transform()->GetChild(i)->gameObject()->GetComponent<TouchEffect>()) ++n;
    return n;
  }
  // The button is looked up by its name under its parent, so buttons in one row need different
  // names.
  Vector2 Center(Button* b) { return game.CenterOf(b->gameObject()->parent(), b->gameObject()->name()); }
};

TEST(TouchEffect, ShowsWhereTheTapWasOnTopOfEveryDialog) {
  TouchRig rig;
  ASSERT_TRUE(rig.manager());
  EXPECT_GT(rig.manager()->GetComponent<Canvas>()->sortingOrder(), DialogStyle::kPopViewOrder);
  const Vector2 tap{200, 900};  // on the dialog's white panel
  // This pixel is 16 to the right of the tap, where the ring will pass. It is read before the tap
  // so that the same spot can be compared afterwards.
  const Color panel = rig.module->ReadPixel(216, 900);
  // Blue tells white from gold: it is high on the panel and low in the ring. The panel has to
  // start bright for the drop of 0.2 below to mean anything.
  EXPECT_GT(panel.b, 0.85f);
  rig.game.h.Tap(tap);
  rig.game.h.Frame();
  ASSERT_EQ(rig.effects(), 1);
  GameObject* effect = rig.manager()->transform()->GetChild(0)->gameObject();
  const Vector3 at = effect->transform()->position();
  EXPECT_NEAR(at.x, tap.x, 0.5f);
  EXPECT_NEAR(at.y, tap.y, 0.5f);
  // The gold ring is drawn over the panel, a little way out from the tap.
  const Color ring = rig.module->ReadPixel(216, 900);
  EXPECT_LT(ring.b, panel.b - 0.2f);
  EXPECT_GT(ring.r, 0.9f);
  // It plays out and goes.
  rig.game.h.RunSeconds(0.6);
  EXPECT_EQ(rig.effects(), 0);
}

TEST(TouchEffect, ATapOnTheShareButtonShowsNoneAndOnAnyOtherButtonDoes) {
  TouchRig rig;
  rig.game.h.Tap(rig.Center(rig.share));
  rig.game.h.Frame();
  EXPECT_EQ(rig.effects(), 0);
  // The same steps on the other button do give an effect, which shows that the zero above comes
  // from the share button and not from too short a wait.
  rig.game.h.Tap(rig.Center(rig.ok));
  rig.game.h.Frame();
  EXPECT_EQ(rig.effects(), 1);
  // Several at once, all cleared on demand.
  rig.game.h.Tap({100, 100});
  rig.game.h.Frame();
  // The effect from the OK button is still playing, so the new one joins it rather than replacing
  // it.
  EXPECT_EQ(rig.effects(), 2);
  rig.manager()->AllDestroyEffects();
  rig.game.h.Frame();
  EXPECT_EQ(rig.effects(), 0);
}

TEST(TouchEffect, AManagerInTheWorldPlacesEffectsThroughTheDeepestCamera) {
  FrameworkGame game;
  GameObject* a = GameObject::Create("Back");
  a->AddComponent<Camera>()->SetDepth(-1);
  GameObject* b = GameObject::Create("Front");
  // The front camera is moved to x = 5 so that the effect's position reveals which camera placed
  // it.
  b->transform()->SetPosition({5, 0, -10});
  b->AddComponent<Camera>()->SetDepth(3);
  // The highest depth wins: 3 over -1, although the other camera was created first.
  EXPECT_EQ(TouchEffectManager::TapCamera(), b->GetComponent<Camera>());
  auto* world = GameObject::Create("WorldEffects")->AddComponent<TouchEffectManager>();
  // The template is an empty object without a TouchEffect, so the test counts the manager's
  // children directly.
  world->effectTemplate = Template("Spark", [](GameObject&) {});
  game.h.Tap({375, 667});
  game.h.Frame();
  ASSERT_EQ(world->transform()->childCount(), 1);
  const Vector3 at = world->transform()->GetChild(0)->position();
  EXPECT_NEAR(at.x, 5, 0.01f);
  EXPECT_NEAR(at.y, 0, 0.01f);
  // The camera stands at z = -10, but the effect is put on the z = 0 plane. The tap at mid-screen
  // keeps the camera's own x and y, 5 and 0.
  EXPECT_FLOAT_EQ(at.z, 0);
}

}  // namespace
}  // namespace wobu::test
