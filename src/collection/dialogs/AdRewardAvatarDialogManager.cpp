/*
 * Offers an avatar for a rewarded video on top of the shared AdRewardDialog. ShowDialog hands the
 * row and both callbacks to OpenOffer under the same three tags the constructor gives the base
 * class, which loads them from the cache by those tags. The two sets must stay the same.
 */
#include "collection/dialogs/AdRewardAvatarDialogManager.h"

#include "collection/dialogs/AdRewardDialogLayout.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "data/LocalCacheManager.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/dialogs/DialogManager.h"
#include "run/controller/RunHooks.h"

namespace wobu {
namespace {

void BuildScene(Scene&) {
  AdRewardDialogLayout l = AdRewardDialogLayout::Build("AdRewardAvatarDialog", 10405);
  auto* manager = l.root->AddComponent<AdRewardAvatarDialogManager>();
  l.Bind(*manager);
  // ShowRow fills the images listed here, so without this line the prize would get no icon.
  manager->iconPivots.push_back(l.prize);
}

}  // namespace

AdRewardAvatarDialogManager::AdRewardAvatarDialogManager()
    : AdRewardDialog(GameScenes::AdRewardAvatarDialog, AvatarDataTag, YesCallbackTag, CallbackTag) {}

void AdRewardAvatarDialogManager::Register(SceneManager& scenes) {
  scenes.Register(ToSceneName(GameScenes::AdRewardAvatarDialog), BuildScene);
}

void AdRewardAvatarDialogManager::ShowDialog(std::shared_ptr<AvatarData> avatarData, YesCallback yesCallback,
                                             Action callback) {
  CollectionDialogKit::OpenOffer(GameScenes::AdRewardAvatarDialog, AvatarDataTag, std::move(avatarData), YesCallbackTag,
                                 std::move(yesCallback), CallbackTag, std::move(callback));
}

void AdRewardAvatarDialogManager::ShowRow() {
  // Start calls ShowRow only after its null check, so avatarData can be dereferenced.
  for (auto& icon : iconPivots) CollectionDialogKit::SetIcon(icon.Get(), *avatarData, false);
}

void AdRewardAvatarDialogManager::OnNo() {
  // The base class repeats this check, but here it keeps a tap during closing from counting as
  // another decline.
  if (isHiding) return;
  // Each decline keeps the offer away ten plays longer than the one before.
  RunHooks::DeclineAdRewardAvatar();
  AdRewardDialog::OnNo();
}

}  // namespace wobu
