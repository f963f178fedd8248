/*
 * Shows one event button at a time on the main screen. SetActivityButton asks ActivityManager
 * which event comes first and hides the other button, so it must be called again whenever an event
 * starts or ends. Presses are passed on to the button concerned, and a missing button is skipped.
 */
#include "events/coordination/ActivityButtons.h"

#include "engine/object/GameObject.h"
#include "events/coordination/ActivityManager.h"
#include "events/pet/PetActivityButton.h"
#include "events/skin/SkinActivityButton.h"

namespace wobu {

void ActivityButtons::SetActivityButton(bool active) {
  SkinActivityButton* skin = skinActivityButton.Get();
  PetActivityButton* pet = petActivityButton.Get();
  if (!active) {
    if (skin) skin->gameObject()->SetActive(false);
    if (pet) pet->gameObject()->SetActive(false);
    return;
  }
  if (ActivityManager::Instance()->GetFirstType() == ActivityManager::Type::Pet) {
    if (skin) skin->gameObject()->SetActive(false);
    if (pet) pet->gameObject()->SetActive(true);
    return;
  }
  if (pet) pet->gameObject()->SetActive(false);
  // Reached when the skin event is first and also when no event runs, so the skin button's own
  // GetActive decides whether it shows.
  if (skin) skin->gameObject()->SetActive(skin->GetActive());
}

void ActivityButtons::SkinActivityBtnOnClick() {
  if (skinActivityButton) skinActivityButton->OnClick();
}

void ActivityButtons::PetActivityBtnOnClick() {
  if (petActivityButton) petActivityButton->OnClick();
}

int ActivityButtons::VisibleCount() const {
  int count = 0;
  if (skinActivityButton && skinActivityButton->gameObject()->activeSelf()) ++count;
  if (petActivityButton && petActivityButton->gameObject()->activeSelf()) ++count;
  return count;
}

}  // namespace wobu
