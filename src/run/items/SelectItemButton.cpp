/*
 * Shows one item kind's stock and take-along choice, reading both from ItemManager whenever it is
 * enabled; a tap flips the saved choice and refreshes only the marks, since the stock is
 * unchanged.
 */
#include "run/items/SelectItemButton.h"

#include "engine/object/GameObject.h"

namespace wobu {

void SelectItemButton::OnEnable() {
  UpdateUI();
  ShowMarks();
}

void SelectItemButton::ShowMarks() {
  const bool selected = ItemManager::Selected(type);
  if (selectBgObj) selectBgObj->SetActive(selected);
  if (selectObj) selectObj->SetActive(selected);
}

void SelectItemButton::OnClick() {
  ItemManager::SetSelected(type, !ItemManager::Selected(type));
  ShowMarks();
}

void SelectItemButton::UpdateUI() {
  if (num) num->SetText("X" + std::to_string(ItemManager::Num(type)));
}

}  // namespace wobu
