// The colour followers of buttons and sprites, and the picture cross-fade.
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui_fixture.h"
#include "framework/widgets/color/CustomFadeMaterial.h"
#include "framework/widgets/color/ShaderResetter.h"
#include "framework/widgets/color/SpriteColorChanger.h"
#include "framework/widgets/color/SyncButtonColor.h"
#include "framework/widgets/color/SyncButtonPressedColor.h"

namespace wobu::test {
namespace {

// Checks components that make a label, a group of sprites or a picture follow a colour, sprite or
// shader change. The button tests build a ButtonRig, change the button's state through
// SetInteractable or the pointer, run frames and compare the label with this colour multiplied by
// the state's tint. The colour is not white, so a follower that replaced the label's colour
// instead of tinting it would fail. Fades move on only as the harness runs, so the frames run
// before a check decide what it sees.
constexpr Color kLabel = Color::FromBytes(255, 200, 100);

// A button with its face (the tinted target) and a label under it, at the screen's centre.
struct ButtonRig {
  // The fixture holds the harness that the widgets live in; the pointers below are plain
  // references that the rig never deletes.
  UiFixture f;
  Button* button = nullptr;
  Image* face = nullptr;
  Text* label = nullptr;

  ButtonRig() {
    Canvas* canvas = f.MakeCanvas();
    RectTransform* root = UiFixture::MakeRect("Button", canvas, {}, {300, 100});
    face = UiFixture::MakeImage("Face", root, {}, {300, 100});
    label = UiFixture::MakeRect("Label", face->rectTransform(), {}, {280, 80})->gameObject()->AddComponent<Text>();
    label->SetColor(kLabel);
    // The label lies over the face, so with this off a press at the centre lands on the face.
    label->raycastTarget = false;
    button = root->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    // On the label this gives about (0.5, 0.39, 0.20) at alpha 0.5, as alpha is multiplied too.
    button->colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
    button->colors.pressedColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
  }
};

TEST(SyncButtonColor, TheLabelGreysOutWithItsButtonAndBack) {
  ButtonRig rig;
  rig.button->gameObject()->AddComponent<SyncButtonColor>();
  rig.f.harness.Frame();
  rig.button->SetInteractable(false);
  rig.f.harness.Frames(2);
  // Two frames are too few to finish the fade, so a label already at the target means the change
  // was not gradual.
  EXPECT_FALSE(ColorNear(rig.label->color(), kLabel * rig.button->colors.disabledColor, 0.01f)) << "it fades";
  rig.f.harness.Frames(20);
  EXPECT_TRUE(ColorNear(rig.label->color(), kLabel * rig.button->colors.disabledColor, 0.001f));
  EXPECT_TRUE(ColorNear(rig.face->color(), Color::white(), 0.001f));  // the button tints its face itself
  rig.button->SetInteractable(true);
  rig.f.harness.Frames(20);
  EXPECT_TRUE(ColorNear(rig.label->color(), kLabel, 0.001f));
  // Shown again while switched off: grey at once.
  rig.button->gameObject()->SetActive(false);
  rig.button->SetInteractable(false);
  // No frame runs between this and the check, so the grey must be set while the object is being
  // enabled, without a fade.
  rig.button->gameObject()->SetActive(true);
  EXPECT_TRUE(ColorNear(rig.label->color(), kLabel * rig.button->colors.disabledColor, 0.001f));
}

TEST(SyncButtonPressedColor, TheLabelDarkensWhileHeldWithoutDarkeningFurther) {
  ButtonRig rig;
  rig.button->gameObject()->AddComponent<SyncButtonPressedColor>();
  rig.f.harness.Frame();
  // The middle of the screen, where the rig's button sits; the later point at y = 100 is far
  // outside its 100-high face.
  const Vector2 on{375, 667};
  const Color pressed = kLabel * rig.button->colors.pressedColor;
  rig.f.harness.PointerDown(on);
  rig.f.harness.Frames(20);
  EXPECT_TRUE(ColorNear(rig.label->color(), pressed, 0.001f));
  rig.f.harness.PointerMove({375, 100});  // off the button while held
  rig.f.harness.Frames(20);
  // The pointer is still down here: leaving the button is enough to bring the normal colour back.
  EXPECT_TRUE(ColorNear(rig.label->color(), kLabel, 0.001f));
  rig.f.harness.PointerMove(on);
  rig.f.harness.Frames(20);
  // The second press must tint from the label's original colour. Tinting the current one again
  // would give 0.8 × 0.8 = 0.64 of it.
  EXPECT_TRUE(ColorNear(rig.label->color(), pressed, 0.001f));
  rig.f.harness.PointerUp(on);
  rig.f.harness.Frames(20);
  EXPECT_TRUE(ColorNear(rig.label->color(), kLabel, 0.001f));
}

TEST(SpriteColorChanger, TintsEverySpriteAtOnceOrFaded) {
  Harness h;
  GameObject* stage = GameObject::Create("Stage");
  auto* changer = stage->AddComponent<SpriteColorChanger>();
  // Both sprites are made after the changer, so a list gathered when it was added would miss them.
  auto* a = GameObject::Create("A", stage->transform())->AddComponent<SpriteRenderer>();
  auto* b = GameObject::Create("B", stage->transform())->AddComponent<SpriteRenderer>();
  // Blue multiplied by white would stay blue, so the check below shows that ChangeColor replaces
  // the colour.
  b->SetColor(Color::FromBytes(0, 0, 255));
  changer->ChangeColor(Color::white());
  EXPECT_TRUE(ColorNear(b->color(), Color::white()));
  int done = 0;
  changer->ChangeColorFade(Color(0.2f, 0.2f, 0.2f, 1), 0.5f, [&] { ++done; });
  h.RunSeconds(0.25);
  // Half way, an even fade from 1 to 0.2 would be near 0.6; the wide bounds only ask that it is
  // under way.
  EXPECT_GT(a->color().r, 0.25f);
  EXPECT_LT(a->color().r, 0.95f);
  // 0.25 + 0.3 s passes the 0.5 s fade, so both sprites are at the target and the callback has run
  // once.
  h.RunSeconds(0.3);
  EXPECT_TRUE(ColorNear(a->color(), Color(0.2f, 0.2f, 0.2f, 1), 0.001f));
  EXPECT_TRUE(ColorNear(b->color(), Color(0.2f, 0.2f, 0.2f, 1), 0.001f));
  EXPECT_EQ(done, 1);
}

TEST(CustomFadeMaterial, CrossFadesThePictureAndEndsOnTheNewOne) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  Image* image = UiFixture::MakeImage("Backdrop", canvas, {}, {300, 300});
  auto red = RenderFixture::Solid(Color::FromBytes(255, 0, 0));
  auto blue = RenderFixture::Solid(Color::FromBytes(0, 0, 255));
  image->SetSprite(red);
  auto* fade = image->gameObject()->AddComponent<CustomFadeMaterial>();
  f.harness.Frame();
  const Vector2 middle{375, 667};
  EXPECT_TRUE(ColorNear(f.Pixel(middle), Color::FromBytes(255, 0, 0)));
  int done = 0;
  fade->Change(blue, 0.5f, [&] { ++done; });
  f.harness.RunSeconds(0.25);
  const Color mid = f.Pixel(middle);
  EXPECT_GT(mid.r, 0.2f);
  EXPECT_GT(mid.b, 0.2f);  // both pictures show
  f.harness.RunSeconds(0.35);
  EXPECT_TRUE(ColorNear(f.Pixel(middle), Color::FromBytes(0, 0, 255)));
  EXPECT_EQ(image->sprite(), blue);
  // At rest the new picture is the main texture and the blend is back at 0, ready for the next
  // change to start from.
  EXPECT_EQ(fade->material()->GetTexture(Material::kMainTex), blue);
  EXPECT_FLOAT_EQ(fade->material()->GetFloat(Material::kTexLerp), 0.0f);
  EXPECT_EQ(done, 1);
  // Switched off half way, the change completes at once.
  fade->Change(red, 1.0f, [&] { ++done; });
  f.harness.Frames(10);
  // Switching off must set the final sprite and run the callback right away, as no further frame
  // runs before the checks.
  image->gameObject()->SetActive(false);
  EXPECT_EQ(image->sprite(), red);
  EXPECT_EQ(done, 2);
  // While off, a change is immediate.
  fade->Change(blue, 1.0f, [&] { ++done; });
  EXPECT_EQ(image->sprite(), blue);
  EXPECT_EQ(done, 3);

