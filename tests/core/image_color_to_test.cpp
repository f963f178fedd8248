// The image colour tween: linear from the current (or a given) colour, at once without a duration.
#include <gtest/gtest.h>

#include <memory>

#include "core/ImageColorTo.h"
#include "engine/harness/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace wobu {
namespace {

struct Rig {
  Harness h{HarnessOptions{0.1}};
  Image* image = nullptr;
  ImageColorTo* tween = nullptr;
  Rig() {
    GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), "Gauge", nullptr);
    image = go->AddComponent<Image>();
    tween = go->AddComponent<ImageColorTo>();
    h.Frame();
  }
};

TEST(ImageColorToTest, FadesLinearlyFromTheCurrentColour) {
  Rig r;
  r.image->SetColor({0, 0, 0, 1});
  int ended = 0;
  r.tween->ChangeColor({1, 0.5f, 0, 0}, 1.0f, [&] { ++ended; });
  EXPECT_EQ(r.image->color(), Color(0, 0, 0, 1));  // the first step comes with the next frame
  r.h.Frames(4);
  EXPECT_NEAR(r.image->color().r, 0.4f, 1e-4f);
  EXPECT_NEAR(r.image->color().g, 0.2f, 1e-4f);
  EXPECT_NEAR(r.image->color().a, 0.6f, 1e-4f);
  r.h.Frames(8);
  EXPECT_EQ(r.image->color(), Color(1, 0.5f, 0, 0));
  EXPECT_EQ(ended, 1);
}

TEST(ImageColorToTest, GivenStartIsSetAtOnceAndNoDurationSetsTheColour) {
  Rig r;
  r.tween->ChangeColor({1, 0, 0, 1}, {0, 0, 1, 1}, 0.5f);
  EXPECT_EQ(r.image->color(), Color(1, 0, 0, 1));
  r.h.Frame();
  EXPECT_NEAR(r.image->color().r, 0.8f, 1e-4f);
  r.tween->ChangeColor({0, 1, 0, 1});  // stops the fade
  r.h.Frames(10);
  EXPECT_EQ(r.image->color(), Color(0, 1, 0, 1));
  EXPECT_FALSE(r.tween->IsRunning());
}

}  // namespace
}  // namespace wobu
