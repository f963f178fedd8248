#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/ActionExtensions.h"
#include "core/SceneSingleton.h"
#include "engine/math/Color.h"

namespace wobu {

class Texture;

// A full-screen colour cover drawn above everything, faded in real time (so fades run while the
// game's time is stopped). After a fade out the screen stays covered until the next fade in.
class FadeManager : public SceneSingleton<FadeManager> {
 public:
  bool isAutoFadeIn = true;
  Color fadeColor = Color::black();
  std::vector<std::function<void()>> onFadeInEnd;
  std::vector<std::function<void()>> onFadeOutEnd;
  std::shared_ptr<Texture> texture;
  float fadeAlpha = 0.0f;
  bool isFading = false;
  float timer = 0.0f;
  ActionFloat fadeFunc = ActionExtensions::EmptyActionFloat();

  bool IsFading() const { return isFading; }

  void Awake() override;
  void LateUpdate() override;

  void FadeIn(float interval);
  void FadeIn(float interval, Action callback);
  void FadeOut(float interval, Action callback);
  void FadeOut(float interval, Action callback, Color color);
  // Fades out, then loads the named scene as the only scene (not through the scene switcher).
  void FadeOutToTransition(float interval, const std::string& sceneName);
  void Show() { fadeAlpha = 1.0f; }
  void Hide() { fadeAlpha = 0.0f; }

 private:
  bool duplicate_ = false;
};

}  // namespace wobu
