#pragma once
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/object/Ref.h"

namespace wobu {

class ActivityNode;
class Button;
class Camera;
class GameObject;
class GaugeX;
class Image;
class Text;
class Transform;

// The skin event's screen ("SkinActivity"): the event's stage with its dress worn by the girl,
// the time left, and the two rewards: the dress for the event score (the scores of every classic
// and gravity run while the event runs) and the stage for one video, each claimed here. It
// leaves for the main screen when the event is no longer running.
class SkinActivityManager : public SceneSingleton<SkinActivityManager> {
 public:
  static constexpr const char* SceneName = "SkinActivity";

  Ref<Button> button_left;
  Ref<Button> button_right;
  // The side buttons with their words.
  Ref<GameObject> leftSide;
  Ref<GameObject> rightSide;
  Ref<Camera> _camera;
  Ref<Transform> backgroundPivot;
  Ref<Transform> tablePivot;
  Ref<Transform> avatarPivot;
  std::vector<Ref<ActivityNode>> activityNodes;
  Ref<Text> timeText;
  Ref<Text> conditionItem1;
  Ref<Text> item1ProgressText1;
  Ref<Text> item1ProgressText2;
  Ref<Text> conditionItem2;
  Ref<Text> item2ProgressText1;
  Ref<Text> item2ProgressText2;
  Ref<GameObject> item1Button;
  Ref<GameObject> videoButton;
  Ref<GameObject> item1GetButton;
  Ref<GameObject> item2GetButton;
  Ref<GaugeX> progressBar1;
  Ref<GaugeX> progressBar2;
  Ref<Text> prize;
  Ref<Text> prizeShadow;
  Ref<GameObject> getItemPopView;
  Ref<GameObject> ItemGirl;
  Ref<GameObject> ItemWobu;
  Ref<Text> girlName;
  Ref<Text> wobuName;
  // Shown in a card once its reward is owned.
  Ref<GameObject> item1Claimed;
  Ref<GameObject> item2Claimed;
  Ref<Image> girlIcon;
  Ref<Image> wobuIcon;
  // The pieces tinted in the event's colours.
  std::vector<Ref<Image>> themed;

  void Start() override;
  void Update() override;

  void ReturnToMain();
  // The dress's card: off to play runs on the main screen.
  void GoPlay();
  void ShowAd();
  void ShowAdSuccess();
  void GetItem1();
  void GetItem2();
  void ShowGetItemPop(bool haveGirl, bool haveWobu);
  void HideGetItemPop();
  void OnLeft();
  void OnRight();

 private:
  void PlaceStage();
  void RefreshItem1();
  void RefreshItem2(bool sendImpression);
  void SetUpSides();
  bool leaving_ = false;
  bool popBackEntry_ = false;
};

}  // namespace wobu
