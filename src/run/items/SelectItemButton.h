#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "run/items/ItemManager.h"

namespace wobu {

// One kind's card on the item panel: its stock ("X3") and whether it is taken along (both marks
// shown while it is). A click flips the choice in the store.
class SelectItemButton : public Behaviour {
 public:
  ItemManager::Type type = ItemManager::Type::Roket;
  Ref<GameObject> selectBgObj;
  Ref<GameObject> selectObj;
  Ref<Text> num;

  void OnEnable() override;
  void OnClick();
  void UpdateUI();

 private:
  void ShowMarks();
};

}  // namespace wobu
