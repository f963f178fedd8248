#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/KemriStorageManager.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Paths.h"
#include "framework/sound/SoundManager.h"
#include "support/ScopedDataDir.h"

namespace wobu::testing {

// Runs a function in the Update phase of a chosen frame, where game code asks for sounds:
// after the audio has moved on, before the manager's end-of-frame sweep.
class UpdateProbe : public Behaviour {
 public:
  std::function<void()> once;   // the next frame only
  std::function<void()> every;  // each frame
  void Update() override {
    if (once) {
      std::function<void()> work = std::move(once);
      once = nullptr;
      work();
    }
    if (every) every();
  }
};

// A headless engine on the null audio device with a sound manager on the persistent object,
// a data folder of its own (the settings file) and an asset folder of its own in front of the
// build's assets (so the synthesised sounds are there too).
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KemriStorageManager::Reset();
    savedRoots_ = Paths::AssetRoots();
    std::vector<std::string> roots = {assets_.path().string()};
    roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
    Paths::SetAssetRoots(roots);
    StartEngine();
  }

  void TearDown() override {
    StopEngine();
    Paths::SetAssetRoots(savedRoots_);
    KemriStorageManager::Reset();
  }

  void StartEngine() {
    harness_ = std::make_unique<Harness>();
    harness_->engine().AddModule(std::make_unique<AudioModule>(AudioModuleOptions{AudioDeviceKind::Null, ""}));
    holder_ = GameObject::Create("DontDestroyObject");
    DontDestroyOnLoad(holder_);
    manager_ = holder_->AddComponent<SoundManager>();
  }

  // Ends the engine as the process would, and forgets the storage cache, so the next engine
  // reads the settings file from disk.
  void StopEngine() {
    manager_ = nullptr;
    holder_ = nullptr;
    harness_.reset();
    KemriStorageManager::Reset();
  }

  // Writes "Sounds/<folder>/<name>.wav" of that length into the test's asset folder.
  void Sound(const std::string& folder, const std::string& name, double seconds) {
    WriteBytes(assets_.path() / "Sounds" / folder / (name + ".wav"), MakeWav(seconds));
  }

  SoundManager& sm() { return *manager_; }
  Harness& h() { return *harness_; }

  UpdateProbe& probe() {
    if (!probe_) probe_ = GameObject::Create("Probe")->AddComponent<UpdateProbe>();
    return *probe_;
  }

  test::ScopedDataDir data_;
  TempFolder assets_;
  std::vector<std::string> savedRoots_;
  std::unique_ptr<Harness> harness_;
  GameObject* holder_ = nullptr;
  SoundManager* manager_ = nullptr;
  Ref<UpdateProbe> probe_;
};

}  // namespace wobu::testing
