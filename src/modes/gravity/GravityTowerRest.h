#pragma once
#include <string>
#include <vector>

namespace wobu {

class Rigidbody2D;
class Wobu;
class WobuManager;

// Keeps a tall gravity tower standing. The physics solver can carry the weight of a few dozen
// stacked blocks within a step, not of a hundred or more: such a tower sinks into itself and
// buckles although it was built straight. So the deep part of the tower rests: a landed block
// at least `kFreeDepth` levels below the top that has stood still for `kRestTime`, on the table
// or on a resting block, is held where it stands (a joint to the world, so it stays a body with
// its collider) and moves to the resting layer, whose members do not touch each other. The held
// part then costs one joint per block and no contacts, and can sleep, and its animations stop
// (their pose stays); the free blocks above
// lean, slide and fall as before, onto it as onto the table. A block that never comes to rest
// (a leaning part on its way down) stays free, and so does everything above it.
class GravityTowerRest {
 public:
  static constexpr int kFreeDepth = 5;
  // Calm: standing in the column and slower than this along and around, in units and degrees
  // per second, for this long.
  static constexpr float kRestSpeed = 0.5f;
  static constexpr float kRestSpin = 10.0f;
  static constexpr float kRestTime = 0.1f;
  static inline const std::string RestingLayerName = "RestingWobu";

  // The resting layer meets what a landed gravity block meets, except itself. Once per screen,
  // after the gravity layer's collisions are set.
  static int RegisterLayer();

  // One physics step of `dt` seconds over the spawner's landed blocks.
  void Step(WobuManager& wobuManager, float dt);
  // Landed blocks from the bottom that still stand as built: upright, on the axis, each a level
  // above the one below.
  static int StandingCount(const WobuManager& wobuManager);

  // Landed blocks from the bottom that rest.
  int restedCount() const { return rested_; }

 private:
  void Rest(Wobu& block, Rigidbody2D& body);

  int layer_ = -1;
  int rested_ = 0;
  // Per landed block above the rested ones: how long it has stood still.
  std::vector<float> still_;
};

}  // namespace wobu
