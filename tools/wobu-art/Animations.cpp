// Animation controllers of the girl, blocks, boards, fail objects, pets, eggs, effects and
// displays, and the effects' descriptions (their parts and particles). Node names here are
// the ones the game's builders make (src/collection/looks).
#include <cmath>
#include <string>
#include <vector>

#include "Anim.h"
#include "Art.h"

namespace wobu::art {
namespace {

using json = nlohmann::json;

// ---- the girl ----

const std::string R = "Rig", S = "Rig/Spin", B = "Rig/Spin/Body", H = "Rig/Spin/Body/Head";
// Arms, wings and tail hang under Body while the legs hang directly under Spin, so a tilt or
// breathing scale on Body leaves the legs alone and a turn of Spin carries everything. The strings
// are built from the constants above, so they must stay below them: namespace-scope variables in
// one source file are initialised from top to bottom.
const std::string AL = B + "/ArmL", AR = B + "/ArmR", LL = S + "/LegL", LR = S + "/LegR";
const std::string WL = B + "/Wings/WingL", WR = B + "/Wings/WingR", TL = B + "/Tail";
// The names FaceKey entries may use, and also the node names under Head/Eyes. A face key whose
// name is not in the list matches nothing, so Face would switch every eye node off.
const char* kEyes[] = {"Open", "Closed", "Happy", "Hurt", "Wide"};
const char* kMouths[] = {"Smile", "Open", "Grin", "Wavy"};

// The pose that clips fall back on for whatever they do not key: scales at 1, offsets and angles
// at 0, open eyes and a smile. A property that any girl clip animates belongs here, or its last
// value would stay when a clip without that curve takes over.
std::vector<Rest> GirlRest() {
  std::vector<Rest> r = {{R, "scale.x", 1},     {R, "scale.y", 1},     {R, "position.x", 0},  {R, "position.y", 0},
                         {S, "rotation.z", 0},  {B, "rotation.z", 0},  {B, "scale.y", 1},     {H, "rotation.z", 0},
                         {AL, "rotation.z", 0}, {AR, "rotation.z", 0}, {LL, "rotation.z", 0}, {LR, "rotation.z", 0},
                         {WL, "rotation.z", 0}, {WR, "rotation.z", 0}, {TL, "rotation.z", 0}};
  // Only the name that compares equal gets 1, so exactly one eye node and, in the next loop, one
  // mouth node start active.
  for (const char* e : kEyes) r.push_back({H + "/Eyes/" + e, "active", std::string(e) == "Open" ? 1.0f : 0.0f});
  for (const char* m : kMouths) r.push_back({H + "/Mouth/" + m, "active", std::string(m) == "Smile" ? 1.0f : 0.0f});
  return r;
}

// Face over time: (time, eyes, mouth) steps.
struct FaceKey {
  // Start of the step in seconds; the pair of eyes and mouth holds from here until the next key.
  float t;
  const char* eyes;
  const char* mouth;
};
// Turns the list of faces into one on/off curve per eye and mouth node. Every node gets a key at
// every listed time, 1 if it is the named one and 0 if not, so two eyes never show together. For
// the blink in Idle (Open at 0, Closed at 2.88, Open at 3.02) the Open node gets 1, 0, 1, the
// Closed node 0, 1, 0 and the other three 0, 0, 0.
void Face(Clip& c, std::vector<FaceKey> keys) {
  for (const char* e : kEyes) {
    Keys k;
    for (const auto& f : keys) k.push_back({f.t, std::string(f.eyes) == e ? 1.0f : 0.0f});
    c.Step(H + "/Eyes/" + e, "active", k);
  }
  for (const char* m : kMouths) {
    Keys k;
    for (const auto& f : keys) k.push_back({f.t, std::string(f.mouth) == m ? 1.0f : 0.0f});
    c.Step(H + "/Mouth/" + m, "active", k);
  }
}

void Squash(Clip& c, Keys sx, Keys sy) {
  c.K(R, "scale.x", std::move(sx));
  c.K(R, "scale.y", std::move(sy));
}

// Takes the keys of the right arm and mirrors them, so a key {0.8, 3} puts the right arm at 3 and
// the left at -3 at the same moment. Clips whose arms move differently, such as LongWait, the edge
// landings and the hits, write AR and AL themselves.
void Arms(Clip& c, Keys right) {
  Keys left;
  for (auto [t, v] : right) left.push_back({t, -v});
  c.K(AR, "rotation.z", right);
  c.K(AL, "rotation.z", left);
}

// The same mirroring as Arms, applied to the wings: callers give the right side only, and a
// positive angle there becomes a negative one on the left.
void Wings(Clip& c, Keys right) {
  Keys left;
  for (auto [t, v] : right) left.push_back({t, -v});
  c.K(WR, "rotation.z", right);
  c.K(WL, "rotation.z", left);
}

// Mirrors the right leg to the left one. A positive value sets the legs to opposite angles, and a
// single key holds them there for the whole clip.
void Legs(Clip& c, Keys right) {
  Keys left;
  for (auto [t, v] : right) left.push_back({t, -v});
  c.K(LR, "rotation.z", right);
  c.K(LL, "rotation.z", left);
}

// A transition without conditions, taken when the clip has played through. Exit time counts in
// clip lengths, not seconds: Idle lasts 3.2 s and leaves at 1.0, after its two breaths. As it has
// no condition, it goes last in a state's list.
Transition Exit(const std::string& to, float duration = 0.05f) { return {to, {}, 1.0f, duration}; }
// A transition that waits only for its conditions: the -1 means no exit time, so it can cut a clip
// short at any point. A condition is a bare trigger or bool name, a negated one such as
// "!IsFever", or a comparison such as "LandingType == 1".
Transition When(const std::string& to, std::vector<std::string> conditions, float duration = 0.04f) {
  return {to, std::move(conditions), -1, duration};
}

// The order matters: the last entry asks only for the Landing trigger and would take every landing
// if it came first. With LandingType 3 the second entry matches; with 2, or any number not listed,
// the landing falls through to LandingCenter.
std::vector<Transition> Landings() {
  return {When("LandingJust", {"Landing", "LandingType == 1"}, 0.02f),
          When("LandingLeft", {"Landing", "LandingType == 3"}, 0.02f),
          When("LandingRight", {"Landing", "LandingType == 4"}, 0.02f),
          When("LandingCenter", {"Landing"}, 0.02f)};
}

// Appends b behind a and returns the result; a is taken by value, so the caller's list is not
// changed. Callers put Landings() first, which keeps a landing ahead of the state's own exits.
std::vector<Transition> Plus(std::vector<Transition> a, const std::vector<Transition>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Builds the girl's state machine: parameters and rest pose, then states, then any-state
// transitions, and the file last. Landings are listed state by state instead of under any state,
// so the hit, down, rocket, goal and cheer states do not react to the Landing trigger. A new state
// that should be able to land needs Landings() in its own list.
void GirlAnimations(const std::string& root) {
  Controller g;
  for (const char* t : {"Begin", "Jump", "Landing", "HitRight", "HitLeft", "Continue", "StandbyRocket", "ChangeAvatar",
                        "LongWait", "Goal", "GetAvatar", "Gacha"})
    g.Trigger(t);
  // The starting values pick the plain variants: JumpType 1 matches neither fever jump, and
  // LandingType 2 matches no special landing, so it ends in LandingCenter.
  g.Int("JumpType", 1).Int("LandingType", 2).Bool("IsFever").Bool("IsRocket");
  g.SetRest(GirlRest());

  // Idle: breathing, a soft sway, a blink near the end of every 3.2 s; after two breaths she
  // rests, so a screen left alone comes to a stop (the long-wait wave wakes her every 15 s).
  Clip idle("Idle", 3.2f, true);
  // Two breaths in one loop, with peaks at 0.8 and 2.4 s. First and last key are equal, here and
  // in the other swaying loops, so the repeat shows no jump.
  idle.K(B, "scale.y", {{0, 1}, {0.8f, 1.022f}, {1.6f, 1}, {2.4f, 1.022f}, {3.2f, 1}});
  idle.K(H, "rotation.z", {{0, 0}, {1.6f, 2.5f}, {3.2f, 0}});
  Arms(idle, {{0, 0}, {0.8f, 3}, {1.6f, 0}, {2.4f, 3}, {3.2f, 0}});
  Face(idle, {{0, "Open", "Smile"}, {2.88f, "Closed", "Smile"}, {3.02f, "Open", "Smile"}});
  // Landings and the two conditional transitions come before the unconditional exit, so a pending
  // fever or wave is considered before she settles into Rest.
  g.State(idle, Plus(Landings(), {When("LongWait", {"LongWait"}, 0.1f), When("FeverIdle", {"IsFever"}, 0.1f),
                                  Exit("Rest", 0.2f)}));

  // Rest: standing still, with the blink every 3.2 s.
  Clip resting("Rest", 3.2f, true);
  // Only the face is keyed; body, arms, legs and wings get their values from GirlRest. There is no
  // timed exit, so she stays here until a trigger or fever moves her on.
  Face(resting, {{0, "Open", "Smile"}, {2.88f, "Closed", "Smile"}, {3.02f, "Open", "Smile"}});
  g.State(resting, Plus(Landings(), {When("LongWait", {"LongWait"}, 0.1f), When("FeverIdle", {"IsFever"}, 0.1f)}));

  Clip fever("FeverIdle", 0.8f, true);
  // Two hops per loop. The squash below follows them: widest and lowest (1.04 by 0.96) while she
  // touches down at 0, 0.4 and 0.8 s, slimmer and taller at the top of each hop. The arms swing
  // only once in that time.
  fever.K(R, "position.y", {{0, 0}, {0.2f, 0.07f}, {0.4f, 0}, {0.6f, 0.07f}, {0.8f, 0}});
  Squash(fever, {{0, 1.04f}, {0.2f, 0.98f}, {0.4f, 1.04f}, {0.6f, 0.98f}, {0.8f, 1.04f}},
         {{0, 0.96f}, {0.2f, 1.03f}, {0.4f, 0.96f}, {0.6f, 1.03f}, {0.8f, 0.96f}});
  Arms(fever, {{0, 20}, {0.4f, 40}, {0.8f, 20}});
  Wings(fever, {{0, 0}, {0.2f, 18}, {0.4f, 0}, {0.6f, 18}, {0.8f, 0}});
  Face(fever, {{0, "Happy", "Grin"}});
  g.State(fever, Plus(Landings(), {When("Idle", {"!IsFever"}, 0.1f)}));

  Clip begin("Begin", 0.3f);
  // The face changes back to Open and Smile at 0.28 s, just before the exit at 0.3 s, so it
  // already agrees with the first face of Idle when the blend begins.
  Squash(begin, {{0, 1}, {0.08f, 1.1f}, {0.18f, 0.95f}, {0.3f, 1}}, {{0, 1}, {0.08f, 0.9f}, {0.18f, 1.06f}, {0.3f, 1}});
  Arms(begin, {{0, 0}, {0.12f, 60}, {0.3f, 0}});
  Face(begin, {{0, "Happy", "Grin"}, {0.28f, "Open", "Smile"}});
  g.State(begin, Plus(Landings(), {Exit("Idle")}));

  Clip wait("LongWait", 1.6f);
  // Only the right arm waves, so the curve is written directly; Arms would raise the left one as
  // well. The left arm keeps its rest angle.
  wait.K(AR, "rotation.z", {{0, 0}, {0.25f, 115}, {0.45f, 92}, {0.65f, 118}, {0.85f, 92}, {1.05f, 118}, {1.35f, 110}, {1.6f, 0}});
  wait.K(H, "rotation.z", {{0, 0}, {0.3f, 8}, {1.3f, 8}, {1.6f, 0}});
  wait.K(R, "position.y", {{0, 0}, {0.2f, 0.05f}, {0.4f, 0}, {1.6f, 0}});
  Face(wait, {{0, "Happy", "Open"}, {1.45f, "Open", "Smile"}});
  g.State(wait, Plus(Landings(), {Exit("Idle", 0.1f)}));

  // Jump: squash, then stretch with arms up; then the air pose until she lands.
  Clip jump("Jump", 0.3f);
  // Wide and low at 0.05 s (1.14 by 0.84), then narrow and tall at 0.13 s (0.88 by 1.14). The last
  // keys of this clip, scale 0.96 by 1.05, arms 104, legs 10 and wings 6, are the first keys of
  // Air, so change both clips together or the hand-over will show.
  Squash(jump, {{0, 1}, {0.05f, 1.14f}, {0.13f, 0.88f}, {0.3f, 0.96f}}, {{0, 1}, {0.05f, 0.84f}, {0.13f, 1.14f}, {0.3f, 1.05f}});
  Arms(jump, {{0, 0}, {0.1f, 112}, {0.3f, 104}});
  Legs(jump, {{0, 0}, {0.12f, 16}, {0.3f, 10}});
  Wings(jump, {{0, 0}, {0.08f, 30}, {0.16f, -10}, {0.24f, 26}, {0.3f, 6}});
  Face(jump, {{0, "Closed", "Open"}, {0.1f, "Happy", "Open"}});
  g.State(jump, Plus(Landings(), {Exit("Air")}));

  Clip air("Air", 0.5f, true);
  // Loops for as long as she is off the ground. Nothing here is timed: she leaves Air by a landing
  // or by one of the any-state transitions.
  Squash(air, {{0, 0.96f}, {0.25f, 0.98f}, {0.5f, 0.96f}}, {{0, 1.05f}, {0.25f, 1.03f}, {0.5f, 1.05f}});
  Arms(air, {{0, 104}, {0.25f, 112}, {0.5f, 104}});
  Legs(air, {{0, 10}, {0.25f, 14}, {0.5f, 10}});
  Wings(air, {{0, 6}, {0.12f, 28}, {0.25f, 0}, {0.37f, 28}, {0.5f, 6}});
  Face(air, {{0, "Happy", "Open"}});
  g.State(air, Landings());

  // One pass per side: pass 0 builds FeverJumpLeft with positive angles, pass 1 FeverJumpRight
  // with negative ones. Apart from the turn, the two clips are the same.
  for (int side = 0; side < 2; ++side) {
    // Fever jumps flip her to one side and the other.
    const float dir = side == 0 ? 1.0f : -1.0f;
    Clip flip(side == 0 ? "FeverJumpLeft" : "FeverJumpRight", 0.4f);
    Squash(flip, {{0, 1}, {0.05f, 1.12f}, {0.12f, 0.9f}, {0.4f, 0.97f}}, {{0, 1}, {0.05f, 0.86f}, {0.12f, 1.12f}, {0.4f, 1.04f}});
    // Stays upright for 0.08 s while the squash plays, makes one full turn by 0.36 s and holds
    // there until the end. 360 degrees looks the same as upright, which is how Air draws her next.
    flip.K(S, "rotation.z", {{0, 0}, {0.08f, 0}, {0.36f, 360 * dir}, {0.4f, 360 * dir}});
    Arms(flip, {{0, 0}, {0.1f, 116}, {0.4f, 104}});
    Legs(flip, {{0, 0}, {0.12f, 24}, {0.4f, 10}});
    Wings(flip, {{0, 0}, {0.1f, 30}, {0.2f, 0}, {0.3f, 30}, {0.4f, 6}});
    Face(flip, {{0, "Happy", "Grin"}});
    g.State(flip, Plus(Landings(), {Exit("Air")}));
  }

  Clip just("LandingJust", 0.32f);
  // Starts already squashed, at 1.16 by 0.84, because the clip begins at the moment of contact.
  // The other landings start milder: 1.12 by 0.88 in the centre and 1.1 by 0.9 at an edge.
  Squash(just, {{0, 1.16f}, {0.08f, 0.94f}, {0.18f, 1.04f}, {0.32f, 1}}, {{0, 0.84f}, {0.08f, 1.08f}, {0.18f, 0.97f}, {0.32f, 1}});
  Arms(just, {{0, 80}, {0.12f, 60}, {0.32f, 0}});
  Face(just, {{0, "Happy", "Grin"}});
  g.State(just, Plus(Landings(), {Exit("Idle")}));

  Clip center("LandingCenter", 0.24f);
  Squash(center, {{0, 1.12f}, {0.1f, 0.97f}, {0.24f, 1}}, {{0, 0.88f}, {0.1f, 1.04f}, {0.24f, 1}});
  Arms(center, {{0, 30}, {0.24f, 0}});
  Face(center, {{0, "Open", "Smile"}});
  g.State(center, Plus(Landings(), {Exit("Idle")}));

  for (int side = 0; side < 2; ++side) {
    // Landed near an edge: she teeters and flails.
    const float dir = side == 0 ? 1.0f : -1.0f;
    Clip edge(side == 0 ? "LandingLeft" : "LandingRight", 0.4f);
    Squash(edge, {{0, 1.1f}, {0.1f, 0.98f}, {0.4f, 1}}, {{0, 0.9f}, {0.1f, 1.03f}, {0.4f, 1}});
    // A swing that dies out: for the left side 12, -6, 3 and 0 degrees, and the same with opposite
    // signs for the right.
    edge.K(S, "rotation.z", {{0, 0}, {0.1f, 12 * dir}, {0.22f, -6 * dir}, {0.32f, 3 * dir}, {0.4f, 0}});
    // The arms are written one by one so that they flail out of step: the right peaks at 104 after
    // 0.1 s, the left at -106 after 0.2 s. These keys are not multiplied by dir, so both edge
    // clips flail alike.
    edge.K(AR, "rotation.z", {{0, 40}, {0.1f, 104}, {0.2f, 60}, {0.3f, 96}, {0.4f, 0}});
    edge.K(AL, "rotation.z", {{0, -40}, {0.1f, -80}, {0.2f, -106}, {0.3f, -70}, {0.4f, 0}});
    Face(edge, {{0, "Wide", "Wavy"}, {0.36f, "Open", "Smile"}});
    g.State(edge, Plus(Landings(), {Exit("Idle")}));
  }

  for (int side = 0; side < 2; ++side) {
    // A blow from her right knocks her to the left (and the other way); the miss is decided
    // at 0.5 s, when the clip raises OnEvent1.
    const float dir = side == 0 ? 1.0f : -1.0f;
    Clip hit(side == 0 ? "HitRight" : "HitLeft", 0.6f);
    // Ends at 10 degrees times dir, which is the first key of the matching Down clip, so she sinks
    // into the loop without a jerk.
    hit.K(S, "rotation.z", {{0, 0}, {0.06f, 24 * dir}, {0.14f, 14 * dir}, {0.22f, 22 * dir}, {0.45f, 16 * dir}, {0.6f, 10 * dir}});
    // A shake that fades: for HitRight -0.06, 0.04, -0.05, 0.03, -0.02 and then 0 from 0.26 s on.
    // The first push goes against the sign of the tilt.
    hit.K(R, "position.x", {{0, 0}, {0.04f, -0.06f * dir}, {0.08f, 0.04f * dir}, {0.12f, -0.05f * dir}, {0.16f, 0.03f * dir},
                            {0.2f, -0.02f * dir}, {0.26f, 0}, {0.6f, 0}});
    Squash(hit, {{0, 0.9f}, {0.08f, 1.06f}, {0.2f, 1}, {0.6f, 1}}, {{0, 1.1f}, {0.08f, 0.95f}, {0.2f, 1}, {0.6f, 1}});
    hit.K(AR, "rotation.z", {{0, 0}, {0.08f, 110}, {0.3f, 86}, {0.6f, 66}});
    hit.K(AL, "rotation.z", {{0, 0}, {0.08f, -114}, {0.3f, -92}, {0.6f, -66}});
    Face(hit, {{0, "Hurt", "Wavy"}});
    // The event has to lie inside the clip, before the exit at 0.6 s, to be raised while the state
    // is still playing.
    hit.Event(0.5f, "OnEvent1");
    // The only way on from a hit is the matching Down state. Landings are left out on purpose of
    // the list, so a Landing trigger cannot stand her up in the middle of the fall.
    g.State(hit, {Exit(side == 0 ? "DownRight" : "DownLeft", 0.1f)});
    Clip down(side == 0 ? "DownRight" : "DownLeft", 1.2f, true);
    down.K(S, "rotation.z", {{0, 10 * dir}, {0.6f, 6 * dir}, {1.2f, 10 * dir}});
    down.K(H, "rotation.z", {{0, -5}, {0.3f, 5}, {0.6f, -5}, {0.9f, 5}, {1.2f, -5}});
    Arms(down, {{0, 70}, {0.6f, 60}, {1.2f, 70}});
    Face(down, {{0, "Hurt", "Wavy"}});
    // No transitions of its own: she stays down until an any-state transition, such as Continue or
    // ChangeAvatar, takes over.
    g.State(down, {});
  }

  Clip cont("Continue", 0.4f);
  // Starts at half size on both axes, so she grows into view instead of being squashed, overshoots
  // to 1.18 and settles at 1.
  Squash(cont, {{0, 0.5f}, {0.16f, 1.18f}, {0.28f, 0.94f}, {0.4f, 1}}, {{0, 0.5f}, {0.16f, 1.18f}, {0.28f, 1.04f}, {0.4f, 1}});
  Arms(cont, {{0, 112}, {0.4f, 104}});
  Face(cont, {{0, "Happy", "Grin"}});
  // Leads to Air and not to Idle: she comes back in mid-air, with the arms already at the 104
  // degrees where Air begins.
  g.State(cont, Plus(Landings(), {Exit("Air")}));

  Clip standby("RocketStandby", 0.4f, true);
  Squash(standby, {{0, 1.08f}, {0.2f, 1.1f}, {0.4f, 1.08f}}, {{0, 0.9f}, {0.2f, 0.88f}, {0.4f, 0.9f}});
  // A tremble in the first half of each loop, at most 0.015 to either side, then still until 0.4
  // s.
  standby.K(R, "position.x", {{0, 0}, {0.05f, 0.015f}, {0.1f, -0.015f}, {0.15f, 0.015f}, {0.2f, 0}, {0.4f, 0}});
  Arms(standby, {{0, 118}, {0.2f, 112}, {0.4f, 118}});
  // A single key is a constant pose: the right leg is held at -6 and the left at 6, while the
  // other clips with leg keys use positive values.
  Legs(standby, {{0, -6}});
  Face(standby, {{0, "Wide", "Grin"}});
  // The rocket runs on the IsRocket bool: standby waits for it to become true, and RocketClimb
  // drops to Air once it is false again. Neither state listens to landings.
  g.State(standby, {When("RocketClimb", {"IsRocket"}, 0.05f)});

  Clip climb("RocketClimb", 0.3f, true);
  Squash(climb, {{0, 0.9f}, {0.15f, 0.93f}, {0.3f, 0.9f}}, {{0, 1.12f}, {0.15f, 1.09f}, {0.3f, 1.12f}});
  climb.K(R, "position.x", {{0, 0}, {0.075f, 0.02f}, {0.15f, 0}, {0.225f, -0.02f}, {0.3f, 0}});
  Arms(climb, {{0, 120}});
  Legs(climb, {{0, 4}});
  Wings(climb, {{0, 10}, {0.15f, 30}, {0.3f, 10}});
  Face(climb, {{0, "Happy", "Open"}});
  g.State(climb, {When("Air", {"!IsRocket"}, 0.05f)});

  Clip goal("Goal", 1.0f);
  // Two hops, 0.5 and then 0.4 high. The squash keys meet the ground contacts at 0.4 and 0.8 s, so
  // moving a hop means moving those keys as well.
  goal.K(R, "position.y", {{0, 0}, {0.2f, 0.5f}, {0.4f, 0}, {0.6f, 0.4f}, {0.8f, 0}, {1.0f, 0}});
  Squash(goal, {{0, 1.1f}, {0.1f, 0.92f}, {0.4f, 1.1f}, {0.5f, 0.94f}, {0.8f, 1.08f}, {1.0f, 1}},
         {{0, 0.9f}, {0.1f, 1.1f}, {0.4f, 0.9f}, {0.5f, 1.08f}, {0.8f, 0.92f}, {1.0f, 1}});
  Arms(goal, {{0, 0}, {0.12f, 118}, {0.9f, 112}, {1.0f, 100}});
  Face(goal, {{0, "Happy", "Grin"}});
  g.State(goal, {Exit("Celebrate", 0.1f)});

  Clip cheer("Celebrate", 0.6f, true);
  cheer.K(R, "position.y", {{0, 0}, {0.15f, 0.12f}, {0.3f, 0}, {0.6f, 0}});
  Arms(cheer, {{0, 100}, {0.15f, 118}, {0.3f, 100}, {0.6f, 100}});
  Face(cheer, {{0, "Happy", "Grin"}});
  // A resting point after Goal: it loops without transitions until an any-state trigger fires.
  g.State(cheer, {});

  Clip change("ChangeAvatar", 0.36f);
  Squash(change, {{0, 0.2f}, {0.14f, 1.16f}, {0.24f, 0.95f}, {0.36f, 1}}, {{0, 0.2f}, {0.14f, 1.16f}, {0.24f, 1.03f}, {0.36f, 1}});
  Arms(change, {{0, 100}, {0.36f, 0}});
  Face(change, {{0, "Happy", "Grin"}, {0.34f, "Open", "Smile"}});
  g.State(change, Plus(Landings(), {Exit("Idle")}));

  // Any-state transitions work from every state, including those without a list of their own. The
  // last argument lets a state restart itself: a second ChangeAvatar, Begin or Continue plays from
  // the start, while the entries with false leave the running clip alone. Goal appears three times
  // because conditions in one entry must all hold, so alternative triggers need separate entries.
  g.Any({"ChangeAvatar", {"ChangeAvatar"}, -1, 0.02f, true});
  g.Any({"Begin", {"Begin"}, -1, 0.04f, true});
  g.Any({"Continue", {"Continue"}, -1, 0.02f, true});
  g.Any({"Goal", {"Goal"}, -1, 0.05f, false});
  // Shown in a grant dialog: the same cheer.
  g.Any({"Goal", {"GetAvatar"}, -1, 0.05f, false});
  // The gacha's shopkeeper hands out a prize.
  g.Any({"Goal", {"Gacha"}, -1, 0.05f, false});
  g.Any({"HitRight", {"HitRight"}, -1, 0.02f, false});
  g.Any({"HitLeft", {"HitLeft"}, -1, 0.02f, false});
  g.Any({"RocketStandby", {"StandbyRocket"}, -1, 0.05f, false});
  // The two fever jumps come before the plain one, whose only condition is the trigger and which
  // would otherwise take them too. JumpType 3 passes the first entry and matches the second; 1
  // reaches the last.
  g.Any({"FeverJumpLeft", {"Jump", "JumpType == 2"}, -1, 0.02f, false});
  g.Any({"FeverJumpRight", {"Jump", "JumpType == 3"}, -1, 0.02f, false});
  g.Any({"Jump", {"Jump"}, -1, 0.02f, false});
  g.Default("Idle");
  // Write comes last because it puts out what has been collected so far; a state or transition
  // added after it would not be in the file.
  g.Write(root, "Animations/Girl/Girl.json");
}

// ---- blocks and boards ----

void BlockAnimations(const std::string& root) {
  const std::string V = "Visual";
  Controller w;
  w.Bool("IsMoveRight").Trigger("Spawn").Trigger("Stop").Trigger("Hit").Trigger("Landing").Trigger("Bonus");
  w.Trigger("ChangeAvatar").Int("LandingType", 2);
  // Gleam is transparent and Sparkle inactive at rest, so clips that do not call gleam also clear
  // away a shine that an interrupted clip left behind.
  w.SetRest({{V, "scale.x", 1},
             {V, "scale.y", 1},
             {V, "rotation.z", 0},
             {V, "position.x", 0},
             {V + "/Gleam", "alpha", 0},
             {V + "/Sparkle", "active", 0},
             {V + "/Sparkle", "scale.x", 1},
             {V + "/Sparkle", "scale.y", 1},
             {V + "/Sparkle", "rotation.z", 0}});
  // Adds a shine to a clip: the glow rises from start to peak and fades by end, while the sparkle
  // appears, swells to 1.3 and shrinks, turning 90 degrees. For LandingJust (0.02, 0.1, 0.36) the
  // glow reaches 0.75 at 0.1 s and is gone at 0.36 s, the end of the clip. Pass an end no later
  // than the clip's length.
  auto gleam = [&](Clip& c, float start, float peak, float end) {
    c.K(V + "/Gleam", "alpha", {{0, 0}, {start, 0}, {peak, 0.75f}, {end, 0}});
    c.Step(V + "/Sparkle", "active", {{0, 0}, {start, 1}, {end, 0}});
    c.K(V + "/Sparkle", "scale.x", {{0, 0.2f}, {start, 0.2f}, {peak, 1.3f}, {end, 0.2f}});
    c.K(V + "/Sparkle", "scale.y", {{0, 0.2f}, {start, 0.2f}, {peak, 1.3f}, {end, 0.2f}});
    c.K(V + "/Sparkle", "rotation.z", {{0, 0}, {end, 90}});
  };
  // A clip without curves still has a job: it writes the rest values and so puts the block back in
  // its neutral pose.
  Clip idle("Idle", 1, true);
  w.State(idle);
  for (int side = 0; side < 2; ++side) {
    // Moving: leaning a little into the way it goes, with a soft wobble.
    const float dir = side == 0 ? 1.0f : -1.0f;
    Clip move(side == 0 ? "MovingLeft" : "MovingRight", 0.6f, true);
    move.K(V, "rotation.z", {{0, 2 * dir}, {0.3f, 3.5f * dir}, {0.6f, 2 * dir}});
    move.K(V, "scale.y", {{0, 1}, {0.3f, 1.02f}, {0.6f, 1}});
    // The moving states have no transitions, so the direction is chosen once, on leaving Spawn. A
    // later change of IsMoveRight does not turn the lean round; only a trigger ends the movement.
    w.State(move);
  }
  Clip spawn("Spawn", 0.24f);
  spawn.K(V, "scale.x", {{0, 0.6f}, {0.14f, 1.06f}, {0.24f, 1}});
  spawn.K(V, "scale.y", {{0, 0.6f}, {0.14f, 1.06f}, {0.24f, 1}});
  // Both leave at the end of the clip. The first needs IsMoveRight, the second has no condition
  // and takes what is left, so swapping them would send every block to MovingLeft.
  w.State(spawn, {{"MovingRight", {"IsMoveRight"}, 1.0f, 0.05f}, {"MovingLeft", {}, 1.0f, 0.05f}});
  Clip stop("Stop", 0.3f);
  stop.K(V, "scale.x", {{0, 1.08f}, {0.1f, 0.96f}, {0.2f, 1.02f}, {0.3f, 1}});
  stop.K(V, "scale.y", {{0, 0.92f}, {0.1f, 1.04f}, {0.2f, 0.98f}, {0.3f, 1}});
  stop.K(V, "rotation.z", {{0, -2}, {0.1f, 2}, {0.2f, -1}, {0.3f, 0}});
  w.State(stop, {Exit("Idle")});
  Clip hit("Hit", 0.3f);
  hit.K(V, "rotation.z", {{0, 0}, {0.05f, 6}, {0.1f, -6}, {0.15f, 4}, {0.2f, -3}, {0.3f, 0}});
  hit.K(V, "position.x", {{0, 0}, {0.05f, 0.06f}, {0.1f, -0.06f}, {0.15f, 0.03f}, {0.3f, 0}});
  w.State(hit, {Exit("Idle")});
  Clip just("LandingJust", 0.36f);
  just.K(V, "scale.x", {{0, 1}, {0.06f, 1.08f}, {0.16f, 0.97f}, {0.36f, 1}});
  just.K(V, "scale.y", {{0, 1}, {0.06f, 0.88f}, {0.16f, 1.04f}, {0.36f, 1}});
  gleam(just, 0.02f, 0.1f, 0.36f);
  w.State(just, {Exit("Idle")});
  Clip center("LandingCenter", 0.24f);
  center.K(V, "scale.x", {{0, 1}, {0.06f, 1.06f}, {0.24f, 1}});
  center.K(V, "scale.y", {{0, 1}, {0.06f, 0.92f}, {0.24f, 1}});
  w.State(center, {Exit("Idle")});
  for (int side = 0; side < 2; ++side) {
    const float dir = side == 0 ? 1.0f : -1.0f;
    Clip edge(side == 0 ? "LandingLeft" : "LandingRight", 0.3f);
    edge.K(V, "rotation.z", {{0, 0}, {0.06f, 4 * dir}, {0.16f, -2 * dir}, {0.3f, 0}});
    edge.K(V, "scale.y", {{0, 1}, {0.06f, 0.94f}, {0.3f, 1}});
    w.State(edge, {Exit("Idle")});
  }
  Clip bonus("Bonus", 0.4f);
  gleam(bonus, 0.0f, 0.12f, 0.4f);
  bonus.K(V, "scale.y", {{0, 1}, {0.1f, 1.04f}, {0.4f, 1}});
  w.State(bonus, {Exit("Idle")});
  Clip change("ChangeAvatar", 0.3f);
  change.K(V, "scale.x", {{0, 0.8f}, {0.15f, 1.08f}, {0.3f, 1}});
  change.K(V, "scale.y", {{0, 0.8f}, {0.15f, 1.08f}, {0.3f, 1}});
  gleam(change, 0.0f, 0.1f, 0.3f);
  w.State(change, {Exit("Idle")});
  w.Any({"Spawn", {"Spawn"}, -1, 0.0f, true});
  w.Any({"Stop", {"Stop"}, -1, 0.02f, true});
  w.Any({"Hit", {"Hit"}, -1, 0.02f, true});
  // Same LandingType numbers and same order as in Landings(): special cases first, the bare
  // trigger last. A duration of 0 starts the squash at once, and the true lets a new landing
  // restart a clip that is still playing.
  w.Any({"LandingJust", {"Landing", "LandingType == 1"}, -1, 0.0f, true});
  w.Any({"LandingLeft", {"Landing", "LandingType == 3"}, -1, 0.0f, true});
  w.Any({"LandingRight", {"Landing", "LandingType == 4"}, -1, 0.0f, true});
  w.Any({"LandingCenter", {"Landing"}, -1, 0.0f, true});
  w.Any({"Bonus", {"Bonus"}, -1, 0.0f, true});
  w.Any({"ChangeAvatar", {"ChangeAvatar"}, -1, 0.0f, true});
  w.Default("Idle");
  w.Write(root, "Animations/Wobu/Wobu.json");

  Controller board;
  board.Bool("IsMoveRight").Trigger("Hide");
  board.SetRest({{"Plank", "scale.x", 1}, {"Plank", "scale.y", 1}, {"Plank", "position.y", 0}, {"Plank", "alpha", 1},
                 {"Plank", "active", 1}});
  for (int side = 0; side < 2; ++side) {
    // The plank is mirrored with a negative width instead of a second picture: 1 for MoveLeft, -1
    // for MoveRight.
    const float flip = side == 0 ? 1.0f : -1.0f;
    Clip ride(side == 0 ? "MoveLeft" : "MoveRight", 0.5f, true);
    ride.K("Plank", "scale.x", {{0, flip}});
    ride.K("Plank", "position.y", {{0, 0}, {0.25f, 0.04f}, {0.5f, 0}});
    // The duration is 0 because a blend between a width of 1 and -1 would pass through 0 and
    // flatten the plank for a moment.
    board.State(ride, side == 0 ? std::vector<Transition>{When("MoveRight", {"IsMoveRight"}, 0)}
                                : std::vector<Transition>{When("MoveLeft", {"!IsMoveRight"}, 0)});
  }
  Clip hide("Hide", 0.25f);
  hide.K("Plank", "scale.x", {{0, 1}, {0.25f, 1.3f}});
  hide.K("Plank", "scale.y", {{0, 1}, {0.25f, 0.4f}});
  hide.K("Plank", "position.y", {{0, 0}, {0.25f, 0.2f}});
  hide.K("Plank", "alpha", {{0, 1}, {0.25f, 0}});
  hide.Step("Plank", "active", {{0, 1}, {0.25f, 0}});
  board.State(hide, {Exit("Hidden", 0)});
  Clip hidden("Hidden", 1, true);
  // The rest value of active is 1, so this clip has to key 0 itself; without it, entering Hidden
  // would bring the plank back.
  hidden.Step("Plank", "active", {{0, 0}});
  hidden.K("Plank", "alpha", {{0, 0}});
  board.State(hidden);
  board.Any({"Hide", {"Hide"}, -1, 0, false});
  board.Default("MoveLeft");
  board.Write(root, "Animations/Wobu/Board.json");
}

// ---- fail objects ----

void FailAnimations(const std::string& root) {
  // Shared set-up of the three fail objects: the same parameters, and a rest width of 1 added to
  // the caller's list. That rest width matters because only the right-facing clips key -1; it
  // turns the picture back when a left-facing clip starts.
  auto base = [](Controller& c, std::vector<Rest> rest) {
    c.Bool("IsMoveRight").Trigger("Stop");
    rest.push_back({"Visual", "scale.x", 1});
    c.SetRest(rest);
  };
  {
    Controller c;
    base(c, {{"Visual", "rotation.z", 0}, {"Visual", "scale.y", 1}});
    Clip left("RollLeft", 0.8f, true);
    // Linear, so the roll keeps a steady 450 degrees a second; smooth keys would slow it at each
    // loop. 360 looks the same as 0, which hides the restart. RollRight turns the other way and is
    // mirrored too.
    left.K("Visual", "rotation.z", {{0, 0}, {0.8f, 360}}, "linear");
    Clip right("RollRight", 0.8f, true);
    right.K("Visual", "rotation.z", {{0, 0}, {0.8f, -360}}, "linear");
    right.K("Visual", "scale.x", {{0, -1}});
    Clip stopped("Stopped", 0.3f);
    stopped.K("Visual", "scale.y", {{0, 0.85f}, {0.15f, 1.08f}, {0.3f, 1}});
    c.State(left, {When("RollRight", {"IsMoveRight"}, 0)}).State(right, {When("RollLeft", {"!IsMoveRight"}, 0)});
    c.State(stopped);
    // Stopped has no transitions and Stop is the only any-state trigger, so a stopped object does
    // not start moving again through this controller.
    c.Any({"Stopped", {"Stop"}, -1, 0, false});
    c.Default("RollLeft");
    c.Write(root, "Animations/Fail/Spikes.json");
  }
  {
    Controller c;
    base(c, {{"Visual/WingUp", "rotation.z", 0}, {"Visual/WingDown", "rotation.z", 0}, {"Visual", "position.y", 0},
             {"Visual", "rotation.z", 0}});
    for (int side = 0; side < 2; ++side) {
      Clip fly(side == 0 ? "FlyLeft" : "FlyRight", 0.3f, true);
      fly.K("Visual/WingUp", "rotation.z", {{0, 0}, {0.15f, -50}, {0.3f, 0}});
      fly.K("Visual/WingDown", "rotation.z", {{0, 0}, {0.15f, 40}, {0.3f, 0}});
      fly.K("Visual", "position.y", {{0, 0}, {0.15f, 0.06f}, {0.3f, 0}});
      // The left clip needs no counterpart, since the rest width from base already gives 1.
      if (side == 1) fly.K("Visual", "scale.x", {{0, -1}});
      // Each direction watches for the opposite value of IsMoveRight and switches without a blend,
      // as the mirrored width must not pass through 0.
      c.State(fly, {When(side == 0 ? "FlyRight" : "FlyLeft", {side == 0 ? "IsMoveRight" : "!IsMoveRight"}, 0)});
    }
    Clip stopped("Stopped", 0.4f);
    stopped.K("Visual", "rotation.z", {{0, 0}, {0.1f, 15}, {0.2f, -12}, {0.3f, 6}, {0.4f, 0}});
    c.State(stopped);
    c.Any({"Stopped", {"Stop"}, -1, 0, false});
    c.Default("FlyLeft");
    c.Write(root, "Animations/Fail/Bird.json");
  }
  {
    Controller c;
    base(c, {{"Visual/Bolt", "active", 1}, {"Visual", "position.y", 0}, {"Visual", "scale.y", 1}});
    for (int side = 0; side < 2; ++side) {
      Clip drift(side == 0 ? "DriftLeft" : "DriftRight", 0.9f, true);
      drift.K("Visual", "position.y", {{0, 0}, {0.45f, 0.08f}, {0.9f, 0}});
      // An uneven flicker: lit until 0.2 s, dark until 0.3, a short flash until 0.36, dark until
      // 0.6 and lit to the end of the loop.
      drift.Step("Visual/Bolt", "active", {{0, 1}, {0.2f, 0}, {0.3f, 1}, {0.36f, 0}, {0.6f, 1}});
      if (side == 1) drift.K("Visual", "scale.x", {{0, -1}});
      c.State(drift, {When(side == 0 ? "DriftRight" : "DriftLeft", {side == 0 ? "IsMoveRight" : "!IsMoveRight"}, 0)});
    }
    Clip stopped("Stopped", 0.3f);
    stopped.K("Visual", "scale.y", {{0, 1.1f}, {0.15f, 0.94f}, {0.3f, 1}});
    c.State(stopped);
    c.Any({"Stopped", {"Stop"}, -1, 0, false});
    c.Default("DriftLeft");
    c.Write(root, "Animations/Fail/Thundercloud.json");
  }
}

// ---- pets and eggs ----

void PetAnimations(const std::string& root) {
  Controller p;
  p.Trigger("Begin").Trigger("Fall").Bool("IsJumping").Bool("IsFever");
  p.SetRest({{"Visual", "scale.x", 1},
             {"Visual", "scale.y", 1},
             {"Visual", "position.y", 0},
             {"Visual", "rotation.z", 0},
             {"Visual/Head", "rotation.z", 0},
             {"Visual/Tail", "rotation.z", 0},
             {"Visual/Head/Eyes/Open", "active", 1},
             {"Visual/Head/Eyes/Closed", "active", 0}});
  Clip idle("Idle", 2.4f, true);
  idle.K("Visual", "scale.y", {{0, 1}, {0.6f, 1.04f}, {1.2f, 1}, {1.8f, 1.04f}, {2.4f, 1}});
  idle.K("Visual/Tail", "rotation.z", {{0, 0}, {0.3f, 14}, {0.6f, 0}, {0.9f, 14}, {1.2f, 0}, {2.4f, 0}});
  // The open and closed eyes are two nodes with opposite values at the same times, here closed
  // from 2.1 to 2.24 s. Edit both lines together, or the pet shows two pairs of eyes or none.
  idle.Step("Visual/Head/Eyes/Open", "active", {{0, 1}, {2.1f, 0}, {2.24f, 1}});
  idle.Step("Visual/Head/Eyes/Closed", "active", {{0, 0}, {2.1f, 1}, {2.24f, 0}});
  // After two bobs the pet rests, blinking, until she jumps again.
  p.State(idle, {When("Jumping", {"IsJumping"}, 0.03f), When("FeverIdle", {"IsFever"}, 0.1f), {"Rest", {}, 2.0f, 0.2f}});
  Clip resting("Rest", 2.4f, true);
  resting.Step("Visual/Head/Eyes/Open", "active", {{0, 1}, {2.1f, 0}, {2.24f, 1}});
  resting.Step("Visual/Head/Eyes/Closed", "active", {{0, 0}, {2.1f, 1}, {2.24f, 0}});
  p.State(resting, {When("Jumping", {"IsJumping"}, 0.03f), When("FeverIdle", {"IsFever"}, 0.1f)});
  Clip jumping("Jumping", 0.4f, true);
  jumping.K("Visual", "scale.x", {{0, 0.92f}, {0.2f, 0.95f}, {0.4f, 0.92f}});
  jumping.K("Visual", "scale.y", {{0, 1.1f}, {0.2f, 1.06f}, {0.4f, 1.1f}});
  jumping.K("Visual/Tail", "rotation.z", {{0, 20}, {0.2f, 30}, {0.4f, 20}});
  jumping.Step("Visual/Head/Eyes/Open", "active", {{0, 0}});
  jumping.Step("Visual/Head/Eyes/Closed", "active", {{0, 1}});
  p.State(jumping, {When("Landed", {"!IsJumping"}, 0.02f)});
  Clip landed("Landed", 0.22f);
  landed.K("Visual", "scale.x", {{0, 1.14f}, {0.1f, 0.96f}, {0.22f, 1}});
  landed.K("Visual", "scale.y", {{0, 0.86f}, {0.1f, 1.05f}, {0.22f, 1}});
  // Jumping is checked first and has no exit time, so a quick second jump cuts the landing short.
  // Otherwise the pet goes to Idle, and during fever Idle passes it on to FeverIdle.
  p.State(landed, {When("Jumping", {"IsJumping"}, 0.02f), Exit("Idle")});
  Clip fever("FeverIdle", 0.6f, true);
  fever.K("Visual", "position.y", {{0, 0}, {0.15f, 0.08f}, {0.3f, 0}, {0.6f, 0}});
  fever.K("Visual/Tail", "rotation.z", {{0, 0}, {0.15f, 24}, {0.3f, 0}, {0.45f, 24}, {0.6f, 0}});
  fever.Step("Visual/Head/Eyes/Open", "active", {{0, 0}});
  fever.Step("Visual/Head/Eyes/Closed", "active", {{0, 1}});
  p.State(fever, {When("Jumping", {"IsJumping"}, 0.03f), When("Idle", {"!IsFever"}, 0.1f)});
  Clip begin("Begin", 0.3f);
  begin.K("Visual", "position.y", {{0, 0}, {0.14f, 0.16f}, {0.3f, 0}});
  begin.K("Visual", "scale.y", {{0, 0.9f}, {0.14f, 1.08f}, {0.3f, 1}});
  p.State(begin, {Exit("Idle")});
  Clip fall("Fall", 0.5f);
  // Ends at 30 degrees, where Falling begins. Falling has no way out of its own, so the pet keeps
  // tumbling until Begin or another Fall.
  fall.K("Visual", "rotation.z", {{0, 0}, {0.5f, 30}});
  fall.K("Visual", "scale.y", {{0, 1}, {0.1f, 1.1f}, {0.5f, 1}});
  fall.Step("Visual/Head/Eyes/Open", "active", {{0, 0}});
  fall.Step("Visual/Head/Eyes/Closed", "active", {{0, 1}});
  fall.Event(0.1f, "OnBeginFall");
  p.State(fall, {Exit("Falling")});
  Clip falling("Falling", 0.8f, true);
  falling.K("Visual", "rotation.z", {{0, 30}, {0.4f, 40}, {0.8f, 30}});
  falling.Step("Visual/Head/Eyes/Open", "active", {{0, 0}});
  falling.Step("Visual/Head/Eyes/Closed", "active", {{0, 1}});
  p.State(falling);
  p.Any({"Begin", {"Begin"}, -1, 0.03f, true});
  p.Any({"Fall", {"Fall"}, -1, 0.03f, false});
  p.Default("Idle");
  p.Write(root, "Animations/Pet/Pet.json");

  Controller e;
  e.Trigger("Openable");
  e.SetRest({{"Visual", "rotation.z", 0}, {"Visual", "scale.y", 1}, {"Visual/Shine", "active", 0}});
  Clip rest("Incubating", 3, true);
  // Still for 2.3 s, then a short rocking that fades from 7 to 0 degrees by the end of the 3 s
  // loop.
  rest.K("Visual", "rotation.z", {{0, 0}, {2.3f, 0}, {2.45f, 7}, {2.6f, -6}, {2.75f, 4}, {3, 0}});
  e.State(rest);
  Clip ready("Openable", 0.8f, true);
  ready.K("Visual", "rotation.z", {{0, 0}, {0.1f, 10}, {0.2f, -10}, {0.3f, 8}, {0.4f, -6}, {0.5f, 0}, {0.8f, 0}});
  ready.K("Visual", "scale.y", {{0, 1}, {0.5f, 1}, {0.6f, 0.94f}, {0.7f, 1.05f}, {0.8f, 1}});
  ready.Step("Visual/Shine", "active", {{0, 1}});
  e.State(ready);
  // One-way: no transition leads back to Incubating, so once the trigger has fired the egg keeps
  // shaking and shining.
  e.Any({"Openable", {"Openable"}, -1, 0.05f, false});
  e.Default("Incubating");
  e.Write(root, "Animations/Pet/Egg.json");
}

// ---- effects: descriptions and controllers ----

struct Part {
  // A constructor rather than plain members, so that the braced lists below can leave out the
  // colour and get white.
  Part(std::string n, std::string s, float px, float py, float sc, std::string c = "#FFFFFF")
      : name(std::move(n)), sprite(std::move(s)), x(px), y(py), scale(sc), color(std::move(c)) {}
  std::string name, sprite;
  float x = 0, y = 0, scale = 1;
  std::string color = "#FFFFFF";
  bool active = true;
};

// Everything the description file of one effect needs. Its name becomes the file name of both
// outputs, so it must be unique among the effects. Parts and particles are filled in after
// construction, before WriteEffect is called.
struct EffectSpec {
  EffectSpec(std::string n, float d, bool l, std::string lay = "Effect", int o = 0)
      : name(std::move(n)), duration(d), loop(l), layer(std::move(lay)), order(o) {}
  std::string name;
  float duration;
  bool loop;
  std::string layer = "Effect";
  int order = 0;
  std::vector<Part> parts;
  json particles = json::object();
};

// Writes the two files of an effect: the description under Art/Effects and the controller under
// Animations/Effects. The clip addresses parts by name, so each path it uses must be in e.parts by
// now. Length and looping are given twice, in the spec and in the clip, and are not compared here;
// keep the two equal.
void WriteEffect(const std::string& root, const EffectSpec& e, Clip clip) {
  json parts = json::array();
  std::vector<Rest> rest;
  for (const auto& p : e.parts) {
    parts.push_back({{"name", p.name}, {"sprite", "Art/Effects/" + p.sprite + ".svg"}, {"at", {p.x, p.y}},
                     {"scale", p.scale}, {"color", p.color}, {"active", p.active}});
  }
  json doc = {{"duration", e.duration}, {"loop", e.loop}, {"layer", e.layer}, {"order", e.order}, {"parts", parts},
              {"particles", e.particles}};
  WriteText(root, "Art/Effects/" + e.name + ".json", doc.dump(1) + "\n");
  Controller c;
  // Every clip shows the parts unless it says otherwise, so a replay after "Done" shows them again.
  for (const auto& p : e.parts) rest.push_back({p.name, "active", 1});
  c.SetRest(rest);
  // A looping effect is a single state without exits. A one-off effect moves to Done at the end of
  // its clip, where every part is switched off and stays off.
  c.State(clip, e.loop ? std::vector<Transition>{} : std::vector<Transition>{Exit("Done", 0)});
  if (!e.loop) {
    Clip done("Done", 1, true);
    for (const auto& p : e.parts) done.Step(p.name, "active", {{0, 0}});
    c.State(done);
  }
  c.Default(clip.name());
  c.Write(root, "Animations/Effects/" + e.name + ".json");
}

// A part flying from (x0, y0) to (x1, y1), growing then shrinking, over [t0, t1].
void Fly(Clip& c, const std::string& path, float t0, float t1, float x0, float y0, float x1, float y1, float s0,
         float s1, float spin = 0) {
  // Holds the start point until t0, so parts with different start times set off one after another.
  // Across is linear and up is smoothed, which bends the path into a slight arc.
  c.K(path, "position.x", {{0, x0}, {t0, x0}, {t1, x1}}, "linear");
  c.K(path, "position.y", {{0, y0}, {t0, y0}, {t1, y1}});
  // The middle key is 1.4 times the average of both sizes, halfway in time. Confetti going from
  // 1.0 to 0.7 over 0.7 s therefore reaches 0.85 * 1.4 = 1.19 at 0.35 s.
  c.K(path, "scale.x", {{0, s0}, {t0, s0}, {(t0 + t1) / 2, (s0 + s1) / 2 * 1.4f}, {t1, s1}});
  c.K(path, "scale.y", {{0, s0}, {t0, s0}, {(t0 + t1) / 2, (s0 + s1) / 2 * 1.4f}, {t1, s1}});
  // Fully visible for the first 60 % of the flight, then fading to 0 at t1: a flight from 0 to
  // 0.35 s starts to fade at 0.21 s.
  c.K(path, "alpha", {{0, 1}, {t0 + (t1 - t0) * 0.6f, 1}, {t1, 0}});
  if (spin != 0) c.K(path, "rotation.z", {{0, 0}, {t1, spin}}, "linear");
}

// Scales a part evenly from s0 to s1 between t0 and t1 while its alpha goes from a0 to a1. The
// defaults fade it out; pass 1 for a1 to keep it visible.
void Pop(Clip& c, const std::string& path, float t0, float t1, float s0, float s1, float a0 = 1, float a1 = 0) {
  c.K(path, "scale.x", {{0, s0}, {t0, s0}, {t1, s1}});
  c.K(path, "scale.y", {{0, s0}, {t0, s0}, {t1, s1}});
  c.K(path, "alpha", {{0, a0}, {t0, a0}, {t1, a1}});
}

// Particle settings for a one-off burst; the looping effects write their own settings with a rate
// instead. Effects that want no sparks pass a burst of 0. The particle size is the same range for
// all callers.
json Sparks(int burst, float lifetime, float speed0, float speed1, const std::string& color, float gravity = 0,
            const std::string& sprite = "Sparkle") {
  return {{"burst", burst},       {"lifetime", lifetime}, {"speed", {speed0, speed1}},
          {"size", {0.12, 0.26}}, {"color", color},       {"gravity", gravity},
          {"sprite", "Art/Effects/" + sprite + ".svg"}};
}

void EffectAnimations(const std::string& root) {
  constexpr float kPi = 3.14159265f;
  {
    EffectSpec e{"Landing", 0.35f, false};
    e.parts = {{"DustL", "Dust", -0.3f, 0.1f, 0.5f, "#FFFFFF"}, {"DustR", "Dust", 0.3f, 0.1f, 0.5f, "#FFFFFF"}};
    e.particles = Sparks(0, 0.35f, 0, 0, "#FFFFFF");
    Clip c("Play", 0.35f);
    Fly(c, "DustL", 0, 0.35f, -0.3f, 0.1f, -0.9f, 0.2f, 0.5f, 0.2f);
    Fly(c, "DustR", 0, 0.35f, 0.3f, 0.1f, 0.9f, 0.2f, 0.5f, 0.2f);
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"JustLanding", 0.5f, false};
    e.parts = {{"Ring", "Ring", 0, 0.15f, 0.2f, "#FFE27A"}, {"Star", "Star", 0, 0.5f, 0.3f}};
    Clip c("Play", 0.5f);
    Pop(c, "Ring", 0, 0.4f, 0.2f, 1.6f);
    c.K("Ring", "scale.y", {{0, 0.1f}, {0.4f, 0.5f}});
    for (int i = 0; i < 6; ++i) {
      // Six sparkles fan out upwards at 20, 48, 76, 104, 132 and 160 degrees, on an arc 1.3 wide
      // and 1.0 high. Each sets off 0.02 s after the one before, yet all arrive at 0.45 s.
      const float a = (20.0f + i * 28.0f) * kPi / 180;
      const std::string n = "Sparkle" + std::to_string(i);
      e.parts.push_back({n, "Sparkle", 0, 0.2f, 0.3f, i % 2 ? "#FFF3B0" : "#FFFFFF"});
      Fly(c, n, 0.02f * i, 0.45f, 0, 0.2f, 1.3f * std::cos(a), 0.2f + 1.0f * std::sin(a), 0.35f, 0.1f, 90);
    }
    c.K("Star", "position.y", {{0, 0.5f}, {0.45f, 1.3f}});
    Pop(c, "Star", 0, 0.2f, 0.2f, 0.9f, 1, 1);
    c.K("Star", "alpha", {{0, 1}, {0.3f, 1}, {0.5f, 0}});
    c.K("Star", "rotation.z", {{0, -30}, {0.5f, 30}});
    e.particles = Sparks(10, 0.5f, 1.5f, 3.2f, "#FFF3B0", 0.3f);
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"Hit", 0.55f, false};
    e.parts = {{"Burst", "Burst", 0, 0, 0.3f, "#FFFFFF"}};
    Clip c("Play", 0.55f);
    Pop(c, "Burst", 0, 0.25f, 0.3f, 1.0f);
    for (int i = 0; i < 3; ++i) {
      const std::string n = "Star" + std::to_string(i);
      e.parts.push_back({n, "Star", 0, 0, 0.35f});
      const float a0 = i * 120.0f * kPi / 180;
      Keys xs, ys;
      // Samples an orbit as seven keys, since a clip knows only key curves. Each step turns 0.9
      // radians, 5.4 in all, a little short of a full circle, on an ellipse 0.55 by 0.25. The loop
      // includes k = 6 so that the last key falls on the clip's end at 0.55 s.
      for (int k = 0; k <= 6; ++k) {
        const float a = a0 + k * 0.9f;
        xs.push_back({k * 0.55f / 6, 0.55f * std::cos(a)});
        ys.push_back({k * 0.55f / 6, 0.3f + 0.25f * std::sin(a)});
      }
      c.K(n, "position.x", xs);
      c.K(n, "position.y", ys);
      c.K(n, "alpha", {{0, 1}, {0.4f, 1}, {0.55f, 0}});
    }
    e.particles = Sparks(8, 0.55f, 2, 4, "#FFE27A", 0.5f, "Star");
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"Rocket", 0.3f, true};
    e.parts = {{"Flame", "Flame", 0, 0.05f, 0.9f}, {"Smoke0", "Smoke", -0.3f, -0.9f, 0.5f}, {"Smoke1", "Smoke", 0.3f, -1.1f, 0.5f}};
    Clip c("Play", 0.3f, true);
    c.K("Flame", "scale.y", {{0, 0.9f}, {0.1f, 1.15f}, {0.2f, 0.85f}, {0.3f, 0.9f}});
    c.K("Flame", "scale.x", {{0, 0.9f}, {0.15f, 0.8f}, {0.3f, 0.9f}});
    c.K("Smoke0", "position.y", {{0, -0.8f}, {0.3f, -1.4f}}, "linear");
    c.K("Smoke1", "position.y", {{0, -1.0f}, {0.3f, -1.6f}}, "linear");
    // The smoke is fully transparent at 0.3 s, so its jump back to the upper position when the
    // loop restarts is not seen.
    c.K("Smoke0", "alpha", {{0, 0.9f}, {0.3f, 0}});
    c.K("Smoke1", "alpha", {{0, 0.6f}, {0.3f, 0}});
    e.particles = {{"rate", 30}, {"lifetime", 0.3}, {"speed", {1, 2}}, {"size", {0.1, 0.2}}, {"color", "#FFB74D"},
                   {"gravity", 0.6}, {"sprite", "Art/Effects/Sparkle.svg"}};
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"RocketEnd", 0.5f, false};
    Clip c("Play", 0.5f);
    for (int i = 0; i < 5; ++i) {
      // Five puffs from 200 to 340 degrees, the lower half of the circle, so the smoke spreads
      // sideways and down. The middle one, at 270 degrees, ends at a height of 0.2 - 0.6 = -0.4.
      const float a = (200.0f + i * 35.0f) * kPi / 180;
      const std::string n = "Smoke" + std::to_string(i);
      e.parts.push_back({n, "Smoke", 0, 0, 0.4f});
      Fly(c, n, 0, 0.5f, 0, 0, 1.0f * std::cos(a), 0.2f + 0.6f * std::sin(a), 0.4f, 0.7f);
    }
    e.parts.push_back({"Sparkle", "Sparkle", 0, 0.5f, 0.5f});
    Pop(c, "Sparkle", 0, 0.3f, 0.2f, 1.0f);
    e.particles = Sparks(8, 0.5f, 1.5f, 3, "#FFFFFF", 0.3f);
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"Shield", 1.2f, true};
    e.parts = {{"Bubble", "Bubble", 0, 0.8f, 1.0f}};
    Clip c("Play", 1.2f, true);
    c.K("Bubble", "scale.x", {{0, 1}, {0.6f, 1.04f}, {1.2f, 1}});
    c.K("Bubble", "scale.y", {{0, 1}, {0.6f, 0.97f}, {1.2f, 1}});
    c.K("Bubble", "rotation.z", {{0, 0}, {0.6f, 4}, {1.2f, 0}});
    e.particles = {{"rate", 0}, {"lifetime", 1.2}};
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"ShieldBreak", 0.45f, false};
    e.parts = {{"Ring", "Ring", 0, 0.8f, 1.0f, "#8FD3FF"}};
    Clip c("Play", 0.45f);
    Pop(c, "Ring", 0, 0.3f, 1.0f, 1.8f);
    for (int i = 0; i < 7; ++i) {
      // Seven shards, 51 degrees apart, go almost exactly round the circle. They start on a radius
      // of 1 around height 0.8, where the Shield effect has its bubble, and end on a radius of 2,
      // dropped by 0.4. The first, at 10 degrees, flies from about (0.98, 0.97) to (1.97, 0.75).
      const float a = (i * 51.0f + 10) * kPi / 180;
      const std::string n = "Shard" + std::to_string(i);
      e.parts.push_back({n, "Shard", 1.0f * std::cos(a), 0.8f + 1.0f * std::sin(a), 0.8f});
      Fly(c, n, 0, 0.45f, 1.0f * std::cos(a), 0.8f + 1.0f * std::sin(a), 2.0f * std::cos(a), 0.8f + 2.0f * std::sin(a) - 0.4f,
          0.8f, 0.5f, i % 2 ? 160.0f : -160.0f);
    }
    e.particles = Sparks(10, 0.45f, 2, 4, "#BDE9FF", 0.4f);
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"Flash", 0.25f, false};
    e.parts = {{"Flash", "Flash", 0, 0.8f, 0.6f}};
    Clip c("Play", 0.25f);
    Pop(c, "Flash", 0, 0.25f, 0.6f, 2.2f);
    e.particles = Sparks(0, 0.25f, 0, 0, "#FFFFFF");
    WriteEffect(root, e, c);
  }
  {
    // Fever: a warm glow behind her and sparkles rising.
    EffectSpec e{"Fever", 1.0f, true, "Default", -5};
    e.parts = {{"Glow", "Glow", 0, 0.8f, 1.1f, "#FFB347"}};
    Clip c("Play", 1.0f, true);
    c.K("Glow", "scale.x", {{0, 1.05f}, {0.5f, 1.18f}, {1.0f, 1.05f}});
    c.K("Glow", "scale.y", {{0, 1.05f}, {0.5f, 1.18f}, {1.0f, 1.05f}});
    c.K("Glow", "alpha", {{0, 0.85f}, {0.5f, 1}, {1.0f, 0.85f}});
    for (int i = 0; i < 3; ++i) {
      const std::string n = "Sparkle" + std::to_string(i);
      const float x = -0.55f + i * 0.55f;
      e.parts.push_back({n, "Sparkle", x, 0.2f, 0.3f, "#FFF3B0"});
      const float t0 = i * 0.3f;
      c.K(n, "position.y", {{0, 0.2f}, {t0, 0.2f}, {t0 + 0.7f, 1.8f}, {1.0f, 1.8f}}, "linear");
      c.K(n, "alpha", {{0, 0}, {t0, 0}, {t0 + 0.1f, 1}, {t0 + 0.7f, 0}, {1.0f, 0}});
    }
    e.particles = {{"rate", 6}, {"lifetime", 1.0}, {"speed", {0.5, 1.2}}, {"size", {0.08, 0.18}}, {"color", "#FFE082"},
                   {"radius", 0.5}, {"gravity", -0.05}};
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"BonusGleam", 0.4f, false};
    e.parts = {{"Ring", "Ring", 0, 1.0f, 0.3f, "#FFFFFF"}, {"Sparkle", "Sparkle", -0.86f, 1.66f, 0.4f}};
    Clip c("Play", 0.4f);
    Pop(c, "Ring", 0, 0.35f, 0.3f, 1.3f);
    c.K("Ring", "scale.y", {{0, 0.2f}, {0.35f, 0.7f}});
    Pop(c, "Sparkle", 0, 0.4f, 0.3f, 1.2f);
    c.K("Sparkle", "rotation.z", {{0, 0}, {0.4f, 90}});
    e.particles = Sparks(4, 0.4f, 0.8f, 1.6f, "#FFFFFF");
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"ScoreLineClear", 0.7f, false};
    e.parts = {{"Burst", "Burst", 0, 0, 0.3f, "#FFF3B0"}};
    Clip c("Play", 0.7f);
    Pop(c, "Burst", 0, 0.45f, 0.3f, 2.0f);
    c.K("Burst", "rotation.z", {{0, 0}, {0.7f, 40}});
    const char* colors[] = {"#FF6B8A", "#FFD166", "#4FC3F7", "#7CE38B", "#B388FF", "#FFFFFF"};
    for (int i = 0; i < 10; ++i) {
      // Ten pieces 36 degrees apart fill the circle, and the offset of 8 degrees keeps the pattern
      // from lying level. The -0.6 in the end height pulls them all down. The six colours repeat,
      // so piece 6 has the colour of piece 0, and neighbours spin in opposite directions.
      const float a = (i * 36.0f + 8) * kPi / 180;
      const std::string n = "Confetti" + std::to_string(i);
      e.parts.push_back({n, "Confetti", 0, 0, 1.0f, colors[i % 6]});
      Fly(c, n, 0, 0.7f, 0, 0, 2.6f * std::cos(a), 1.6f * std::sin(a) - 0.6f, 1.0f, 0.7f, i % 2 ? 400.0f : -400.0f);
    }
    e.particles = Sparks(14, 0.7f, 2.5f, 5, "#FFF3B0", 0.6f, "Star");
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"HighScorePass", 0.9f, false};
    e.parts = {{"Ring", "Ring", 0, 0, 0.3f, "#FFD54F"}, {"Crown", "Crown", 0, 0.3f, 0.2f}};
    Clip c("Play", 0.9f);
    Pop(c, "Ring", 0, 0.5f, 0.3f, 2.4f);
    // Swells past its size to 1.3 at 0.18 s, settles at 1 by 0.3 s and keeps that while it rises;
    // the fade begins only at 0.65 s.
    c.K("Crown", "scale.x", {{0, 0.2f}, {0.18f, 1.3f}, {0.3f, 1.0f}, {0.9f, 1.0f}});
    c.K("Crown", "scale.y", {{0, 0.2f}, {0.18f, 1.3f}, {0.3f, 1.0f}, {0.9f, 1.0f}});
    c.K("Crown", "position.y", {{0, 0.3f}, {0.3f, 0.6f}, {0.9f, 1.1f}});
    c.K("Crown", "alpha", {{0, 1}, {0.65f, 1}, {0.9f, 0}});
    for (int i = 0; i < 4; ++i) {
      const float a = (30.0f + i * 40.0f) * kPi / 180;
      const std::string n = "Sparkle" + std::to_string(i);
      e.parts.push_back({n, "Sparkle", 0, 0.3f, 0.3f});
      Fly(c, n, 0.1f, 0.8f, 0, 0.3f, 1.6f * std::cos(a), 0.3f + 1.2f * std::sin(a), 0.4f, 0.1f, 120);
    }
    e.particles = Sparks(16, 0.9f, 2, 4, "#FFD54F", 0.4f, "Star");
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"AngelJump", 0.6f, false};
    Clip c("Play", 0.6f);
    for (int i = 0; i < 4; ++i) {
      // Feathers alternate between left (even i) and right (odd i), and each flies farther, ends
      // lower and starts 0.05 s later than the one before. Feather 0 goes from x -0.3 to -0.7,
      // feather 3 from 0.3 to 1.45 and down to -0.1.
      const float side = i % 2 ? 1.0f : -1.0f;
      const std::string n = "Feather" + std::to_string(i);
      e.parts.push_back({n, "Feather", 0.3f * side, 0.9f, 0.5f});
      Fly(c, n, 0.05f * i, 0.6f, 0.3f * side, 0.9f, (0.7f + 0.25f * i) * side, 0.2f - 0.1f * i, 0.5f, 0.4f, 60 * side);
    }
    e.parts.push_back({"Sparkle", "Sparkle", 0, 0.9f, 0.4f});
    Pop(c, "Sparkle", 0, 0.4f, 0.4f, 1.1f);
    e.particles = Sparks(6, 0.6f, 0.8f, 1.8f, "#FFFFFF", 0.2f);
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"PetSkill", 0.9f, false};
    e.parts = {{"Ring", "Ring", 0, 0.35f, 0.2f, "#FFE27A"}};
    Clip c("Play", 0.9f);
    Pop(c, "Ring", 0, 0.5f, 0.2f, 1.0f);
    for (int i = 0; i < 4; ++i) {
      const std::string n = "Sparkle" + std::to_string(i);
      e.parts.push_back({n, "Sparkle", 0, 0.35f, 0.25f, "#FFF3B0"});
      Keys xs, ys;
      for (int k = 0; k <= 6; ++k) {
        // Four sparkles a quarter turn apart circle by 0.7 radians a step, 4.2 in all. The k *
        // 0.05 lifts them by 0.3 over the clip, which makes the circle a rising spiral.
        const float a = i * kPi / 2 + k * 0.7f;
        xs.push_back({k * 0.9f / 6, 0.45f * std::cos(a)});
        ys.push_back({k * 0.9f / 6, 0.35f + 0.3f * std::sin(a) + k * 0.05f});
      }
      c.K(n, "position.x", xs);
      c.K(n, "position.y", ys);
      c.K(n, "alpha", {{0, 1}, {0.7f, 1}, {0.9f, 0}});
    }
    e.particles = Sparks(8, 0.9f, 0.6f, 1.4f, "#FFE27A", -0.1f, "Star");
    WriteEffect(root, e, c);
  }
  {
    EffectSpec e{"PetRocket", 0.24f, true};
    e.parts = {{"Flame", "Flame", 0, 0.02f, 0.35f}};
    Clip c("Play", 0.24f, true);
    // The keys stay around 0.35, the scale given to the part above, and return to it at 0.24 s so
    // that the flame loops without a jump.
    c.K("Flame", "scale.y", {{0, 0.35f}, {0.08f, 0.45f}, {0.16f, 0.3f}, {0.24f, 0.35f}});
    e.particles = {{"rate", 10}, {"lifetime", 0.24}, {"speed", {0.5, 1}}, {"size", {0.05, 0.1}}, {"color", "#FFB74D"},
                   {"gravity", 0.5}};
    WriteEffect(root, e, c);
  }
}

