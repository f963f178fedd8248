/*
 * Builds paged lists of avatars, backgrounds and pets from the game data, and lets the player
 * wear, randomise, unlock by video or inspect them. Choosing a tab sets the category that the
 * sorting, random and list code read, then rebuilds the list. A tap on a node wears its row or
 * opens a detail strip with that row and its neighbours, and closing the detail rebuilds the list.
 * Work that finishes later, after a frame, a video or another dialog, holds a Ref to the manager
 * and tests it before use. Hiding unloads the scene one frame later.
 */
#include "collection/browser/AvatarDialogManager.h"

#include <algorithm>

#include "collection/AvatarDataAssets.h"
#include "collection/PetDataManager.h"
#include "collection/browser/AvatarDetail.h"
#include "collection/browser/AvatarNode.h"
#include "collection/browser/AvatarSorting.h"
#include "collection/browser/RandomButton.h"
#include "collection/catalogue/AvatarDataConditions.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/dialogs/GetPetDialogManager.h"
#include "collection/dialogs/RewardedVideo.h"
#include "collection/gacha/GachaManager.h"
#include "collection/pets/EggInformationManager.h"
#include "core/BehaviourExtensions.h"
#include "core/ListExtensions.h"
#include "core/Saturating.h"
#include "core/StringFormat.h"
#include "core/TransformExtensions.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/fade/FadeManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/scenes/TransitionManager.h"
#include "services/HuvrenUtils.h"
#include "services/ads/AdManager.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// A strip of `pages` pages, shown at `page`. A pager that has not started yet (its view has just
// come up) learns its page width here.
void LayOutPages(PageScrollRect* pager, RectTransform* content, int pages, int page) {
  if (!pager || !content) return;
  // One page step is a grid cell plus the gap after it: a 700 wide cell with spacing 10 gives 710,
  // so three pages make the content 2130 wide.
  if (pager->pageWidth <= 0.0f)
    if (const auto* grid = content->gameObject()->GetComponent<GridLayoutGroup>())
      pager->pageWidth = grid->cellSize.x + grid->spacing.x;
  // At least one page of width is kept, even for a count of zero; the height stays as it was.
  content->SetSizeDelta({static_cast<float>(std::max(1, pages)) * pager->pageWidth, content->sizeDelta().y});
  // The layout is brought up to date before the jump, because the page position depends on the
  // width just set.
  Canvas::ForceUpdateCanvases();
  pager->ImmediateChangePage(page);
}

bool IsPet(const AvatarData& row) { return row.Category() == AvatarCategory::Pet; }

}  // namespace

// With no hook set the event counts as off, so the main screen need not set one.
bool AvatarDialogManager::SkinEventOn() { return skinEventOn && skinEventOn(); }

void AvatarDialogManager::ShowDialog() {
  // A second request while the scene is there does nothing, so two browsers are not stacked.
  if (SceneManager::Instance().GetSceneByName(ToSceneName(GameScenes::AvatarDialog))) return;
  CollectionDialogKit::LoadDialogScene(GameScenes::AvatarDialog);
}

void AvatarDialogManager::ShowPetDetail(int avatarId) {
  // The saved tag is a message to Start, which runs once the scene is up. It has to be written
  // before the scene is asked for.
  LocalCacheManager::Save<int>(AvatarIdTag, avatarId);
  ShowDialog();
}

// ---- Opening -----------------------------------------------------------------------------------

