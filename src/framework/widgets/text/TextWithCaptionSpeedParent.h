#pragma once
#include <functional>
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

// A caption that types itself out, one character (UTF-8 code point) every
// `intervalForCharacterDisplay` seconds of real time, so it also types while the game's time is
// stopped. While it types, a tap on it shows the whole text at once (ImmidiateEnd, which owners
// may also call, say for a tap anywhere on their dialog); when the caption is complete,
// `onEndChangingCaption` is raised and the end callback of that caption runs once.
//
//   auto* caption = go->AddComponent<TextWithCaptionSpeed>();
//   caption->BeginChangingCaption(UiWords::Get(id), 0.05f, [] { /* show the next button */ });
//
// While it types it catches taps on its rectangle; once complete it lets them through.
// TextWithCaptionSpeed shows the typed part only; RichTextWithCaptionSpeed keeps the rest in
// place, transparent, so lines do not re-wrap as the caption grows.
class TextWithCaptionSpeedParent : public Text, public IPointerClickHandler {
 public:
  UIEvent<> onEndChangingCaption;
  float intervalForCharacterDisplay = 0.05f;
  bool isChangingCaption = false;
  float timeUntilDisplay = 0.0f;
  std::string currentText;
  float timeElapsed = 1.0f;
  int lastUpdateCharacter = -1;
  int textLength = 0;

  // Starts typing `text` (the text shown now when none is given) at `interval` seconds a
  // character (the field's value when none is given); `onEnd` runs once, when this caption ends.
  void BeginChangingCaption();
  void BeginChangingCaption(const std::string& text);
  void BeginChangingCaption(const std::string& text, float interval, std::function<void()> onEnd = {});
  // Shows the whole caption now and ends it.
  void ImmidiateEnd();

  void Update() override;
  void OnPointerClick(PointerEventData& eventData) override;
  bool Raycast(Vector3 worldPoint) const override;

  // Characters (code points) of UTF-8 text, and the first `count` of them.
  static int CharacterCount(const std::string& text);
  static std::string FirstCharacters(const std::string& text, int count);

 protected:
  // Shows `text` with its first `count` characters typed.
  virtual void UpdateText(const std::string& text, int count) = 0;

 private:
  double startTime_ = 0.0;
  std::function<void()> endCallback_;
};

}  // namespace wobu
