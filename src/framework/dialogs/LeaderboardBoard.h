#pragma once
#include "engine/animation/AnimationEventListener.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "framework/input/BackEntry.h"

namespace wobu {

class Animator;

// The platform's leaderboard screen as the local stand-in draws it ("Platform/Leaderboard"):
// the board's title, the signed-in player's entry with the best score reported, and a close
// button (the back key closes it too). It fills its texts when it opens.
class LeaderboardBoard : public Behaviour, public AnimationEventListener {
 public:
  Ref<Animator> animator;
  Ref<Text> nameText;
  Ref<Text> scoreText;
  Ref<GameObject> entry;
  Ref<GameObject> emptyNote;

  LeaderboardBoard();
  void Start() override;
  void Close();

 private:
  // Its closing motion, then gone.
  void Leave();
  void OnHided();
  BackEntry back_;
  bool closing_ = false;
};

}  // namespace wobu
