#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/input/BackEntry.h"
#include "core/ActionExtensions.h"
#include "data/tables/AvatarData.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManagerParent.h"
#include "framework/widgets/scroll/PageScrollRect.h"

namespace wobu {

class AvatarDetail;
class SceneManager;
class AvatarNode;
class Button;
class RectTransform;

// The collection browser, "AvatarDialog": every avatar, stage and pet on paged lists by tab,
// with what is worn marked, random choice, videos for the items that can be had for one, and a
// paged detail view of the rows not yet owned (and of every pet, with its egg).
class AvatarDialogManager : public DialogManagerParent {
 public:
  static constexpr int MaxNodeCount = 16;
  // The sheet's height over the bottom of the screen (canvas units of the 750-wide reference).
  static constexpr float kSheetHeight = 880.0f;
  static inline const std::string CallbackTag = "AvatarDialogCallback";
  static inline const std::string AvatarIdTag = "AvatarDialogAvatarId";
  static inline const std::string WobuBadgeKey = "wobuBadge";

  Ref<GameObject> dressBadge;
  Ref<GameObject> wobuBadge;
  Ref<GameObject> petBadge;
  // The pieces the lists are made of; each builds a fresh UI object under the parent it is given.
  using UiTemplate = std::function<GameObject*(Transform* parent)>;
  UiTemplate randomButtonTemplate;
  UiTemplate listPageTemplate;
  UiTemplate avatarNodeTemplate;
  UiTemplate avatarDetailTemplate;
  UiTemplate pageIconOnTemplate;
  UiTemplate pageIconOffTemplate;
  Ref<Text> nameText;
  Ref<PageScrollRect> listPager;
  Ref<RectTransform> listContent;
  Ref<RectTransform> pageIcons;
  Ref<PageScrollRect> detailPager;
  Ref<RectTransform> detailContent;
  Ref<GameObject> listView;
  Ref<GameObject> detailView;
  Ref<GameObject> avatarSelected;
  Ref<GameObject> backgroundSelected;
  Ref<GameObject> petSelected;
  Ref<Text> avatarCountText;
  Ref<Text> backgroundCountText;
  Ref<Text> petCountText;
  Ref<GameObject> petTabButton;

  std::vector<Ref<AvatarNode>> nodes;
  Ref<GameObject> randomButton;
  AvatarCategory selectedCategory = AvatarCategory::Avatar;
  int listPage = 0;
  std::shared_ptr<AvatarData> detailRow;
  int avatarCount = 0, avatarOwned = 0, backgroundCount = 0, backgroundOwned = 0, petCount = 0, petOwned = 0;

  // What the main screen does when the browser closes (canvas and camera back, the badge), and
  // how it applies a newly worn row; the main screen sets them.
  static inline Action onClosed;
  static inline std::function<void(const AvatarData&)> changeAvatar;
  // Leaves for the gacha (the main screen's own way there, with its badge and event).
  static inline Action openGacha;
  // The skin event: whether the publisher runs it, and its screen.
  static inline std::function<bool()> skinEventOn;
  static inline Action openSkinActivity;

  static void ShowDialog();
  static void ShowPetDetail(int avatarId);
  static void Register(SceneManager& scenes);

  void Start() override;
  void OnAvatar();
  void OnBackground();
  void OnPet();
  void OnListClose();
  void OnDetailClose();
  void OnHide();
  void Hide() override;
  void OnHided() override;
  void Wear(const std::shared_ptr<AvatarData>& row, bool fromRandomButton);
  void OnRandom();
  void VideoAds(const std::shared_ptr<AvatarData>& row, AvatarNode* entry);
  void UpdateNodeToOwn(const AvatarData& row);
  void OpenAvatarDetail(const std::shared_ptr<AvatarData>& row);
  // The rows of the selected tab, in the list's order.
  std::vector<std::shared_ptr<AvatarData>> SortedList() const;
  AvatarNode* NodeOf(int id) const;
  // The detail page shown now.
  AvatarDetail* CurrentDetail() const;

 private:
  void PushBackEntry();
  void SelectTab(AvatarCategory category);
  void InstantiateNodes();
  void UpdatePageIcons(int page);
  void UpdateCounts();
  void UpdateBadges();
  void ChangeAvatar(const AvatarData& row);
  void MarkSelected();
  bool IsRandom() const;
  void SetRandom(bool on);

 public:
  // The detail pager turned to `page`.
  void OnDetailPage(int page);
  // The list pager turned to `page`: its dot lights.
  void RefreshPageIcons(int page) { UpdatePageIcons(page); }

 private:
  void SpeedUpEgg(AvatarDetail& detail);
  void OpenEgg(const std::shared_ptr<AvatarData>& row);
  void ToGacha();
  void ToActivity();
  static bool SkinEventOn();
  static void ApplyToScreen(const AvatarData& row);

  std::vector<std::shared_ptr<AvatarData>> detailSequence_;
  int detailIndex_ = 0;
  BackEntry backEntry_;
  bool hided_ = false;
  bool rebuildingDetail_ = false;
};

}  // namespace wobu
