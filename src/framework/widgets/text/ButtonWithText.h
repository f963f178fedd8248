#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace wobu {

// A button whose label can be set through the button itself: `text` forwards to `textObject`
// (the first Text under the button when left empty).
class ButtonWithText : public Behaviour {
 public:
  Ref<Text> textObject;

  std::string text() const;
  void SetText(const std::string& value);

  void Awake() override;
};

}  // namespace wobu
