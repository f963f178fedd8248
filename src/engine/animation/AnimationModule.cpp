/*
 * Steps the registered animators once per frame and loads clips and controllers through caches
 * keyed by asset path. Animators add and remove themselves; a removal in the middle of a pass
 * leaves a null hole that is swept out when the pass ends. A load goes from path to text to JSON
 * document to AnimationJson, and parsing a controller calls back into LoadClip, so its clips land
 * in the same clip cache. Load problems are logged here, and a load that yields nothing stays
 * cached as null.
 */
#include "engine/animation/AnimationModule.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/files/SafeFile.h"
#include "engine/platform/Paths.h"
#include "engine/time/Time.h"

namespace wobu {

AnimationModule& AnimationModule::Instance() {
  Engine& engine = Engine::Current();
  if (auto* m = engine.GetModule<AnimationModule>()) return *m;
  return *engine.AddModule(std::make_unique<AnimationModule>());
}

// Creates nothing, so an animator's destructor can call it even when no engine is current.
AnimationModule* AnimationModule::Find() {
  return Engine::HasCurrent() ? Engine::Current().GetModule<AnimationModule>() : nullptr;
}

void AnimationModule::Register(Animator* animator) { animators_.push_back(animator); }

void AnimationModule::Unregister(Animator* animator) {
  auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  // Erasing during the pass would move later animators down one index and the loop would skip one
  // of them, so the entry is only blanked.
  if (iterating_) {
    *it = nullptr;
    holes_ = true;
  } else {
    animators_.erase(it);
  }
}

size_t AnimationModule::animatorCount() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationModule::AfterUpdate() {
  iterating_ = true;
  // By index: an event handler may make new animators (they join this same pass).
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    // Holes left by Unregister are null here, and an animator may have been disabled by one that
    // ran earlier in this pass.
    if (!a || !a->IsAlive() || !a->isActiveAndEnabled()) continue;
    const float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    a->Advance(dt);
  }
  iterating_ = false;
  if (holes_) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    holes_ = false;
  }
}

namespace {

// The parsed document, or nothing with the reason in `error`.
std::optional<nlohmann::json> ReadJsonAsset(const std::string& assetPath, std::string& error) {
  const std::string file = Paths::FindAsset(assetPath);
  if (file.empty()) {
    error = "is missing";
    return std::nullopt;
  }
  std::string text;
  try {
    text = SafeFile::ReadAll(file, SafeFile::MaxAssetSize);
  } catch (const std::system_error& e) {
    error = std::string("cannot be read (") + e.what() + ")";
    return std::nullopt;
  }
  // With exceptions off, a syntax error comes back as a discarded value, so the result has to be
  // tested before use.
  auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (doc.is_discarded()) {
    error = "is not valid JSON";
    return std::nullopt;
  }
  return doc;
}

// Cuts at the first dot, not the last: "ui/Close.v2.json" gives "Close".
std::string StemOf(const std::string& assetPath) {
  std::string stem = std::filesystem::path(assetPath).filename().string();
  // "Close.anim.json" and "Close.json" are both the clip "Close".
  if (auto dot = stem.find('.'); dot != std::string::npos) stem.resize(dot);
  return stem;
}

void ReportProblems(const std::string& what, const std::vector<std::string>& problems) {
  for (const auto& p : problems) Log::Warning(what + ": " + p + ".");
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationModule::LoadClip(const std::string& assetPath) {
  if (auto it = clips_.find(assetPath); it != clips_.end()) return it->second;
  // Held empty while reading, so a clip that names itself cannot recurse.
  clips_[assetPath] = nullptr;
  std::shared_ptr<AnimationClip> clip;
  std::string error;
  try {
    if (auto doc = ReadJsonAsset(assetPath, error)) {
      std::vector<std::string> problems;
      clip = AnimationJson::ParseClip(*doc, StemOf(assetPath), problems);
      ReportProblems("Animation clip " + assetPath, problems);
      if (!clip) error = "is not a clip";
    }
  } catch (const nlohmann::json::exception& e) {
    clip = nullptr;
    error = std::string("is malformed (") + e.what() + ")";
  }
  // The error text is worded to follow the path, as in "Animation clip x is missing."
  if (!clip) Log::Error("Animation clip " + assetPath + " " + error + ".");
  clips_[assetPath] = clip;
  return clip;
}

std::shared_ptr<AnimatorController> AnimationModule::LoadController(const std::string& assetPath) {
  if (auto it = controllers_.find(assetPath); it != controllers_.end()) return it->second;
  controllers_[assetPath] = nullptr;
  std::shared_ptr<AnimatorController> controller;
  std::string error;
  try {
    if (auto doc = ReadJsonAsset(assetPath, error)) {
      std::vector<std::string> problems;
      // Clips are fetched through LoadClip, so two states that name the same path share one clip
      // object.
      controller = AnimationJson::ParseController(
          *doc, StemOf(assetPath), [this](const std::string& clipPath) { return LoadClip(clipPath); }, problems);
      ReportProblems("Animator controller " + assetPath, problems);
      if (!controller) error = "is not a controller";
    }
  } catch (const nlohmann::json::exception& e) {
    controller = nullptr;
    error = std::string("is malformed (") + e.what() + ")";
  }
  if (controller) {
    controller->Prepare();
  } else {
    Log::Error("Animator controller " + assetPath + " " + error + ".");
  }
  // Callers that ask for the same path share this one controller; parameter values and playback
  // are kept in each Animator instead.
  controllers_[assetPath] = controller;
  return controller;
}

// Animators hold shared pointers of their own, so what they are playing stays alive. The next load
// of a path reads the file again, even one that had failed before.
void AnimationModule::ClearCache() {
  controllers_.clear();
  clips_.clear();
}

}  // namespace wobu
