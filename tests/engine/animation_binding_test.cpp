// Clips driving the renderer's sprites: tint, alpha and sprite swaps by asset path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace wobu {
namespace {

namespace fs = std::filesystem;

// Both sprite files get this same picture, so the swap has to be told by sprite identity and not
// by content.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)";

TEST(AnimationBindingTest, ClipsTintAndSwapSpriteRenderers) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  const fs::path dir = fs::temp_directory_path() / ("wobu-anim-binding-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Sprites");
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before
  // anything loads the file.
  std::ofstream(dir / "Sprites" / "Open.svg") << kSquare;
  std::ofstream(dir / "Sprites" / "Shut.svg") << kSquare;
  // Asset roots are set for the whole process, so the old ones are kept to be put back after the
  // block.
  const auto oldRoots = Paths::AssetRoots();
  Paths::SetAssetRoots({dir.string()});
  {
    // The inner block ends the harness and its objects before the asset roots change back and the
    // files are removed.
    Harness h;
    LogCapture logs;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Blink";
    clip->loop = true;
    clip->SetLength(1.0f);
    clip->SetCurve("Face", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetCurve("Face", AnimatedProperty::ColorG, AnimationCurve::Constant(0, 1, 0.25f));
    // The keys leave out the .svg ending that the files have, so the lookup must supply it.
    clip->SetSpriteCurve("Face", {{0.0f, "Sprites/Open"}, {0.5f, "Sprites/Shut"}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base Layer").AddState("Blink", clip);

    GameObject* girl = GameObject::Create("Girl");
    GameObject* face = GameObject::Create("Face", girl->transform());
    auto* renderer = face->AddComponent<SpriteRenderer>();
    renderer->SetColor(Color(1, 1, 1, 1));
    auto* animator = girl->AddComponent<Animator>();
    animator->SetController(controller);

    animator->Advance(0);
    ASSERT_TRUE(renderer->sprite());
    // Kept for comparing addresses only; it is not dereferenced.
    const Sprite* open = renderer->sprite().get();
    // Alpha falls from 1 to 0 over the second, so 0.25 s gives 0.75, and the first sprite key
    // still holds.
    animator->Advance(0.25f);
    EXPECT_NEAR(renderer->color().a, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(renderer->color().g, 0.25f);
    EXPECT_FLOAT_EQ(renderer->color().r, 1.0f) << "channels the clip leaves alone";
    EXPECT_EQ(renderer->sprite().get(), open);
    // The clip is now at 0.75 s, past the second key at 0.5.
    animator->Advance(0.5f);
    ASSERT_TRUE(renderer->sprite());
    EXPECT_NE(renderer->sprite().get(), open) << "swapped at 0.5";
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front().text;
  }
  Paths::SetAssetRoots(oldRoots);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace wobu

namespace wobu {
namespace {

// Dialogs fade their dim and texts with colour curves on UI graphics.
TEST(AnimationBindingTest, ClipsFadeUiGraphicsToo) {
  Harness h;
  LogCapture logs;
  auto clip = std::make_shared<AnimationClip>();
  clip->SetLength(1.0f);
  clip->SetCurve("Dim", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 0, 1, 0.5f));
  clip->SetCurve("Dim", AnimatedProperty::ColorR, AnimationCurve::Constant(0, 1, 0.25f));
  auto controller = std::make_shared<AnimatorController>();
  controller->AddLayer("Base Layer").AddState("Open", clip);
  // CreateWith hands over a RectTransform, so these objects get UI transforms in place of the
  // plain one.
  GameObject* root = GameObject::CreateWith(std::make_unique<RectTransform>(), "Dialog", nullptr);
  auto* image = GameObject::CreateWith(std::make_unique<RectTransform>(), "Dim", root->transform())->AddComponent<Image>();
  // Starts opaque with no red, unlike both expected values, so the checks pass only if the clip
  // wrote the colour.
  image->SetColor({0, 0, 0, 1});
  root->AddComponent<Animator>()->SetController(controller);
  h.RunSeconds(0.5);
  // Halfway, the curve from 0 to 0.5 gives 0.25. The first frame only enters the state, so the
  // clip lags a little, and the tolerance of 0.03 equals 0.06 s of this curve.
  EXPECT_NEAR(image->color().a, 0.25f, 0.03f);
  EXPECT_FLOAT_EQ(image->color().r, 0.25f);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "nothing to take it"), 0);
}

}  // namespace
}  // namespace wobu
