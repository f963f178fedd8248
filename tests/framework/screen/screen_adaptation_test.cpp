// Screen adaptation: tall screens, the safe area, orientation and size changes, and the lowered
// resolution of a slow device.
#include <string>
#include <vector>

#include "data/KemriStorageManager.h"
#include "data/LocalCacheManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui_fixture.h"
#include "framework/screen/CanvasFitter.h"
#include "framework/screen/DeviceOrientationChecker.h"
#include "framework/screen/DialogSizeScaler.h"
#include "framework/screen/ResolutionAdjustment.h"
#include "framework/screen/SafeArea.h"
#include "framework/screen/ScreenExtensions.h"
#include "support/ScopedDataDir.h"

namespace wobu::test {
namespace {

// An offscreen game of `w` x `h` output pixels, fitted as the program fits its window.
struct ScreenRig {
  explicit ScreenRig(int w, int h) : f(w, h) {}
  UiFixture f;
  RenderModule* module() { return f.module; }
  void Resize(int w, int h) {
    f.module->ResizeOffscreen(w, h);
    f.harness.Frame();
  }
};

// UiFixture draws to the whole output; the program letterboxes (and fills tall screens).
struct FittedRig {
  explicit FittedRig(int w, int h) {
    RenderOptions o;
    o.width = w;
    o.height = h;
    module = harness.engine().AddModule(std::make_unique<RenderModule>(o));
  }
  Harness harness;
  RenderModule* module = nullptr;
  void Resize(int w, int h) {
    module->ResizeOffscreen(w, h);
    harness.Frame();
  }
};

TEST(ScreenExtensions, NarrowMeansTallerThanSixteenByNine) {
  struct Case {
    int w, h;
    bool narrow;
  };
  for (const Case& c : {Case{750, 1334, false}, Case{1080, 1920, false}, Case{1080, 2160, true},
                        Case{1080, 2340, true}, Case{2340, 1080, true}, Case{1536, 2048, false}}) {
    EXPECT_EQ(ScreenExtensions::IsNarrowScreen(c.w, c.h), c.narrow) << c.w << "x" << c.h;
  }
  EXPECT_EQ(ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(DeviceOrientation::LandscapeRight),
            SimpleDeviceOrientation::Landscape);
}

TEST(SafeArea, KeepsPanelsClearOfTheInsetsAndTheLetterboxIsSafe) {
  FittedRig rig(1080, 2340);
  Screen::SetSafeAreaInsets({88, 0, 68, 0});
  EXPECT_TRUE(RectNear(Screen::safeArea(), {0, 68, 1080, 2184}));
  EXPECT_TRUE(ScreenExtensions::HasSafeArea());
  EXPECT_EQ(ScreenExtensions::GetSafeAreaTop(), 45);  // 88 / 2184 of a 1136-unit layout
  EXPECT_EQ(ScreenExtensions::GetSafeAreaBottom(), 35);
  GameObject* canvasGo = GameObject::CreateWith(std::make_unique<RectTransform>(), "Canvas", nullptr);
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>();
  RectTransform* safe = SafeArea::Create(canvasGo->transform());
  rig.harness.Frame();
  EXPECT_NEAR(safe->anchorMin().y, 68.0f / 2340.0f, 1e-5f);
  EXPECT_NEAR(safe->anchorMax().y, (2340.0f - 88.0f) / 2340.0f, 1e-5f);
  EXPECT_NEAR(safe->anchorMax().x, 1.0f, 1e-5f);
  // A window taller than the game's tallest shape keeps bars, and the insets fall in them.
  rig.Resize(750, 2000);
  EXPECT_EQ(rig.module->gameArea(), (Rect{0, 100, 750, 1800}));
  EXPECT_TRUE(RectNear(Screen::safeArea(), {0, 0, 750, 1800}));
  EXPECT_FALSE(ScreenExtensions::HasSafeArea());
  EXPECT_NEAR(safe->anchorMin().y, 0, 1e-5f);
  EXPECT_NEAR(safe->anchorMax().y, 1, 1e-5f);
  // On a landscape window the game stands between side bars: a side inset narrower than the bar
  // takes nothing, a wider one cuts in.
  Screen::SetSafeAreaInsets({0, 0, 0, 300});
  rig.Resize(1334, 750);
  EXPECT_EQ(rig.module->gameArea(), (Rect{456, 0, 422, 750}));
  EXPECT_TRUE(RectNear(Screen::safeArea(), {0, 0, 422, 750}));
  Screen::SetSafeAreaInsets({0, 0, 0, 500});
  EXPECT_TRUE(RectNear(Screen::safeArea(), {44, 0, 378, 750}));
}

TEST(CanvasFitter, MatchesTheWidthOnTallScreensAndFollowsAResize) {
  FittedRig rig(1080, 2340);
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), "Canvas", nullptr);
  auto* canvas = go->AddComponent<Canvas>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = 0.5f;
  go->AddComponent<CanvasFitter>();
  rig.harness.Frame();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.0f);
  EXPECT_NEAR(canvas->rectTransform()->rect().width, 750, 0.5f);  // nothing cut at the sides
  EXPECT_NEAR(canvas->rectTransform()->rect().height, 1625, 0.5f);
  rig.Resize(750, 1334);
  rig.harness.Frame();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
}