void AvatarDialogManager::Start() {
  DialogManagerParent::Start();
  // The avatar tab is the first view. This also builds the list, before the counts and the back
  // entry are set up.
  OnAvatar();
  UpdateCounts();
  Show(petTabButton, PetDataManager::PetOn());
  PushBackEntry();
  Ref<AvatarDialogManager> self = this;
  BehaviourExtensions::CallWaitForOneFrame(this, [self] {
    // The dialog may have been destroyed during the frame waited.
    if (!self) return;
    self->UpdateBadges();
    // Removing the tag also tells whether it was there, so a request for the pet detail is used up
    // by one opening and a later plain opening stays on the avatar tab.
    if (!LocalCacheManager::Remove(AvatarIdTag)) return;
    if (std::shared_ptr<AvatarData> egg = PetDataManager::Instance()->GetEggingAvatarData()) {
      // The pet tab must be selected first: SelectTab hides the detail view, and the detail
      // sequence is sorted from the selected category.
      self->OnPet();
      self->OpenAvatarDetail(egg);
    }
  });
}

void AvatarDialogManager::PushBackEntry() {
  Ref<AvatarDialogManager> self = this;
  // A fresh entry replaces the old one each time, since the handler calls this method again after
  // closing a detail.
  backEntry_ = BackEntry();
  backEntry_.Push(this, [self] {
    if (!self) return;
    // Back from a detail goes to the list, and the next press closes the browser.
    if (self->detailView && self->detailView->activeSelf()) {
      self->OnDetailClose();
      // Without a new entry the next back press would have no handler of this browser left to
      // reach Hide.
      self->PushBackEntry();
      return;
    }
    self->Hide();
  });
}

void AvatarDialogManager::UpdateCounts() {
  const GameData& data = GameDataManager::GameData();
  // The event is asked once, so the three counts rest on the same answer.
  const bool skin = SkinEventOn();
  const auto a = AvatarSorting::CountsOf(AvatarCategory::Avatar, data, skin);
  const auto b = AvatarSorting::CountsOf(AvatarCategory::Background, data, skin);
  const auto p = AvatarSorting::CountsOf(AvatarCategory::Pet, data, skin);
  avatarCount = a.count, avatarOwned = a.owned;
  backgroundCount = b.count, backgroundOwned = b.owned;
  petCount = p.count, petOwned = p.owned;
  if (avatarCountText) avatarCountText->SetText(Format("{0}/{1}", avatarOwned, avatarCount));
  if (backgroundCountText) backgroundCountText->SetText(Format("{0}/{1}", backgroundOwned, backgroundCount));
  if (petCountText) petCountText->SetText(Format("{0}/{1}", petOwned, petCount));
}

void AvatarDialogManager::UpdateBadges() {
  const GameData& data = GameDataManager::GameData();
  Show(dressBadge, data.HasNewDressId());
  // This badge has two reasons to show: a new background, or a background tab that was never
  // opened. The key reads 0 until OnBackground stores 1.
  Show(wobuBadge, data.HasNewBackGroundId() || EncryptedKeyValueStore::GetInt(WobuBadgeKey, 0) == 0);
  Show(petBadge, data.HasNewPetId());
}

// ---- Tabs --------------------------------------------------------------------------------------

void AvatarDialogManager::OnAvatar() {
  HuvrenAnalyticsManager::DesignEvent(48, "Behavior", "girl", "impression");
  SelectTab(AvatarCategory::Avatar);
}

void AvatarDialogManager::OnBackground() {
  HuvrenAnalyticsManager::DesignEvent(48, "Behavior", "wobu", "impression");
  EncryptedKeyValueStore::SetInt(WobuBadgeKey, 1);
  // The key has just been set, so from here only a new background can keep the badge lit.
  Show(wobuBadge, GameDataManager::GameData().HasNewBackGroundId());
  SelectTab(AvatarCategory::Background);
}

void AvatarDialogManager::OnPet() {
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Pet", "click");
  GameData& data = GameDataManager::GameData();
  if (data.HasNewEggs()) {
    // Opening the tab counts as seeing the new eggs. The list is emptied before the refresh, so
    // that the egg information is worked out from the cleared state.
    data.newEggsAvatarIdList.clear();
    EggInformationManager::Refresh();
  }
  SelectTab(AvatarCategory::Pet);
}

