#pragma once
#include <string>

#include "core/ActionExtensions.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/input/BackEntry.h"
#include "run/items/ItemManager.h"
#include "services/ads/HuvrenVideoStatus.h"

namespace wobu {

class SelectItemButton;

// The item panel of the main screen: the stock of rockets and shields, which of them to take
// along, and a video for one more of each. Its look is the resource "Huvren/SetItemPanel", made
// on first use; the back key closes it like its close button.
class SetItemPanel : public Behaviour {
 public:
  static inline const std::string ResourcePath = "Huvren/SetItemPanel";
  static inline const std::string DesTerm = "Prop/Des";

  Action close_call_back = ActionExtensions::EmptyAction();
  Ref<Camera> m_UICamera;
  Ref<Button> rocket_video;
  Ref<Button> shield_video;
  Ref<SelectItemButton> roketItemButton;
  Ref<SelectItemButton> shieldItemButton;
  Ref<Text> desText;

  // The open panel, or a new one from the resource; nothing (with an error line) without it.
  static SetItemPanel* Instance();
  // The panel, when one exists (shown or not).
  static SetItemPanel* Existing();

  void Awake() override;
  void OnDestroy() override;

  void Show(Action closeCallback, Camera* uiCamera);
  // The close button and the back key.
  void OnClose();
  void OnVideoClick(ItemManager::Type type);
  // What the video said (public for tests; the video calls it).
  void OnVideoResult(ItemManager::Type type, HuvrenVideoStatus status);
  bool isShown() const;

 private:
  void Hide();
  // Hides and tells the main screen (the close button, the back key).
  void Finish();
  BackEntry back_;
};

}  // namespace wobu
