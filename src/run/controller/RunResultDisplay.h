#pragma once
#include <functional>
#include <string>

#include "core/ActionExtensions.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;

// What the end of a run tells the player while the camera zooms out over the tower and waits:
// the run's score (counting up), "New Best!" when it beats the record, the coins the run earned,
// and "Tap to continue". A tap (or Space) on no button hands over once to the run, which skips
// the rest of its wait. Everything moves in real time and nothing of it catches taps.
class RunResultDisplay : public Behaviour {
 public:
  // A thumb that was still tapping to jump when the girl was struck does not skip at once.
  static constexpr float kTapDelaySeconds = 0.4f;
  static constexpr float kCountSeconds = 0.6f;
  static constexpr float kPopSeconds = 0.3f;
  // Word ids: the score's title, "New Best!" and "Tap to continue".
  static constexpr int kScoreWordId = 10004;
  static constexpr int kBestWordId = 10105;
  static constexpr int kTapWordId = 10131;

  // Builds the display under the run's canvas, hidden.
  static RunResultDisplay* Build(Transform* ui);

  Ref<RectTransform> panel;
  Ref<CanvasGroup> group;
  Ref<Text> titleText;
  Ref<Text> scoreText;
  Ref<GameObject> bestBadge;
  Ref<RectTransform> coinRow;
  Ref<RectTransform> coinIcon;
  Ref<Text> coinsText;
  Ref<Text> tapText;
  // What counts as the tap on the card; unset, the classic run's (a tap on no button).
  std::function<bool()> tapCheck;

  // Shows the run's outcome; `onTap` runs once, at the first tap after kTapDelaySeconds.
  void Show(int score, bool newBest, int coinsGained, Action onTap);
  void Hide();
  bool IsShown() const;
  bool tapped() const { return tapped_; }
  int score() const { return score_; }
  bool newBest() const { return newBest_; }
  int coinsGained() const { return coins_; }

  void Update() override;

 private:
  Action onTap_;
  double shownAt_ = -1.0;
  bool tapped_ = false;
  int score_ = 0;
  bool newBest_ = false;
  int coins_ = 0;
  int shownScore_ = -1;
};

}  // namespace wobu
