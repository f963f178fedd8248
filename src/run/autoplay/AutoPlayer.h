#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "run/controller/GameManager.h"

namespace wobu {

class Button;
class FlyingObject;
class Girl;
class WobuManager;

// A built-in player for demos, soak runs and checks. It presses Start on the title screen, reads
// the block on its way, and taps (through the same input a finger gives) so the girl lands on it
// just as it stops on the axis, with a seeded human timing error; it jumps over low obstacles and
// stays put under high ones. Like a person it sees only what is on screen: a block that arrives
// faster than it can react to is timed by the rhythm, less precisely. In dialogs it answers as a cautious player: it lets a continue
// offer run out, closes notices and declines offers; it taps through the end-of-run card.
class AutoPlayer : public Behaviour {
 public:
  // Standard deviation of the tap timing error, in real seconds: a fixed part, and a part that
  // grows with how far ahead the tap is judged (people time long waits less precisely).
  float timingErrorSeconds = 0.03f;
  float timingErrorPerSecondAhead = 0.02f;
  // Before a block is on screen the player can only go by the rhythm of the blocks before it.
  float guessErrorSeconds = 0.08f;
  // Real seconds from seeing a block to a tap that takes it into account.
  float reactionSeconds = 0.2f;
  // The share of taps made with the mind elsewhere, and their error.
  float lapseChance = 0.03f;
  float lapseErrorSeconds = 0.15f;
  // Real seconds a person takes to press a button on a screen that has just come up.
  float buttonDelaySeconds = 0.8f;
  // Quit once this many runs have returned to the title screen (0: never).
  int runsToPlay = 0;
  // Takes the offers and grants that ask for a video (and watches it), and draws at the gacha
  // between runs while it has the coins; otherwise it declines them, as a cautious player does.
  bool acceptOffers = false;

  // Makes the player (kept across scene changes); the seed drives its timing errors.
  static AutoPlayer* Create(uint64_t seed, int runsToPlay);
  static AutoPlayer* Current();
  // Where a finger presses a button: its screen point, also on a canvas drawn by a camera.
  static Vector2 ScreenPointOf(const Button& button);

  void Update() override;

  // {"frames":…, "runs":[{"score":…, "landed":…, "coinsGained":…, "seconds":…, "gachaCount":…}, …],
  // "highScore":…, "point":…, "playCount":…} for the runs this process has played (by anyone)
  // and the record as it stands.
  static std::string SummaryJson();

  // What the planner decided for one approaching block or obstacle: tap after `delay` scaled
  // seconds (negative: do not tap for it).
  struct Plan {
    float delay = -1.0f;
    bool forJust = false;
  };
  // The jump's timing for a body of gravity `g` and jump speed `v` landing on a block `levelGap`
  // higher: when she passes `levelGap` going up (t1) and coming down (t2).
  static void ClearWindow(float g, float v, float levelGap, float& t1, float& t2);
  // Plans a tap for a block at `x` moving towards the axis at `speed` (units per scaled second).
  static Plan PlanBlock(float x, float speed, float g, float v, float reach, float justSize);
  // Plans a tap to clear a low obstacle at `x` moving at `speed` across the axis.
  static Plan PlanObstacle(float x, float speed, float g, float v, float reach);

 private:
  void PlayRun(GameManager& gm);
  void AnswerDialogs();
  void TapThroughResult(GameManager& gm);
  bool PressButtonNamed(const std::string& name);
  // The collection's dialogs and the gacha (AutoPlayerCollection.cpp): true while one is up.
  bool AnswerCollection();
  // With acceptOffers, on the title screen: off to the gacha while the coins buy a draw; in the
  // gacha: draws, takes the free coins, and goes back. True while it is busy there.
  bool VisitGacha();
  bool PressButtonIn(const std::string& scene, const std::string& name);
  void QueueTap(float x, float y);
  float HumanError(float secondsAhead);
  float GuessError();

  Random random_;
  double waitingSince_ = -1.0;
  double dialogSince_ = -1.0;
  double resultSince_ = -1.0;
  int64_t tapFrame_ = -1;
  // The object the current plan is for, and when (real time) the tap is due.
  int64_t planTarget_ = 0;
  double tapAt_ = -1.0;
  bool planSeen_ = false;
  bool quit_ = false;
  double collectionSince_ = -1.0;
  double gachaSince_ = -1.0;
  int gachaDraws_ = 0;
  // The play count at the last visit of the gacha: one visit between two runs.
  int gachaVisitedAt_ = -1;
};

}  // namespace wobu
