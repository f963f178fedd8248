// The built-in player in the collection's dialogs and at the gacha.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "run/autoplay/AutoPlayer.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/popup/PopViewQueue.h"

namespace wobu {
namespace {

// The buttons a player presses in each dialog: to take it, and to leave it (first active wins).
struct DialogAnswers {
  const char* scene;
  std::vector<const char*> accept;
  std::vector<const char*> decline;
};

const std::vector<DialogAnswers>& Answers() {
  static const std::vector<DialogAnswers> answers = {
      {"AdRewardAvatarDialog", {"YesButton"}, {"NoButton"}},
      {"AdRewardPetDialog", {"YesButton"}, {"NoButton"}},
      {"GetAvatarDialog", {"VideoButton", "CloseButton"}, {"NoThanksButton", "CloseButton"}},
      {"GetBackgroundDialog", {"VideoButton", "CloseButton"}, {"NoThanksButton", "CloseButton"}},
      {"GetPetDialog", {"CloseButton"}, {"CloseButton"}},
  };
  return answers;
}

Button* FindButton(Scene& scene, const std::string& name) {
  for (GameObject* root : scene.GetRootGameObjects())
    for (Button* b : root->GetComponentsInChildren<Button>())
      if (b->gameObject()->name() == name && b->isActiveAndEnabled() && b->interactable()) return b;
  return nullptr;
}

}  // namespace

Vector2 AutoPlayer::ScreenPointOf(const Button& button) {
  const Vector3 p = button.transform()->position();
  const Canvas* canvas = button.gameObject()->GetComponentInParent<Canvas>();
  if (canvas) canvas = canvas->rootCanvas();
  if (canvas && canvas->eventCamera()) return canvas->WorldToScreen(p);
  return {p.x, p.y};
}

bool AutoPlayer::PressButtonIn(const std::string& sceneName, const std::string& name) {
  Scene* scene = SceneManager::Instance().GetSceneByName(sceneName);
  if (!scene) return false;
  Canvas::ForceUpdateCanvases();
  Button* b = FindButton(*scene, name);
  if (!b) return false;
  const Vector2 p = ScreenPointOf(*b);
  QueueTap(p.x, p.y);
  return true;
}

bool AutoPlayer::AnswerCollection() {
  SceneManager& scenes = SceneManager::Instance();
  const DialogAnswers* open = nullptr;
  for (const DialogAnswers& a : Answers())
    if (scenes.GetSceneByName(a.scene)) open = &a;
  if (!open) {
    collectionSince_ = -1.0;
    return false;
  }
  // A notice over the dialog, or its video, comes first.
  if (PopViewQueue::Current() || HuvrenAdManager::Instance().videoShowing()) return true;
  const double now = Time::realtimeSinceStartupAsDouble();
  if (collectionSince_ < 0.0) collectionSince_ = now;
  if (now - collectionSince_ < buttonDelaySeconds || tapFrame_ == Time::frameCount()) return true;
  for (const char* name : acceptOffers ? open->accept : open->decline) {
    if (PressButtonIn(open->scene, name)) {
      collectionSince_ = -1.0;
      break;
    }
  }
  return true;
}

}  // namespace wobu