void AvatarDialogManager::SelectTab(AvatarCategory category) {
  // The category comes first because InstantiateNodes, SortedList and IsRandom all read it.
  selectedCategory = category;
  Show(avatarSelected, category == AvatarCategory::Avatar);
  Show(backgroundSelected, category == AvatarCategory::Background);
  Show(petSelected, category == AvatarCategory::Pet);
  // A page number left from another tab means nothing here, so each tab starts at its first page.
  listPage = 0;
  Show(detailView, false);
  // The view is switched on before the nodes are built, as the pager is laid out at the end of the
  // build.
  Show(listView, true);
  InstantiateNodes();
}

// ---- The list ----------------------------------------------------------------------------------

std::vector<std::shared_ptr<AvatarData>> AvatarDialogManager::SortedList() const {
  return AvatarSorting::GetSortedAvatarDataList(selectedCategory, GameDataManager::GameData());
}

// Gives null when the row has no node in the list built last, for example after a change of tab,
// so callers must test the result.
AvatarNode* AvatarDialogManager::NodeOf(int id) const {
  for (const auto& node : nodes)
    if (node && node->Id() == id) return node.Get();
  return nullptr;
}

bool AvatarDialogManager::IsRandom() const {
  const GameData& data = GameDataManager::GameData();
  switch (selectedCategory) {
    case AvatarCategory::Avatar: return data.isRandomAvatar;
    case AvatarCategory::Background: return data.isRandomBackground;
    case AvatarCategory::Pet: return data.isRandomPet;
  }
  return false;
}

// Sets the flag of the selected tab and the look of its button, but leaves the node marks alone.
// Callers go on to ChangeAvatar, whose MarkSelected reads the flag, so this has to run first.
void AvatarDialogManager::SetRandom(bool on) {
  GameData& data = GameDataManager::GameData();
  switch (selectedCategory) {
    case AvatarCategory::Avatar: data.isRandomAvatar = on; break;
    case AvatarCategory::Background: data.isRandomBackground = on; break;
    case AvatarCategory::Pet: data.isRandomPet = on; break;
  }
  if (randomButton)
    if (auto* random = randomButton->GetComponent<RandomButton>()) random->SetSelected(on);
}

