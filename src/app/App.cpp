/*
 * Takes the parsed options from asset check to exit status. Run() settles process-wide state first
 * (asset roots, data folder, start-up checks, language), then builds the engine on a simulated or
 * a real clock, adds rendering before audio, registers the scenes and applies the service options
 * before the first scene loads. RunFrames() queues the scripted keys and taps ahead of each engine
 * step, so that step can see them. The summary and the screenshot come after the loop, while the
 * engine still holds the last frame.
 */
#include "app/App.h"

#include <filesystem>
#include <iostream>

#include "app/PlatformOptions.h"
#include "app/ReferenceFrame.h"
#include "app/SceneRegistry.h"
#include "app/StartupChecks.h"
#include "engine/audio/AudioModule.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/DateTime.h"
#include "framework/screen/ResolutionAdjustment.h"
#include "framework/startup/InitializeGameSettings.h"
#include "run/autoplay/AutoPlayer.h"
#include "run/autoplay/AutoPlayerSkill.h"
#include "services/ads/AdMode.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/ads/MarReceive.h"
#include "services/remote/RemoteSettings.h"

namespace wobu {

App::App(AppOptions options) : options_(std::move(options)) {}

// The header only forward-declares Engine, so the destructor has to live here, where the type is
// complete. The reset also ends the engine before lock_ is released.
App::~App() { engine_.reset(); }

int App::Run() {
  // A game without its files cannot start: say which folder is wrong, before any window opens.
  const AssetPaths::Located assets = AssetPaths::Locate(options_.assetsDir);
  if (!assets.ok()) {
    std::cerr << "wobu: " << assets.error << std::endl;
    return 1;
  }
  Paths::SetAssetRoots({assets.folder});
  if (!options_.dataDir.empty()) Paths::SetDataDir(options_.dataDir);
  // A value here means leave now with that status. lock_ is a member, so what it holds outlasts
  // this call.
  if (auto status = StartupChecks::Run(options_, lock_)) return *status;
  if (options_.language) DeviceLanguage::SetOverride(options_.language);
  SystemClock wall;
  // Without --seed the wall clock's ticks serve as the seed. The autoplayer below gets the same
  // value, so one seed covers both.
  const uint64_t seed = options_.seed.value_or(static_cast<uint64_t>(wall.UtcTicks()));
  if (options_.headless) {
    // Simulated time: the real-time clock and the date move by --dt each frame.
    engine_ = std::make_unique<Engine>(std::make_unique<SimulatedClock>(options_.utcStart.value_or(wall.UtcTicks())), seed);
  } else {
    engine_ = std::make_unique<Engine>(std::make_unique<SystemClock>(), seed);
  }
  RenderOptions render;
  // noRender is tested first because ParseCommandLine also sets headless for it; the other order
  // would draw offscreen.
  render.mode = options_.noRender ? RenderMode::None : options_.headless ? RenderMode::Offscreen : RenderMode::Window;
  render.width = options_.width;
  render.height = options_.height;
  // A window left alone shows its last frame; headless runs draw every frame.
  render.skipUnchangedFrames = render.mode == RenderMode::Window;
  if (!engine_->AddModule(std::make_unique<RenderModule>(render))->ok()) {
    Log::Error("Nothing can be drawn here; --headless draws offscreen.");
    return 1;
  }
  if (options_.safeArea) Screen::SetSafeAreaInsets(*options_.safeArea);
  AudioModuleOptions audio;
  audio.device = options_.headless ? AudioDeviceKind::Null : AudioDeviceKind::Auto;
  // The first frame does not wait for the sound driver's probing.
  audio.openInBackground = true;
  // Unlike the render module's, this result is not examined, so sound does not decide whether the
  // run goes on.
  engine_->AddModule(std::make_unique<AudioModule>(audio));
  RegisterGameScenes(*engine_);
  const std::string first = options_.startScene.empty() ? kStartupScene : options_.startScene;
  // This can only be asked after RegisterGameScenes. The status is 2, the same as for a bad
  // option.
  if (!engine_->scenes().IsRegistered(first)) {
    Log::Error("There is no scene named " + first + ".");
    return 2;
  }
  ApplyServiceOptions();
  ResolutionAdjustment::measuresFrameTimes = !options_.headless;
  InitializeGameSettings::Initialize();
  if (options_.autoplay) {
    AutoPlayer* player = AutoPlayer::Create(seed, options_.runs);
    player->acceptOffers = options_.autoplayAccept;
    // When Find returns null, the player keeps the skill Create gave it.
    if (const AutoPlayerSkill* skill = AutoPlayerSkill::Find(options_.autoplaySkill)) skill->ApplyTo(*player);
  }
  engine_->scenes().LoadScene(first);
  RunFrames();
  // Printed before the capture, so the line appears even when the screenshot fails and the status
  // is 1.
  if (options_.summary) std::cout << AutoPlayer::SummaryJson() << std::endl;
  if (!options_.screenshot.empty()) {
    // Relative to where the player started us, not to the data folder.
    std::error_code ec;
    const std::string file = std::filesystem::absolute(options_.screenshot, ec).string();
    if (ec || !ScreenCapture::CaptureScreenshot(file)) return 1;
  }
  return 0;
}

void App::ApplyServiceOptions() {
  ApplyPlatformOptions(options_);
  // The command line admits only known words; the fallbacks serve options filled in by other code.
  HuvrenAdManager::Instance().SetMode(ParseAdMode(options_.ads).value_or(AdMode::Ready));
  HuvrenAdManager::Instance().pacing().SetMode(
      ParseInterstitialMode(options_.interstitials).value_or(InterstitialMode::Capped));
  MarReceive::GetInstance().SetChannelName(options_.channel);
  RemoteSettings& remote = RemoteSettings::Instance();
  for (const std::string& text : options_.remote) {
    std::string key, value;
    if (RemoteSettings::ParseOverride(text, key, value)) remote.SetOverride(key, value);
  }
}

// With 40 given, the key goes down in frame 40 and up in frame 41, so --frames must be at least 42
// for the release to be queued.
void App::PressBackKeys(int64_t frame) {
  for (int64_t at : options_.pressBackAt) {
    if (at == frame) engine_->input().Queue({InputEvent::Type::KeyDown, {}, KeyCode::Escape});
    if (at + 1 == frame) engine_->input().Queue({InputEvent::Type::KeyUp, {}, KeyCode::Escape});
  }
}

void App::TapAt(int64_t frame) {
  for (const AppOptions::Tap& tap : options_.tapAt) {
    if (tap.frame != frame && tap.frame + 1 != frame) continue;
    const Vector2 point = ReferenceFrame::ToScreen(tap.x, tap.y, Screen::width(), Screen::height());
    const auto type = tap.frame == frame ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
    engine_->input().Queue({type, point, KeyCode::None});
  }
}

void App::RunFrames() {
  Engine& engine = *engine_;
  int64_t frame = 0;
  if (options_.headless) {
    // The cast holds because Run() creates a SimulatedClock exactly when headless is set.
    auto* clock = static_cast<SimulatedClock*>(&engine.clock());
    while (!engine.quitRequested() && (options_.frames < 0 || frame < options_.frames)) {
      // Time moves before the step, so frame 0 already sees the start time plus dt, and the clock
      // agrees with the delta passed to Step.
      clock->Advance(options_.dt);
      PressBackKeys(frame);
      TapAt(frame);
      engine.Step(options_.dt);
      ++frame;
    }
    return;
  }
  const RenderModule* render = engine.GetModule<RenderModule>();
  double last = engine.clock().RealSeconds();
  while (!engine.quitRequested() && (options_.frames < 0 || frame < options_.frames)) {
    const double now = engine.clock().RealSeconds();
    PressBackKeys(frame);
    TapAt(frame);
    // The delta runs from frame start to frame start, so it includes the pacer's wait. The first
    // one is close to zero, as last was read just before the loop.
    engine.Step(now - last);
    last = now;
    ++frame;
    // The last argument is the time this frame has used so far, not the delta.
    FramePacer::WaitForNextFrame(engine, render, engine.clock().RealSeconds() - now);
  }
}

}  // namespace wobu
