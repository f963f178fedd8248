/*
 * Clears both dialog queues, then asks the transition manager for the next scene, if there is one.
 * The arrows go through GoTo as well, once the neighbour is confirmed.
 */
#include "events/EventNavigation.h"

#include "framework/dialogs/DialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/scenes/TransitionManager.h"

namespace wobu {

void EventNavigation::GoTo(GameScenes scene) {
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->DestroyAllAction();
  DialogManager::ResetAll();
  OverwrapDialogManager::ResetAll();
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(scene);
}

void EventNavigation::ReturnToMain() {
  // Unlike GoTo, this leaves the back key's entries alone.
  DialogManager::ResetAll();
  OverwrapDialogManager::ResetAll();
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
}

void EventNavigation::TurnToNeighbour(ActivityManager::Type here, bool left, bool& leaving) {
  using Type = ActivityManager::Type;
  if (leaving) return;
  const Type other = here == Type::Pet ? Type::Skin : Type::Pet;
  ActivityManager* activities = ActivityManager::Instance();
  const Type side = left ? activities->LeftType(here) : activities->RightType(here);
  // On Pet, a right press turns only if RightType(Pet) is Skin; otherwise `leaving` stays false
  // and the other arrow still works.
  if (side != other) return;
  leaving = true;
  GoTo(other == Type::Skin ? GameScenes::SkinActivity : GameScenes::PetActivity);
}

}  // namespace wobu