void AvatarDialogManager::InstantiateNodes() {
  if (!listContent) return;
  // The old pages take their nodes and random button with them, so the references to them are
  // dropped as well before new ones are made.
  TransformExtensions::DestroyAllChildrens(listContent.Get());
  nodes.clear();
  randomButton = nullptr;
  const GameData& data = GameDataManager::GameData();
  const bool skin = SkinEventOn();
  std::vector<std::shared_ptr<AvatarData>> rows;
  for (auto& row : SortedList())
    if (AvatarSorting::IsListed(*row, data, skin)) rows.push_back(row);
  // Rounds up, with one extra place for the random button: 15 rows give 31 / 16 = 1 page, 16 rows
  // give 32 / 16 = 2, and an empty list still gives 1.
  const int pages = static_cast<int>((rows.size() + 1 + MaxNodeCount - 1) / MaxNodeCount);
  Ref<AvatarDialogManager> self = this;
  Transform* page = nullptr;
  int placed = 0;
  auto nextPlace = [&]() -> Transform* {
    // Places 0, 16, 32 and so on open a new page. With the random button on place 0, the sixteenth
    // row lands on place 16 and starts the second page.
    if (placed % MaxNodeCount == 0) page = listPageTemplate ? listPageTemplate(listContent.Get())->transform() : nullptr;
    ++placed;
    return page;
  };
  if (randomButtonTemplate) {
    GameObject* go = randomButtonTemplate(nextPlace());
    randomButton = go;
    if (auto* random = go->GetComponent<RandomButton>()) {
      // The button is new, so it has to be given the tab's stored random state again.
      random->SetSelected(IsRandom());
      if (random->button) random->button->onClick.AddListener([self] {
        if (self) self->OnRandom();
      });
    }
  }
  for (const auto& row : rows) {
    if (!avatarNodeTemplate) break;
    GameObject* go = avatarNodeTemplate(nextPlace());
    auto* node = go->GetComponent<AvatarNode>();
    if (!node) continue;
    const bool owned = data.HasAvatar(*row);
    const bool isNew = std::find(data.newAvatarIdList.begin(), data.newAvatarIdList.end(), row->id) !=
                       data.newAvatarIdList.end();
    // A tap wears the default pet and owned rows that are not pets. Other pets open their detail
    // even when owned, and so does a row not yet owned unless the node puts the video action in
    // its place.
    const bool wears = row->id == Const::DefaultPetId || (owned && !IsPet(*row));
    Ref<AvatarNode> nodeRef = node;
    Action click = wears ? Action([self, row] {
      if (self) self->Wear(row, false);
    })
                         : Action([self, row] {
                             if (self) self->OpenAvatarDetail(row);
                           });
    Action video = [self, row, nodeRef] {
      if (self) self->VideoAds(row, nodeRef.Get());
    };
    // Both actions are handed over, and the node decides from ownership, the shown flag and the
    // row's id which of them its button gets.
    node->Initialize(row, owned, isNew, data.HasShowAvatar(*row), click, video);
    nodes.push_back(node);
  }
  // The marks need the full node list, so they are set once after the loop.
  MarkSelected();
  // The worn item of this tab, when the list has it.
  if (nameText) {
    const int worn = selectedCategory == AvatarCategory::Avatar       ? data.avatarId
                     : selectedCategory == AvatarCategory::Background ? data.backgroundId
                                                                      : data.petId;
    // The text is left empty when the worn row is not among the listed rows, so no name from
    // another tab stays behind.
    std::string name;
    for (const auto& row : rows)
      if (row->id == worn) name = AvatarDataConditions::Name(*row);
    nameText->SetText(name);
  }
  // This waits until the pages have their nodes. The page is the one left by SelectTab or
  // OnDetailClose.
  LayOutPages(listPager.Get(), listContent.Get(), pages, listPage);
  UpdatePageIcons(listPage);
}

void AvatarDialogManager::UpdatePageIcons(int page) {
  if (!pageIcons) return;
  TransformExtensions::DestroyAllChildrens(pageIcons.Get());
  const int pages = listContent ? listContent->childCount() : 0;
  // A single page needs no dots. The old ones are already gone by now, so a list that shrank to
  // one page shows none.
  if (pages < 2) return;
  for (int i = 0; i < pages; ++i) {
    const UiTemplate& icon = i == page ? pageIconOnTemplate : pageIconOffTemplate;
    if (icon) icon(pageIcons.Get());
  }
}

// Compares each node with all three worn ids instead of asking for the tab, which relies on ids
// not repeating between categories. While random is on for the tab, no node is marked, although an
// item is still worn.
void AvatarDialogManager::MarkSelected() {
  const GameData& data = GameDataManager::GameData();
  const bool random = IsRandom();
  for (const auto& node : nodes) {
    if (!node) continue;
    const int id = node->Id();
    const bool worn = id == data.avatarId || id == data.backgroundId || id == data.petId;
    if (worn && !random) node->Selected();
    else node->UnSelected();
  }
}

// ---- Wearing -----------------------------------------------------------------------------------

void AvatarDialogManager::ApplyToScreen(const AvatarData& row) {
  if (changeAvatar) changeAvatar(row);
}

