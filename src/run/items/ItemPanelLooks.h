#pragma once

namespace wobu {

class TemplateRegistry;

// The looks of the item panel ("Huvren/SetItemPanel") and the item-received panel
// ("Huvren/GetItemPanel"), on the dialog kit.
class ItemPanelLooks {
 public:
  static void Register(TemplateRegistry& templates);
};

}  // namespace wobu
