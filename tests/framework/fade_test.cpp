/*
 * Drives FadeManager frame by frame with the game clock stopped, to show that the cover over the
 * screen clears and returns in real time. The first test takes one manager through its automatic
 * fade in and a requested fade out; the second shows that one instance stays in charge.
 */
#include <gtest/gtest.h>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "framework/fade/FadeManager.h"

namespace wobu {
namespace {

TEST(FadeTest, FadesRunInRealTimeWhileTheGameIsStopped) {
  Harness h;
  Time::SetTimeScale(0.0f);
  auto* fade = GameObject::Create("Fade")->AddComponent<FadeManager>();
  EXPECT_TRUE(fade->IsFading());
  EXPECT_EQ(fade->fadeAlpha, 1.0f) << "the first instance starts covered";
  int fadeInEnds = 0;
  fade->onFadeInEnd.push_back([&] { ++fadeInEnds; });
  h.Frame();
  EXPECT_EQ(fade->fadeAlpha, 1.0f);
  h.Frame();
  // The first step of a half-second fade: 1 - (1/60) / 0.5 is about 0.967.
  EXPECT_NEAR(fade->fadeAlpha, 1.0f - (1.0f / 60.0f) / 0.5f, 1e-4) << "the automatic fade in starts two frames later";
  h.RunSeconds(0.25);
  // A further 0.25 seconds takes off about half, leaving roughly 0.47; the wide bounds allow for a
  // frame more or less.
  EXPECT_GT(fade->fadeAlpha, 0.3f);
  EXPECT_LT(fade->fadeAlpha, 0.7f);
  h.RunSeconds(0.4);
  EXPECT_EQ(fade->fadeAlpha, 0.0f);
  EXPECT_FALSE(fade->IsFading());
  EXPECT_EQ(fadeInEnds, 1);

  bool outDone = false;
  fade->FadeOut(0.5f, [&] { outDone = true; }, Color(1, 1, 1, 1));
  h.RunSeconds(0.6);
  EXPECT_TRUE(outDone);
  EXPECT_EQ(fade->fadeAlpha, 1.0f) << "after a fade out the screen stays covered";
  EXPECT_EQ(fade->fadeColor.r, 1.0f);
  EXPECT_EQ(fade->fadeColor.a, 1.0f);
  h.RunSeconds(1.0);
  EXPECT_EQ(fade->fadeAlpha, 1.0f);
  EXPECT_EQ(Time::time(), 0.0f) << "game time never moved";
}

TEST(FadeTest, ASecondManagerRemovesItself) {
  Harness h;
  auto* first = GameObject::Create("Fade")->AddComponent<FadeManager>();
  // Held by Ref because the object is expected to destroy itself within the next frame.
  Ref<FadeManager> second = GameObject::Create("Fade2")->AddComponent<FadeManager>();
  h.Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(FadeManager::Instance(), first);
}

}  // namespace
}  // namespace wobu