void AvatarDialogManager::ChangeAvatar(const AvatarData& row) {
  GameData& data = GameDataManager::GameData();
  // The row's own category decides which id changes, not the selected tab.
  switch (row.Category()) {
    case AvatarCategory::Avatar: data.avatarId = row.id; break;
    case AvatarCategory::Background: data.backgroundId = row.id; break;
    case AvatarCategory::Pet: data.petId = row.id; break;
  }
  ApplyToScreen(row);
  // A worn item is no longer new. The id must leave the list before UpdateBadges runs, or its
  // badge could stay lit; an id that is not in the list changes nothing.
  std::erase(data.newAvatarIdList, row.id);
  MarkSelected();
  if (nameText) nameText->SetText(AvatarDataConditions::Name(row));
  UpdateBadges();
}

void AvatarDialogManager::Wear(const std::shared_ptr<AvatarData>& row, bool) {
  if (!row) return;
  // Choosing an item by hand ends random mode. It is switched off before ChangeAvatar, so that the
  // chosen node gets its mark.
  SetRandom(false);
  ChangeAvatar(*row);
}

// Draws from the whole catalogue rather than from the nodes, keeping owned rows of this tab whose
// condition is not NotAvailable. The draw may hit the item already worn.
void AvatarDialogManager::OnRandom() {
  const GameData& data = GameDataManager::GameData();
  std::vector<std::shared_ptr<AvatarData>> owned;
  for (auto& row : AvatarDataAssets::Catalogue())
    if (row && row->Category() == selectedCategory && data.HasAvatar(*row) &&
        row->AcquisitionCondition() != AcquisitionCondition::NotAvailable)
      owned.push_back(row);
  // With nothing to draw from, the random flag stays as it was.
  if (owned.empty()) return;
  const std::shared_ptr<AvatarData> row = ListExtensions::RandomChoose(owned);
  // Random goes on before the change, so MarkSelected clears the marks while the name and the
  // screen show the row drawn.
  SetRandom(true);
  ChangeAvatar(*row);
}

// ---- Videos ------------------------------------------------------------------------------------

void AvatarDialogManager::VideoAds(const std::shared_ptr<AvatarData>& row, AvatarNode*) {
  if (!row) return;
  // One particular row is not granted here: its video leads to the gacha scene instead.
  const bool stage = row->id == AvatarData::videoGetWobuId;
  Ref<AvatarDialogManager> self = this;
  RewardedVideo::Play(stage ? AdManager::AdWobuVideo : AdManager::AdTypeGetGiftByLock, [self, row, stage] {
    GameData& data = GameDataManager::GameData();
    // The raise saturates, so the counter stops at its limit instead of wrapping round.
    Saturating::Raise(data.adCount);
    if (stage) {
      // The gacha presents and grants the video stage.
      if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->DestroyAllAction();
      DialogManager::ResetAll();
      // The flag is set before the scene loads, so the gacha can find it when it starts.
      GachaManager::showVideoGetWobu = true;
      auto leave = [] {
        LocalCacheManager::Save<bool>(Const::TransitionFromMainTag, true);
        if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Gacha);
      };
      // With a fade manager the scene changes after a half second fade; without one it changes at
      // once.
      if (FadeManager::ExistsInstance()) FadeManager::Instance()->FadeOut(0.5f, leave);
      else leave();
      return;
    }
    // The reward is added and saved before the dialog is tested, so the player keeps it even if
    // the browser closed during the video.
    data.AddAvatar(*row);
    GameDataManager::SaveGameData();
    if (!self) return;
    self->UpdateNodeToOwn(*row);
    if (AvatarNode* node = self->NodeOf(row->id)) {
      // The node's button still plays the video at this point. Replacing the action makes the next
      // tap wear the item.
      node->SetClick([self, row] {
        if (self) self->Wear(row, false);
      });
    }
  });
}

void AvatarDialogManager::UpdateNodeToOwn(const AvatarData& row) {
  const GameData& data = GameDataManager::GameData();
  for (const auto& node : nodes) {
    if (!node) continue;
    if (node->Id() == row.id) node->UpdateAvatarNode(true, true, data.HasShowAvatar(row));
    else node->UnSelected();
  }
  // The totals are read from the game data again, so the row has to be added there before this
  // method is called.
  UpdateCounts();
}

