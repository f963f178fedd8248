#pragma once
#include <string>

#include "core/ActionExtensions.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/input/BackEntry.h"
#include "run/items/ItemManager.h"

namespace wobu {

// "You got a Rocket!" / "You got a Shield!" after the item panel's video paid out. Its look is
// the resource "Huvren/GetItemPanel", made on first use; OK and the back key close it.
class GetItemPanel : public Behaviour {
 public:
  static inline const std::string ResourcePath = "Huvren/GetItemPanel";

  Action closeCallBack = ActionExtensions::EmptyAction();
  Ref<Text> title;
  Ref<GameObject> rocket;
  Ref<GameObject> shield;
  Ref<Canvas> canvas;

  static GetItemPanel* Instance();
  static GetItemPanel* Existing();

  void OnDestroy() override;

  void Show(ItemManager::Type type, Camera* uiCamera, Action closeCallBack);
  // Same, with a kind number that may be none of the kinds (logged and refused).
  void Show(int type, Camera* uiCamera, Action closeCallBack);
  void Close();
  bool isShown() const;

 private:
  void Finish();
  BackEntry back_;
  bool entryLive_ = false;
};

}  // namespace wobu