TEST(DeviceOrientationChecker, ClassifiesAndKeepsTheLastOrientationWhileFlat) {
  Harness h;
  auto* checker = GameObject::Create("Checker")->AddComponent<DeviceOrientationChecker>();
  using O = DeviceOrientation;
  EXPECT_EQ(checker->Classify(O::PortraitUpsideDown, 750, 1334), O::PortraitUpsideDown);
  EXPECT_EQ(checker->Classify(O::PortraitUpsideDown, 1334, 750), O::LandscapeLeft);
  EXPECT_EQ(checker->Classify(O::LandscapeRight, 750, 1334), O::Portrait);
  EXPECT_EQ(checker->Classify(O::LandscapeRight, 1334, 750), O::LandscapeRight);
  EXPECT_EQ(checker->Classify(O::LandscapeLeft, 750, 1334), O::Portrait);
  // Flat: the last known orientation while the size stays; by the shape once it changes.
  checker->deviceOrientation = O::LandscapeRight;
  checker->screenWidth = 1334;
  checker->screenHeight = 750;
  EXPECT_EQ(checker->Classify(O::FaceUp, 1334, 750), O::LandscapeRight);
  EXPECT_EQ(checker->Classify(O::FaceDown, 750, 1334), O::Portrait);
  checker->deviceOrientation = O::Unknown;
  EXPECT_EQ(checker->Classify(O::Unknown, 1334, 750), O::LandscapeLeft);
}

TEST(DeviceOrientationChecker, FitsCanvasesAndCamerasToTallScreensAndAnnouncesChanges) {
  FittedRig rig(1080, 2340);
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), "Canvas", nullptr);
  go->AddComponent<Canvas>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = 1.0f;
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  auto* checker = GameObject::Create("Checker")->AddComponent<DeviceOrientationChecker>();
  checker->canvasScalerArray = {scaler};
  checker->autoMatchArray = {-1.0f};
  checker->cameraArray = {camera};
  std::vector<std::string> heard;
  checker->onChangeDeviceOrientation.AddListener([&](DeviceOrientation o) { heard.push_back("change " + std::to_string(static_cast<int>(o))); });
  checker->onChangeToDeviceOrientationPortrait.AddListener([&](DeviceOrientation) { heard.push_back("portrait"); });
  checker->onChangeToDeviceOrientationLandscape.AddListener([&](DeviceOrientation) { heard.push_back("landscape"); });
  rig.harness.Frame();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 23.0f / 28.0f);
  EXPECT_TRUE(RectNear(camera->rect(), {0, 34.0f / 812, 1, 734.0f / 812}, 1e-6f));
  EXPECT_EQ(heard, (std::vector<std::string>{"change 1", "portrait"}));
  rig.harness.Frames(3);
  EXPECT_EQ(heard.size(), 2u);  // nothing changed, nothing raised
  // The window made 9 : 16: a size change, so the layouts are as authored again.
  rig.Resize(750, 1334);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.0f);
  EXPECT_TRUE(RectNear(camera->rect(), {0, 0, 1, 1}, 1e-6f));
  EXPECT_EQ(heard.size(), 4u);
}

TEST(DeviceOrientationChecker, ALandscapeScreenGetsItsSideMargins) {
  ScreenRig rig(1624, 750);  // a tall phone on its side, drawn to the whole output
  Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  auto* checker = GameObject::Create("Checker")->AddComponent<DeviceOrientationChecker>();
  checker->cameraArray = {camera};
  int landscapes = 0;
  checker->onChangeToDeviceOrientationLandscape.AddListener([&](DeviceOrientation) { ++landscapes; });
  rig.f.harness.Frame();
  EXPECT_EQ(landscapes, 1);
  EXPECT_TRUE(RectNear(camera->rect(), {64.0f / 812, 0, 684.0f / 812, 1}, 1e-6f));
}

TEST(DialogSizeScaler, ScalesTheFrameByItsAnimatedFactors) {
  UiFixture f;
  RectTransform* frame = UiFixture::MakeRect("Frame", f.MakeCanvas(), {}, {600, 400});
  auto* scaler = frame->gameObject()->AddComponent<DialogSizeScaler>();
  EXPECT_TRUE(scaler->SetAnimatedFloat("width", 0.5f));
  EXPECT_TRUE(scaler->SetAnimatedFloat("height", 1.25f));
  f.harness.Frame();
  EXPECT_TRUE(frame->sizeDelta() == (Vector2{300, 500}));
  scaler->width = 1.0f;
  scaler->height = 1.0f;
  f.harness.Frame();
  EXPECT_TRUE(frame->sizeDelta() == (Vector2{600, 400}));
}

