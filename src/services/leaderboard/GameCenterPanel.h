#pragma once
#include <string>

#include "engine/animation/AnimationEventListener.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Animator;

// The notice shown instead of the leaderboard to a player who is not signed in: a message and
// a close button. Its look is the resource "Huvren/GameCenterPanel" (a template the framework
// registers), made on first use at scale 1.
class GameCenterPanel : public Behaviour, public AnimationEventListener {
 public:
  static inline const std::string ResourcePath = "Huvren/GameCenterPanel";

  // Opening and closing motion, when the look has one (its closing clip ends with "OnHided").
  Ref<Animator> animator;

  GameCenterPanel();

  // The open panel, or a new one from the resource; nothing (with an error line) without it.
  static GameCenterPanel* Instance();

  void Start() override;
  void Show();
  // The close button.
  void CloseOnClick();
  bool isClosing() const { return closing_; }

 private:
  void OnHided();
  bool closing_ = false;
};

}  // namespace wobu
