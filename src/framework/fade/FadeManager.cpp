/*
 * Runs a screen fade as a stored step function. FadeIn and FadeOut reset the timer and put a
 * closure into fadeFunc; LateUpdate passes it the elapsed unscaled time, then draws the cover
 * while fadeAlpha is above zero. At the end of the interval the closure clears isFading first, so
 * a listener or the callback can start the next fade. A new fade replaces a running one, whose
 * callback is then dropped.
 */
#include "framework/fade/FadeManager.h"

#include "core/BehaviourExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace wobu {

void FadeManager::Awake() {
  if (CheckInstance()) {
    duplicate_ = true;
    return;
  }
  texture = Texture::Create(2, 2, Color::white());
  if (isAutoFadeIn) {
    isFading = true;
    fadeAlpha = 1.0f;
    // Until FadeIn runs, fadeFunc is still the empty action, so the cover stays opaque.
    BehaviourExtensions::CallWaitForFrame(this, 2, [this] { FadeIn(0.5f); });
  }
}

void FadeManager::LateUpdate() {
  if (duplicate_) return;
  if (isFading) {
    timer += Time::unscaledDeltaTime();
    // The step may start another fade (a callback chaining a fade in); it reads its own timer.
    ActionFloat step = fadeFunc;
    // The local copy keeps the running closure alive when its callback assigns a new one to
    // fadeFunc.
    step(timer);
    fadeColor.a = fadeAlpha;
  }
  if (fadeAlpha > 0.0f && texture) Graphics::DrawFullScreenTextureOverlay(texture, fadeColor);
}

void FadeManager::FadeIn(float interval) { FadeIn(interval, ActionExtensions::EmptyAction()); }

void FadeManager::FadeIn(float interval, Action callback) {
  timer = 0.0f;
  isFading = true;
  fadeFunc = [this, interval, callback = std::move(callback)](float t) {
    // With interval 0.5, t = 0.125 gives 0.75; a zero interval gives 0 at the first step.
    fadeAlpha = Mathf::Clamp01(Mathf::LerpUnclamped(1.0f, 0.0f, interval > 0.0f ? t / interval : 1.0f));
    if (t >= interval) {
      isFading = false;
      // Iterates over a copy, because a listener may change the list.
      for (auto& listener : std::vector<std::function<void()>>(onFadeInEnd)) listener();
      callback();
    }
  };
}

void FadeManager::FadeOut(float interval, Action callback) { FadeOut(interval, std::move(callback), fadeColor); }

void FadeManager::FadeOut(float interval, Action callback, Color color) {
  fadeColor = color;
  timer = 0.0f;
  isFading = true;
  fadeFunc = [this, interval, callback = std::move(callback)](float t) {
    fadeAlpha = Mathf::Clamp01(Mathf::LerpUnclamped(0.0f, 1.0f, interval > 0.0f ? t / interval : 1.0f));
    if (t >= interval) {
      isFading = false;
      for (auto& listener : std::vector<std::function<void()>>(onFadeOutEnd)) listener();
      callback();
    }
  };
}

void FadeManager::FadeOutToTransition(float interval, const std::string& sceneName) {
  FadeOut(interval, [sceneName] { SceneManager::Instance().LoadScene(sceneName, LoadSceneMode::Single); });
}

}  // namespace wobu
