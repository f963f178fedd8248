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
// button hatches a pet chosen by the pet manager (hatched and owned at once). It leaves for the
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
  Ref<GameObject> getItemPopView;
  Ref<Image> petIcon;
  Ref<Text> petName;

  // How the granted pet is announced; `closed` runs when the announcement is closed. The
  // default shows the screen's own "You got it!" view.
  using GrantDialog = std::function<void(const AvatarData& row, std::function<void()> closed)>;
  static inline GrantDialog grantDialog;

  void Start() override;
  void Update() override;

  void ReturnToMain();
  void ShowAd();
  void ShowAdSuccess();
  void GetItem2();
  void OnLeft();
  void OnRight();
  void HideGetItemPop();

 private:
  void RefreshTexts();
  void PlaceStage();
  void ShowOwnGrant(const AvatarData& row, std::function<void()> closed);
  std::function<void()> grantClosed_;
  bool granting_ = false;
  bool leaving_ = false;
};

}  // namespace wobu
