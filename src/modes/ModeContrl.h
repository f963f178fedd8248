#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Button;
class OnlyPageScrollRect;
class RectTransform;
class ScoreManager;
class Text;
struct MainScreenContext;

// The mode pager of the main screen: two pages side by side under the title, classic and
// gravity, and below them two start pages that always show the same page as they do (the
// classic start and the gravity start). The arrows turn both; the page shown is the mode
// stored under "Mode_Value", so the screen reopens on the mode played last.
class ModeContrl : public Behaviour {
 public:
  enum class Mode : int { Classic = 0, Gravity = 1 };

  Ref<Button> gravityButton;  // the arrow to the gravity page
  Ref<Button> classicButton;  // the arrow back to the classic page
  Ref<ScoreManager> scoreManager;
  OnlyPageScrollRect* modePager = nullptr;
  OnlyPageScrollRect* startPager = nullptr;
  Ref<Text> gravityHint;
  Ref<Button> gravityStartButton;
  Ref<GameObject> gravityLock;

  // Wraps the context's mode page and start page into the two pagers, with the gravity pages
  // beside them, the arrows and the gravity guide; nothing when the gravity screen is missing.
  static ModeContrl* Build(MainScreenContext& context);
  static Mode ModeValue();
  static void SetModeValue(Mode mode);
  // The pager of the current main screen, if it has one.
  static ModeContrl* Find();

  void Start() override;
  void OnGravity();
  void OnClassic();
  int Page() const;

 private:
  void JumpTo(int page);
  void OnPageChanged(int page);
};

}  // namespace wobu
