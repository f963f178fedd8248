#pragma once
#include <functional>
#include <memory>

#include "core/SceneSingleton.h"
#include "data/tables/AvatarData.h"
#include "engine/object/Ref.h"

namespace wobu {

class Button;
class GameObject;
class GaugeX;
class Image;
class Text;
class Transform;

// The pet event's screen ("PetActivity"): five rewarded videos fill the gauge, then the claim
// button hatches a pet chosen by the pet manager (hatched and owned at once), announced by the
// pet grant dialog. It leaves for the
// main screen when the event is no longer running.
class PetActivityManager : public SceneSingleton<PetActivityManager> {
 public:
  static constexpr const char* SceneName = "PetActivity";

  Ref<Button> button_left;
  Ref<Button> button_right;
  Ref<GameObject> leftSide;
  Ref<GameObject> rightSide;
  Ref<Text> timeText;
  Ref<Text> conditionItem2;
  Ref<Text> item2ProgressText1;
  Ref<Text> item2ProgressText2;
  Ref<GameObject> videoButton;
  Ref<GameObject> item2GetButton;
  Ref<GaugeX> progressBar2;
  Ref<Transform> backgroundPivot;
  Ref<Transform> tablePivot;
  Ref<Transform> prizePivot;
  // The screen's interface: it gives way to the pet grant dialog.
  Ref<GameObject> canvas;

  void Start() override;
  void Update() override;

  void ReturnToMain();
  void ShowAd();
  void ShowAdSuccess();
  void GetItem2();
  void OnLeft();
  void OnRight();

 private:
  void RefreshTexts();
  void PlaceStage();
  bool granting_ = false;
  bool leaving_ = false;
};

}  // namespace wobu
