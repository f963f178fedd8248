/*
 * Reads and writes a label through a Text looked up on waking unless one was assigned; with none,
 * reading gives an empty string and writing does nothing.
 */
#include "framework/widgets/text/ButtonWithText.h"

#include "engine/object/GameObject.h"

namespace wobu {

void ButtonWithText::Awake() {
  if (!textObject) textObject = gameObject()->GetComponentInChildren<Text>(true);
}

std::string ButtonWithText::text() const { return textObject ? textObject->text() : std::string(); }

void ButtonWithText::SetText(const std::string& value) {
  if (textObject) textObject->SetText(value);
}

}  // namespace wobu
