#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineModule.h"

namespace wobu {

class Animator;
class AnimationClip;
class AnimatorController;

// Advances every active animator after Update and the frame's sequences, and caches the clip
// and controller assets by path. It joins the running engine the first time anything asks.
class AnimationModule : public EngineModule {
 public:
  // The current engine's module, added on first use.
  static AnimationModule& Instance();
  // The current engine's module if there is one.
  static AnimationModule* Find();

  void AfterUpdate() override;

  void Register(Animator* animator);
  void Unregister(Animator* animator);
  size_t animatorCount() const;

  // Cached by path, failures included: a missing or broken file is logged once and then
  // answers empty without another look at the disk.
  std::shared_ptr<AnimatorController> LoadController(const std::string& assetPath);
  std::shared_ptr<AnimationClip> LoadClip(const std::string& assetPath);
  void ClearCache();

 private:
  std::vector<Animator*> animators_;
  bool iterating_ = false;
  bool holes_ = false;
  std::map<std::string, std::shared_ptr<AnimatorController>> controllers_;
  std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
};

}  // namespace wobu
