/*
 * Builds the egg slot under a column the caller supplies: a round button with an egg picture, a
 * countdown label and a badge. Build makes the visuals first, because the EggInformationManager it
 * then adds to the column is handed references to them. A click goes to that manager's OnClick,
 * which reaches the main screen through the openAvatarDialog hook set here. Build sets the slot's
 * first visibility; later changes come from the manager's UpdateInformation.
 */
#include "collection/pets/EggButtonLayout.h"

#include "collection/MainScreenCollection.h"
#include "collection/PetDataManager.h"
#include "data/tables/AvatarData.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/looks/LookIcons.h"
#include "collection/pets/EggInformationManager.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"

namespace wobu {

EggInformationManager* EggButtonLayout::Build(Transform* parent) {
  // The slot: the button and its countdown under it.
  RectTransform* slot = DialogKit::CreateRect("EggSlot", parent);
  // With a diameter of 112 the slot is 152 x 156; the extra 44 units of height hold the 40-unit
  // countdown and 4 units to spare. The layout element repeats the same size for the column.
  slot->SetSizeDelta({kDiameter + 40, kDiameter + 44});
  auto* element = slot->gameObject()->AddComponent<LayoutElement>();
  element->SetPreferredWidth(kDiameter + 40);
  element->SetPreferredHeight(kDiameter + 44);
  RectTransform* spot = DialogKit::Place("EggSpot", slot, {0.5f, 1}, {0, 0}, {kDiameter, kDiameter});
  Button* button = DialogKit::MakeIconButton(spot, "UI/Icons/Play", Color::FromHex("#8FD3FF"), kDiameter);
  button->gameObject()->SetName("EggButton");
  // The egg in place of the icon, wobbling now and then.
  if (Transform* icon = button->transform()->Find("Face/Icon")) {
    auto* image = icon->gameObject()->GetComponent<Image>();
    // The incubating egg's own shell (a plain one until there is an egg).
    const auto row = PetDataManager::Instance()->GetEggingAvatarData();
    if (image) image->SetSprite(LookIcons::EggIcon(row ? row->assetName : ""));
    auto* animator = icon->gameObject()->AddComponent<Animator>();
    // Unscaled time keeps the egg wobbling while the game's time scale is zero.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    animator->SetController("Animations/Collection/UiEgg.json");
  }
  RectTransform* count = DialogKit::Place("EggCountDown", slot, {0.5f, 0}, {0, 0}, {kDiameter + 40, 40});
  Text* text = DialogKit::Label(count, "", 28, Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);
  auto* outline = count->gameObject()->AddComponent<Outline>();
  outline->effectColor = DialogStyle::kLabelOutline;
  outline->effectDistance = {2.5f, -2.5f};
  RectTransform* badge = DialogKit::Place("EggBadge", spot, {1, 1}, {8, 8}, {46, 46});
  CollectionDialogKit::Picture(badge, "UI/Badge", Color::FromHex("#FF5C7A"));
  RectTransform* mark = DialogKit::CreateRect("Mark", badge);
  mark->Stretch();
  DialogKit::Label(mark, "!", 32, Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);
  // Hidden until UpdateInformation or its ready callback finds a reason to show it.
  badge->gameObject()->SetActive(false);

  // On the column, which stays active while the button comes and goes.
  auto* egg = parent->gameObject()->AddComponent<EggInformationManager>();
  // This is the whole slot rather than the inner button, so hiding it takes the countdown and the
  // badge along.
  egg->eggButton = slot->gameObject();
  egg->countDownText = text;
  egg->badge = badge->gameObject();
  egg->openAvatarDialog = [] { MainScreenCollection::OpenAvatarDialog(); };
  // The listener tests this Ref on each click, so a click does nothing once the Ref no longer
  // points to a manager.
  Ref<EggInformationManager> self = egg;
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  // The manager's Start makes the same test again; doing it here gives the slot the right state
  // before Start has run.
  slot->gameObject()->SetActive(PetDataManager::Instance()->GetEggingData() != nullptr);
  return egg;
}

}  // namespace wobu