// ---- small loops and displays ----

void DisplayAnimations(const std::string& root) {
  {
    Controller c;
    Clip flicker("Flicker", 0.2f, true);
    // Height and width peak and dip at different times, which keeps the flicker from looking like
    // plain zooming. No rest list is set: with a single state there is no other clip whose pose
    // must be cleared.
    flicker.K("", "scale.y", {{0, 1}, {0.07f, 1.25f}, {0.14f, 0.9f}, {0.2f, 1}});
    flicker.K("", "scale.x", {{0, 1}, {0.1f, 0.9f}, {0.2f, 1}});
    c.State(flicker);
    c.Write(root, "Animations/Effects/Flicker.json");
  }
  {
    Controller c;
    Clip wobble("Wobble", 2.0f, true);
    wobble.K("", "rotation.z", {{0, 0}, {1.4f, 0}, {1.55f, 4}, {1.7f, -4}, {1.85f, 2}, {2.0f, 0}});
    c.State(wobble);
    c.Write(root, "Animations/Effects/Wobble.json");
  }
  {
    // The bonus "+N": pops up, rises and fades; it plays again whenever its object is activated.
    Controller c;
    c.SetRest({{"Visual", "scale.x", 1}, {"Visual", "scale.y", 1}, {"Visual", "position.y", 0}, {"Visual", "active", 1}});
    Clip pop("Pop", 0.8f);
    pop.K("Visual", "scale.x", {{0, 0.3f}, {0.12f, 1.3f}, {0.22f, 1.0f}, {0.8f, 1.0f}});
    pop.K("Visual", "scale.y", {{0, 0.3f}, {0.12f, 1.3f}, {0.22f, 1.0f}, {0.8f, 1.0f}});
    pop.K("Visual", "position.y", {{0, 0}, {0.8f, 0.6f}});
    pop.Step("Visual", "active", {{0, 1}, {0.8f, 0}});
    c.State(pop, {Exit("Done", 0)});
    Clip done("Done", 1, true);
    done.Step("Visual", "active", {{0, 0}});
    // Done keeps the visual switched off. It is needed because the rest value of active is 1, and
    // nothing leads from here back to Pop.
    c.State(done);
    c.Write(root, "Animations/Displays/Bonus.json");
  }
  {
    Controller c;
    c.Trigger("Clear");
    c.SetRest({{"Visual", "scale.x", 1}, {"Visual", "scale.y", 1}, {"Visual/Line", "alpha", 1}, {"Visual", "active", 1}});
    Clip idle("Idle", 1.2f, true);
    idle.K("Visual/Line", "alpha", {{0, 1}, {0.6f, 0.75f}, {1.2f, 1}});
    c.State(idle);
    Clip clear("Clear", 0.5f);
    clear.K("Visual", "scale.x", {{0, 1}, {0.15f, 1.1f}, {0.5f, 1.2f}});
    // Stretches to 1.4 first and then collapses to 0.2 while the width keeps growing, so the line
    // seems to snap flat as it fades.
    clear.K("Visual", "scale.y", {{0, 1}, {0.15f, 1.4f}, {0.5f, 0.2f}});
    clear.K("Visual/Line", "alpha", {{0, 1}, {0.5f, 0}});
    clear.Step("Visual", "active", {{0, 1}, {0.5f, 0}});
    c.State(clear, {Exit("Cleared", 0)});
    Clip cleared("Cleared", 1, true);
    cleared.Step("Visual", "active", {{0, 0}});
    c.State(cleared);
    // Clear works from any state but does not restart itself while playing. No transition leads
    // back to Idle, so a cleared line stays hidden as far as this controller goes.
    c.Any({"Clear", {"Clear"}, -1, 0, false});
    c.Default("Idle");
    c.Write(root, "Animations/Displays/ScoreLine.json");
  }
  {
    Controller c;
    Clip idle("Idle", 1.6f, true);
    idle.K("Visual/Line", "alpha", {{0, 1}, {0.8f, 0.8f}, {1.6f, 1}});
    c.State(idle);
    c.Write(root, "Animations/Displays/HighScoreLine.json");
  }
}

}  // namespace

// Each function builds its own controllers and writes its own files below root. They share only
// constants and helpers, so their order does not matter and a new group can be added anywhere in
// the list.
void WriteAnimations(const std::string& root) {
  GirlAnimations(root);
  BlockAnimations(root);
  FailAnimations(root);
  PetAnimations(root);
  EffectAnimations(root);
  DisplayAnimations(root);
}

}  // namespace wobu::art