// ---- The detail view ---------------------------------------------------------------------------

AvatarDetail* AvatarDialogManager::CurrentDetail() const {
  if (!detailContent || detailContent->childCount() == 0) return nullptr;
  // The pager's index is held inside the pages that exist: with two pages an index of 2 becomes 1.
  // The empty strip was ruled out above, as the clamp needs at least one page.
  const int page = detailPager ? std::clamp(detailPager->prevPageIndex, 0, detailContent->childCount() - 1) : 0;
  return detailContent->GetChild(page)->gameObject()->GetComponent<AvatarDetail>();
}

void AvatarDialogManager::OpenAvatarDetail(const std::shared_ptr<AvatarData>& row) {
  if (!row || !detailContent || !avatarDetailTemplate) return;
  // Remembered so that OnDetailClose can work out which list page to return to.
  detailRow = row;
  Show(listView, false);
  Show(detailView, true);
  const GameData& data = GameDataManager::GameData();
  detailSequence_ = AvatarSorting::DetailSequence(SortedList(), *row, data, SkinEventOn());
  auto it = std::find_if(detailSequence_.begin(), detailSequence_.end(), [&row](const auto& r) { return r->id == row->id; });
  // A row missing from the sequence is shown alone, without neighbours.
  if (it == detailSequence_.end()) {
    detailSequence_ = {row};
    it = detailSequence_.begin();
  }
  detailIndex_ = static_cast<int>(it - detailSequence_.begin());
  // Laying out the strip can turn the pager. The flag makes OnDetailPage ignore such turns, which
  // would otherwise open another detail in the middle of this build.
  rebuildingDetail_ = true;
  TransformExtensions::DestroyAllChildrens(detailContent.Get());
  Ref<AvatarDialogManager> self = this;
  int page = 0, shown = 0;
  // At most three pages are built. For index 3 of 5 they are rows 2, 3 and 4 with page = 1; for
  // index 0 they are rows 0 and 1 with page = 0.
  for (int i = detailIndex_ - 1; i <= detailIndex_ + 1; ++i) {
    if (i < 0 || i >= static_cast<int>(detailSequence_.size())) continue;
    if (i == detailIndex_) page = shown;
    ++shown;
    const std::shared_ptr<AvatarData> r = detailSequence_[static_cast<size_t>(i)];
    GameObject* go = avatarDetailTemplate(detailContent.Get());
    auto* detail = go->GetComponent<AvatarDetail>();
    if (!detail) continue;
    detail->Initialize(
        r, [self] { if (self) self->ToGacha(); }, [self] { if (self) self->ToActivity(); },
        [self](AvatarDetail& d) { if (self) self->SpeedUpEgg(d); }, [self, r] { if (self) self->OpenEgg(r); },
        [self, r] { if (self) self->Wear(r, false); });
  }
  LayOutPages(detailPager.Get(), detailContent.Get(), shown, page);
  rebuildingDetail_ = false;
}

void AvatarDialogManager::OnDetailPage(int page) {
  if (rebuildingDetail_ || !detailContent) return;
  // The pages hold the neighbours of the row shown: a turn opens the neighbour's detail.
  const int centre = detailIndex_ > 0 ? 1 : 0;
  const int index = detailIndex_ + (page - centre);
  // Settling back on the same page, or a result beyond either end, opens nothing.
  if (index == detailIndex_ || index < 0 || index >= static_cast<int>(detailSequence_.size())) return;
  OpenAvatarDetail(detailSequence_[static_cast<size_t>(index)]);
}