  // A sprite renderer cross-fades the same way.
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->SetSprite(red);
  auto* spriteFade = sprite->gameObject()->AddComponent<CustomFadeMaterial>();
  // Adding the component is enough to put its own material on the renderer.
  EXPECT_EQ(sprite->sharedMaterial, spriteFade->material());
  // The callback may be left out.
  spriteFade->Change(blue, 0.2f);
  f.harness.RunSeconds(0.3);
  EXPECT_EQ(sprite->sprite(), blue);
}

TEST(ShaderResetter, GivesMaterialsTheirShaderByNameAndRemovesItself) {
  UiFixture f;
  // The image is given no material here, while the sprite gets one; both must end up with the
  // named shader.
  Image* image = UiFixture::MakeImage("Picture", f.MakeCanvas());
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->sharedMaterial = std::make_shared<Material>();
  GameObject* holder = GameObject::Create("Holder");
  // Kept inactive so that the targets are filled in before the resetter wakes.
  holder->SetActive(false);
  auto* resetter = holder->AddComponent<ShaderResetter>();
  resetter->resetTargets.push_back({Shader::kSpriteCrossFade, {sprite}, {image}});
  // A name with no shader is logged once and skipped; the sprite keeps the shader that the first
  // entry gave it.
  resetter->resetTargets.push_back({"Custom/Gone", {sprite}, {}});
  LogCapture log;
  holder->SetActive(true);
  f.harness.Frame();
  EXPECT_EQ(log.Count("Custom/Gone not exists shader."), 1);
  ASSERT_TRUE(image->material);
  EXPECT_EQ(image->material->shader(), Shader::Find(Shader::kSpriteCrossFade));
  EXPECT_EQ(sprite->sharedMaterial->shader(), Shader::Find(Shader::kSpriteCrossFade));
  // Only the component goes; the holder is still there to be asked.
  EXPECT_FALSE(holder->GetComponent<ShaderResetter>());
}

}  // namespace
}  // namespace wobu::test
