#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

class GaugeX;
class MissionNode;
class OnlyPageScrollRect;
class RectTransform;
class SceneManager;
class GameData;
struct MissionData;

// Opens with the mission screen: a page per mission with a grid of its stage buttons, and a
// last page of missions to come. The page shows its mission on the screen behind, its name,
// its next reward and how far the player is towards it. Choosing an open stage closes the
// dialog and starts it; the close button goes back to the main screen.
class MissionSelectDialogManager : public DialogManagerParent {
 public:
  static inline const std::string MissionPageTag = "MissionPage";
  static inline const std::string CallbackTag = "AMissionSelectDialogCallback";
  static inline const std::string SceneName = "MissionSelectDialog";
  static constexpr float kPageWidth = 520.0f;

  Ref<RectTransform> content;
  Ref<RectTransform> pageIconRow;
  Ref<RectTransform> rewardIconPivot;
  Ref<GameObject> curtainObject;
  Ref<GameObject> rewardObject;
  Ref<GameObject> missionNameObject;
  Ref<Text> missionNameText;
  Ref<GameObject> gaugeObject;
  Ref<GaugeX> gauge;
  Ref<OnlyPageScrollRect> pages;
  Ref<GameObject> nextButton;
  Ref<GameObject> prevButton;
  // The next-page arrow glows while a later mission waits to be started.
  bool nextHighlighted = false;

  std::vector<std::shared_ptr<MissionData>> missions;
  std::vector<Ref<MissionNode>> nodes;
  int currentPage = 0;
  int selectStage = 0;

  static void ShowDialog(std::function<void(int)> callback);
  static void Register(SceneManager& scenes);
  // The open select dialog, if any.
  static MissionSelectDialogManager* Current();

  void Start() override;
  void Update() override;
  int PageCount() const { return static_cast<int>(missions.size()) + 1; }
  bool IsMissionPage(int page) const { return page >= 0 && page < static_cast<int>(missions.size()); }
  void ChangePage(int page, bool animate);
  // The page view reached `page`.
  void OnPageArrived(int page);
  void OnNext();
  void OnPrev();
  // A stage button of the current page: the stage is chosen and the dialog closes.
  void OnStageSelected(int stage);
  void OnHide();
  void Hide() override;
  void OnHided() override;

  // The gauge of a mission page: 1 once the last stage is cleared, else the consecutive cleared
  // stages from stage 1 (stopping before the last) towards the next reward.
  static float GaugeFor(const MissionData& mission, const GameData& data);
  // The reward the page shows: the avatar until its acquisition has been presented, then the
  // background.
  static int NextRewardId(const MissionData& mission, const GameData& data);

 private:
  void GoHome();
  void BuildPages();
  void RebuildPageIcons();
  void OnPageChanged(int page);
  bool hided_ = false;
  bool chosen_ = false;
};

}  // namespace wobu