void AvatarDialogManager::OnDetailClose() {
  if (detailRow) {
    const auto list = SortedList();
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& r) { return r->id == detailRow->id; });
    // The random button takes the first place.
    const int index = it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
    // Whole division gives the page: index 15 is on page 0 and index 16 on page 1. A row that was
    // not found has index 0 and so the first page.
    listPage = index / MaxNodeCount;
  }
  Show(detailView, false);
  Show(listView, true);
  // The rebuild reads listPage, so it follows the calculation above. It also picks up items gained
  // or worn while the detail was open.
  InstantiateNodes();
  UpdateCounts();
}

void AvatarDialogManager::SpeedUpEgg(AvatarDetail& detail) {
  Ref<AvatarDetail> target = &detail;
  const std::shared_ptr<AvatarData> row = detail.avatarData;
  // The row is held apart from the page, so the egg is sped up even if its detail was closed or
  // rebuilt during the video. Only the redraw needs the page itself.
  RewardedVideo::Play(AdManager::egg_fast, [target, row] {
    if (!row) return;
    if (const auto pet = PetDataManager::Instance()->GetPetData(*row)) PetDataManager::SpeedUp(*pet);
    if (target) target->UpdateEgg();
    EggInformationManager::Refresh();
  });
}

void AvatarDialogManager::OpenEgg(const std::shared_ptr<AvatarData>& row) {
  if (!row) return;
  const auto pet = PetDataManager::Instance()->GetPetData(*row);
  // Only an egg still in the Egging state with no time left may open; with 12 seconds remaining
  // the tap does nothing.
  if (!pet || PetDataManager::GetPetState(*pet) != PetState::Egging || PetDataManager::RemainingSeconds(*pet) > 0.0)
    return;
  GameData& data = GameDataManager::GameData();
  data.AddAvatar(*row);
  // The new state goes into the same save as the pet. It also makes a second call stop at the
  // check above, so one egg is not opened twice.
  PetDataManager::Instance()->SetPetState(pet, PetState::Broken);
  GameDataManager::SaveGameData();
  Ref<AvatarDialogManager> self = this;
  // The pet is already saved when this dialog appears. Closing it returns to the list if the
  // browser still exists, and the egg information is refreshed either way.
  GetPetDialogManager::ShowDialog(row, [self] {
    if (self) self->OnDetailClose();
    EggInformationManager::Refresh();
  });
}

void AvatarDialogManager::ToGacha() {
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->DestroyAllAction();
  DialogManager::ResetAll();
  // The main screen's own way is preferred, and loading the scene directly is the fallback when it
  // set none.
  if (openGacha) openGacha();
  else if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Gacha);
}

void AvatarDialogManager::ToActivity() {
  // Dialogs and back actions are cleared first, so none of them is left over the activity screen.
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->DestroyAllAction();
  DialogManager::ResetAll();
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "activity_skin2", "click");
  if (openSkinActivity) openSkinActivity();
}

// ---- Closing -----------------------------------------------------------------------------------

void AvatarDialogManager::OnHide() {
  HuvrenAdManager::Instance().ShowInterstitial([](HuvrenIntersitialStatus) {}, "");
  OnListClose();
}

void AvatarDialogManager::OnListClose() {
  // The whole browser closes, also from a detail.
  Show(detailView, false);
  // The back handler goes on to Hide only while the detail view is inactive, which is why the
  // detail is switched off before the entry is closed.
  backEntry_.Close();
}

void AvatarDialogManager::Hide() {
  // Further calls during closing are ignored.
  if (isHiding) return;
  isHiding = true;
  // No closing animation: the scene goes a frame later.
  OnHided();
}

void AvatarDialogManager::OnHided() {
  // This method can also be called directly, so it has its own guard against unloading the scene
  // twice.
  if (hided_) return;
  hided_ = true;
  // The callback captures nothing and uses static members only, and the main screen is told after
  // the unload has been requested.
  BehaviourExtensions::CallWaitForOneFrame(this, [] {
    CollectionDialogKit::UnloadDialogScene(GameScenes::AvatarDialog);
    if (onClosed) onClosed();
  });
}

}  // namespace wobu
