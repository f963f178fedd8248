/*
 * Offers a pet egg for a rewarded video, with the flow and layout of AdRewardDialog. ShowDialog
 * stores the row and callbacks through OpenOffer under the tags the constructor names, and the
 * base class loads them from there. The real pet row travels with the offer, but ShowRow keeps its
 * looks and name off the screen.
 */
#include "collection/dialogs/AdRewardPetDialogManager.h"

#include "collection/dialogs/AdRewardDialogLayout.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/looks/LookIcons.h"
#include "data/LocalCacheManager.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/widgets/UiWords.h"

namespace wobu {
namespace {

void BuildScene(Scene&) {
  AdRewardDialogLayout l = AdRewardDialogLayout::Build("AdRewardPetDialog", 10406);
  auto* manager = l.root->AddComponent<AdRewardPetDialogManager>();
  l.Bind(*manager);
  // The shared layout's prize image becomes the egg; ShowRow skips the picture if this is not set.
  manager->egg = l.prize;
}

}  // namespace

AdRewardPetDialogManager::AdRewardPetDialogManager()
    : AdRewardDialog(GameScenes::AdRewardPetDialog, AvatarDataTag, YesCallbackTag, CallbackTag) {}

void AdRewardPetDialogManager::Register(SceneManager& scenes) {
  scenes.Register(ToSceneName(GameScenes::AdRewardPetDialog), BuildScene);
}

void AdRewardPetDialogManager::ShowDialog(std::shared_ptr<AvatarData> avatarData, YesCallback yesCallback,
                                          Action callback) {
  CollectionDialogKit::OpenOffer(GameScenes::AdRewardPetDialog, AvatarDataTag, std::move(avatarData), YesCallbackTag,
                                 std::move(yesCallback), CallbackTag, std::move(callback));
}

void AdRewardPetDialogManager::ShowRow() {
  // Which pet is inside stays a surprise until it hatches: a plain egg, called an egg.
  if (egg) egg->SetSprite(LookIcons::EggIcon(""));
  // Start has already written the pet's real name into these texts and calls ShowRow afterwards,
  // so this replaces it. In the other order the name would give the surprise away.
  for (auto& text : nameTexts)
    if (text) text->SetText(UiWords::Get(10017));
}

}  // namespace wobu
