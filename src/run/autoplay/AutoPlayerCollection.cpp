// The built-in player in the collection's dialogs and at the gacha.
#include <string>

#include "collection/gacha/GachaManager.h"
#include "data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/scenes/TransitionManager.h"
#include "run/autoplay/AutoPlayer.h"
#include "run/score/GameLogic.h"
#include "run/score/PointManager.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/popup/PopViewQueue.h"

namespace wobu {
namespace {

// The buttons a player presses in each dialog: to take it, and to leave it (first active wins).
struct DialogAnswers {
  // The scene the dialog lives in; that scene being loaded is what marks the dialog as open.
  const char* scene;
  // Names are tried in order and one that can't be pressed falls through to the next, so an avatar
  // dialog without a usable VideoButton is left by its CloseButton.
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

// Looks in one scene only, since names such as CloseButton occur in several dialogs. Skipping
// buttons that are not interactable lets the caller move on to its next choice.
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
  // The root canvas decides how the button is drawn: with an event camera the position is in the
  // world and must be projected, without one x and y already serve as the screen point.
  if (canvas) canvas = canvas->rootCanvas();
  if (canvas && canvas->eventCamera()) return canvas->WorldToScreen(p);
  return {p.x, p.y};
}

// True means a tap was queued, not that the button has acted on it yet. False leaves the input
// untouched, so callers can chain names until one succeeds.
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

// While this returns true, Update goes no further, so neither the gacha visit nor the Start button
// nor a run gets a tap under an open dialog.
bool AutoPlayer::AnswerCollection() {
  SceneManager& scenes = SceneManager::Instance();
  // The loop doesn't stop at a match, so with two of these scenes loaded the later row of the
  // table is answered.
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
  // With the default delay of 0.8, a dialog first timed at 10.0 s is answered on the first frame
  // from 10.8 s on. The frame check keeps it to one tap per frame.
  if (now - collectionSince_ < buttonDelaySeconds || tapFrame_ == Time::frameCount()) return true;
  for (const char* name : acceptOffers ? open->accept : open->decline) {
    if (PressButtonIn(open->scene, name)) {
      // Only a queued tap restarts the wait, so a dialog that stays open gets its next press a
      // full delay later. If no button could be pressed, the next frame tries again at once.
      collectionSince_ = -1.0;
      break;
    }
  }
  return true;
}

// Works in two phases: inside the gacha scene it presses one button per delay, and on the title it
// decides whether to go there. Update calls it after AnswerCollection, so an open collection
// dialog is dealt with before another draw.
bool AutoPlayer::VisitGacha() {
  if (!acceptOffers) return false;
  SceneManager& scenes = SceneManager::Instance();
  const double now = Time::realtimeSinceStartupAsDouble();
  if (GachaManager* gacha = scenes.GetSceneByName("Gacha") ? GameObject::FindObjectOfType<GachaManager>() : nullptr) {
    // The stage form plays by itself; a draw waits for its box.
    if (!gacha->drawForm || !gacha->drawForm->activeInHierarchy() || gacha->drawing) return true;
    if (PopViewQueue::Current() || HuvrenAdManager::Instance().videoShowing()) return true;
    if (gachaSince_ < 0.0) gachaSince_ = now;
    if (now - gachaSince_ < buttonDelaySeconds || tapFrame_ == Time::frameCount()) return true;
    gachaSince_ = -1.0;
    // The order is the preference: draw while the button can be pressed, else take the ad reward,
    // else leave. Each pass presses at most one of them.
    if (PressButtonIn("Gacha", "DrawButton")) {
      ++gachaDraws_;
      return true;
    }
    if (PressButtonIn("Gacha", "AdRewardButton")) return true;
    PressButtonIn("Gacha", "BackButton");
    return true;
  }
  if (!GameManager::ExistsInstance()) return false;
  GameManager& gm = *GameManager::Instance();
  const GameData& data = GameDataManager::GameData();
  // After a visit at play count 12 this refuses until the count changes, which lets Update go on
  // to press Start. The initial -1 matches no real count, so the first visit isn't held back.
  if (gm.state != GameState::Waiting || gm.isOpening || gachaVisitedAt_ == data.playCount) return false;
  // Only from the title itself: not while the screen presents what was earned.
  if (!gm.canvas || !gm.canvas->gameObject()->activeInHierarchy() || OverwrapDialogManager::isShowing() ||
      DialogManager::isShowing())
    return false;
  const bool draws = !GachaManager::GetChooseableDataList(data).empty() &&
                     PointManager::ownPoint >= GameLogic::GachaCost(data.gachaCount);
  if (!draws) return false;
  // Shares its timer with the Start button. Returning true during the wait keeps Update from
  // reaching Start, so the visit wins over the next run.
  if (waitingSince_ < 0.0) waitingSince_ = now;
  if (now - waitingSince_ < buttonDelaySeconds || tapFrame_ == Time::frameCount()) return true;
  waitingSince_ = -1.0;
  // Noted before the press, so this play count is used up whichever way the scene is reached.
  gachaVisitedAt_ = data.playCount;
  // The title's shop button, as a player presses it.
  if (!PressButtonNamed("GachaButton") && TransitionManager::ExistsInstance())
    TransitionManager::Instance()->LoadScene(GameScenes::Gacha);
  return true;
}

}  // namespace wobu