// A fresh process's measuring adjustment on a reference-sized target.
ResolutionAdjustment* StartMeasuring(Harness& h) {
  ResolutionAdjustment::isLoadedRate = false;
  LocalCacheManager::Clear();
  KemriStorageManager::Reset();
  RenderOptions r;
  r.width = 750;
  r.height = 1334;
  h.engine().AddModule(std::make_unique<RenderModule>(r));
  auto* adjustment = GameObject::Create("Adjust")->AddComponent<ResolutionAdjustment>();
  adjustment->offsetTime = 0.5f;
  adjustment->measurementFrameCount = 30;
  return adjustment;
}

// One process of the game at a frame time of `delta`: a measuring adjustment from start to exit.
struct SlowDeviceRun {
  SlowDeviceRun(double delta, double seconds) {
    HarnessOptions o;
    o.delta = delta;
    Harness h(o);
    auto* adjustment = StartMeasuring(h);
    h.Frames(2);  // started, and the next frame drawn at what it asked for
    startWidth = Screen::width();
    startHeight = Screen::height();
    h.RunSeconds(seconds);
    slow = adjustment->downResolution;
    DestroyImmediate(adjustment->gameObject());
    h.Frame();
    endWidth = Screen::width();
    endHeight = Screen::height();
  }
  int startWidth = 0, startHeight = 0, endWidth = 0, endHeight = 0;
  bool slow = false;
};

float StoredRate() {
  KemriStorageManager::Reset();
  return KemriStorageManager::LoadOrDefault<float>(KemriStorageFilename::Settings_Data, "SavedRate", -1.0f);
}

TEST(ResolutionAdjustment, ASlowDeviceStepsDownAndTheStoredRateIsReusedButNeverBelowHalf) {
  ScopedDataDir dir;
  const SlowDeviceRun fast(1.0 / 60, 3);
  EXPECT_FALSE(fast.slow);
  EXPECT_EQ(fast.endWidth, 750);
  EXPECT_FLOAT_EQ(StoredRate(), -1.0f);  // nothing stored for a fast device

  const SlowDeviceRun first(1.0 / 40, 3);  // 40 frames a second
  EXPECT_TRUE(first.slow);
  EXPECT_EQ(first.endWidth, 600);
  EXPECT_EQ(first.endHeight, 1067);
  EXPECT_FLOAT_EQ(StoredRate(), 0.8f);

  const SlowDeviceRun second(1.0 / 40, 3);
  EXPECT_EQ(second.startWidth, 600);  // the stored rate, applied at start
  EXPECT_EQ(second.startHeight, 1067);
  EXPECT_EQ(second.endWidth, 480);
  EXPECT_EQ(second.endHeight, 853);
  EXPECT_NEAR(StoredRate(), 0.64f, 1e-6f);

  for (int i = 0; i < 3; ++i) {
    const SlowDeviceRun again(1.0 / 40, 3);
    EXPECT_GE(again.endWidth, 375);
    EXPECT_GE(again.endHeight, 667);
  }
  const SlowDeviceRun last(1.0 / 40, 3);
  EXPECT_EQ(last.startWidth, 375);  // half the first-seen size, however low the rate
  EXPECT_EQ(last.startHeight, 667);
  ResolutionAdjustment::isLoadedRate = false;
}

// A window without focus or out of sight runs at a low frame rate on purpose: frames then say
// nothing of the device, and a fast one is not taken for slow.
TEST(ResolutionAdjustment, FramesOfAnAppInTheBackgroundAreNotMeasured) {
  ScopedDataDir dir;
  Harness h;
  auto* adjustment = StartMeasuring(h);
  h.RunSeconds(0.6);
  ASSERT_TRUE(adjustment->measuring());
  h.engine().SetApplicationPaused(true);
  h.SetDelta(0.1);  // ten frames a second while in the background
  h.Frames(60);
  EXPECT_TRUE(adjustment->measuring()) << "still waiting for frames worth measuring";
  h.engine().SetApplicationPaused(false);
  h.SetDelta(1.0 / 60);
  h.Frames(40);
  EXPECT_FALSE(adjustment->measuring());
  EXPECT_FALSE(adjustment->downResolution);
  ResolutionAdjustment::isLoadedRate = false;
}

TEST(ResolutionAdjustment, AStoredRateThatMakesNoSenseGivesFullResolution) {
  ScopedDataDir dir;
  for (float bad : {-1.0f, 0.0f, 5.0f}) {
    KemriStorageManager::Reset();
    KemriStorageManager::Save<float>(KemriStorageFilename::Settings_Data, "SavedRate", bad);
    LogCapture log;
    EXPECT_FLOAT_EQ(ResolutionAdjustment::SavedRate(), 1.0f) << bad;
    EXPECT_TRUE(log.Contains("makes no sense")) << bad;
  }
  EXPECT_FALSE(ResolutionAdjustment::IsSlow({}));
  EXPECT_FALSE(ResolutionAdjustment::IsSlow({0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(ResolutionAdjustment::IsSlow({0.01f, 0.03f, 0.03f}));  // the median, 33 ms
  EXPECT_FALSE(ResolutionAdjustment::IsSlow({0.01f, 0.01f, 0.2f}));  // one hitch is not a slow device
}

}  // namespace
}  // namespace wobu::test
