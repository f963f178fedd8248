/*
 * Types a caption by elapsed real time, not by counting frames. BeginChangingCaption records the
 * text, start and total time; Update turns the elapsed share into a character count and calls the
 * subclass's UpdateText when that count changes. Both a finished caption and a tapped one end in
 * ImmidiateEnd.
 */
#include "framework/widgets/text/TextWithCaptionSpeedParent.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx, so counting the other bytes counts
// characters.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

int TextWithCaptionSpeedParent::CharacterCount(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string TextWithCaptionSpeedParent::FirstCharacters(const std::string& text, int count) {
  if (count <= 0) return {};
  size_t i = 0;
  int seen = 0;
  for (; i < text.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
      // Stopping at the next character's first byte keeps the last one whole: a count of 1 on a
      // two-byte character returns both bytes.
      if (seen == count) break;
      ++seen;
    }
  }
  return text.substr(0, i);
}

void TextWithCaptionSpeedParent::BeginChangingCaption() { BeginChangingCaption(this->text()); }

void TextWithCaptionSpeedParent::BeginChangingCaption(const std::string& text) {
  BeginChangingCaption(text, intervalForCharacterDisplay);
}

void TextWithCaptionSpeedParent::BeginChangingCaption(const std::string& text, float interval,
                                                      std::function<void()> onEnd) {
  currentText = text;
  textLength = CharacterCount(text);
  // The negated test also catches NaN. An interval of 0 completes the caption at the next Update.
  if (!(interval >= 0.0f) || !std::isfinite(interval)) interval = 0.0f;
  timeUntilDisplay = interval * static_cast<float>(textLength);
  startTime_ = Time::realtimeSinceStartupAsDouble();
  timeElapsed = 0.0f;
  lastUpdateCharacter = -1;
  // Beginning again replaces the callback of an unfinished caption without running it.
  endCallback_ = std::move(onEnd);
  isChangingCaption = true;
  UpdateText(currentText, 0);
}

void TextWithCaptionSpeedParent::Update() {
  if (!isChangingCaption) return;
  timeElapsed = static_cast<float>(Time::realtimeSinceStartupAsDouble() - startTime_);
  const float progress = timeUntilDisplay > 0.0f ? Mathf::Clamp01(timeElapsed / timeUntilDisplay) : 1.0f;
  // Truncation shows a character only after its full interval: 10 characters at 0.05 take 0.5
  // seconds, and after 0.12 seconds 2 are shown.
  const int n = static_cast<int>(progress * static_cast<float>(textLength));
  if (n != lastUpdateCharacter) {
    lastUpdateCharacter = n;
    UpdateText(currentText, n);
  }
  if (n >= textLength) ImmidiateEnd();
}

void TextWithCaptionSpeedParent::ImmidiateEnd() {
  if (!isChangingCaption) return;
  // Cleared before the listeners run, so one that calls this again does not end the caption twice,
  // and one may begin a new caption.
  isChangingCaption = false;
  lastUpdateCharacter = textLength;
  SetText(currentText);
  // The end callback belongs to this caption only; a caption begun from it keeps its own.
  std::function<void()> callback = std::exchange(endCallback_, nullptr);
  onEndChangingCaption.Invoke();
  if (callback) callback();
}

void TextWithCaptionSpeedParent::OnPointerClick(PointerEventData&) { ImmidiateEnd(); }

bool TextWithCaptionSpeedParent::Raycast(Vector3 worldPoint) const {
  return isChangingCaption && Text::Raycast(worldPoint);
}

}  // namespace wobu
