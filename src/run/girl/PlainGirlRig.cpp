/*
 * Builds a plain girl and a plain pet from coloured shapes, with animator controllers read from
 * the JSON text below. Girl uses these templates when an avatar or pet has none of its own. Each
 * template holds a function that fills an empty root, while the controllers are parsed once and
 * shared. The parts depend on each other by name: clip paths must match the objects created here,
 * and event functions must match what the components beside the animator answer to.
 */
#include "run/girl/PlainGirlRig.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingGroup.h"
#include "run/girl/AnimationEventReceiver.h"
#include "run/pet/Pet.h"

namespace wobu {
namespace {

// Clips animate the child "Rig" (squash and stretch about the feet) and "Rig/Body" (tilts).
const char* kGirlController = R"json({
  "parameters": [
    {"name": "Begin", "type": "trigger"}, {"name": "Jump", "type": "trigger"},
    {"name": "Landing", "type": "trigger"}, {"name": "HitRight", "type": "trigger"},
    {"name": "HitLeft", "type": "trigger"}, {"name": "Continue", "type": "trigger"},
    {"name": "StandbyRocket", "type": "trigger"}, {"name": "ChangeAvatar", "type": "trigger"},
    {"name": "LongWait", "type": "trigger"}, {"name": "Goal", "type": "trigger"},
    {"name": "JumpType", "type": "int", "default": 1}, {"name": "LandingType", "type": "int", "default": 2},
    {"name": "IsFever", "type": "bool", "default": false}, {"name": "IsRocket", "type": "bool", "default": false}
  ],
  "clips": {
    "Idle": {"length": 1.6, "loop": true, "curves": [
      {"path": "Rig", "property": "scale.y", "keys": [[0, 1], [0.8, 1.04], [1.6, 1]]},
      {"path": "Rig", "property": "scale.x", "keys": [[0, 1], [0.8, 0.98], [1.6, 1]]}]},
    "Jump": {"length": 0.3, "curves": [
      {"path": "Rig", "property": "scale.y", "keys": [[0, 0.8], [0.1, 1.18], [0.3, 1]]},
      {"path": "Rig", "property": "scale.x", "keys": [[0, 1.15], [0.1, 0.88], [0.3, 1]]}]},
    "Air": {"length": 0.5, "loop": true, "curves": [
      {"path": "Rig", "property": "scale.y", "keys": [[0, 1], [0.25, 1.03], [0.5, 1]]}]},
    "FeverSpin": {"length": 0.4, "curves": [
      {"path": "Rig", "property": "rotation", "keys": [[0, 0], [0.4, 360]]},
      {"path": "Rig", "property": "scale.y", "keys": [[0, 0.8], [0.1, 1.15], [0.4, 1]]}]},
    "Land": {"length": 0.2, "curves": [
      {"path": "Rig", "property": "scale.y", "keys": [[0, 0.72], [0.1, 1.06], [0.2, 1]]},
      {"path": "Rig", "property": "scale.x", "keys": [[0, 1.22], [0.1, 0.96], [0.2, 1]]}]},
    "HitRight": {"length": 0.9, "curves": [
      {"path": "Rig", "property": "rotation", "keys": [[0, 0], [0.12, 24], [0.9, 18]]},
      {"path": "Rig", "property": "scale.y", "keys": [[0, 0.85], [0.15, 1.05], [0.9, 1]]}],
      "events": [{"time": 0.6, "function": "OnEvent1"}]},
    "HitLeft": {"length": 0.9, "curves": [
      {"path": "Rig", "property": "rotation", "keys": [[0, 0], [0.12, -24], [0.9, -18]]},
      {"path": "Rig", "property": "scale.y", "keys": [[0, 0.85], [0.15, 1.05], [0.9, 1]]}],
      "events": [{"time": 0.6, "function": "OnEvent1"}]},
    "Rocket": {"length": 0.2, "loop": true, "curves": [
      {"path": "Rig", "property": "rotation", "keys": [[0, -4], [0.1, 4], [0.2, -4]]},
      {"path": "Rig", "property": "scale.y", "keys": [[0, 1.1], [0.2, 1.1]]}]},
    "Cheer": {"length": 0.6, "curves": [
      {"path": "Rig", "property": "scale.y", "keys": [[0, 1], [0.15, 1.12], [0.3, 0.95], [0.45, 1.08], [0.6, 1]]}]}
  },
  "states": [
    {"name": "Idle", "clip": "Idle"},
    {"name": "Jump", "clip": "Jump", "transitions": [{"to": "Air", "exitTime": 1}]},
    {"name": "FeverJump", "clip": "FeverSpin", "transitions": [{"to": "Air", "exitTime": 1}]},
    {"name": "Air", "clip": "Air"},
    {"name": "Land", "clip": "Land", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "HitRight", "clip": "HitRight"},
    {"name": "HitLeft", "clip": "HitLeft"},
    {"name": "Rocket", "clip": "Rocket", "transitions": [{"to": "Air", "conditions": ["!IsRocket"]}]},
    {"name": "Cheer", "clip": "Cheer", "transitions": [{"to": "Idle", "exitTime": 1}]}
  ],
  "defaultState": "Idle",
  "anyState": [
    {"to": "HitRight", "conditions": ["HitRight"]},
    {"to": "HitLeft", "conditions": ["HitLeft"]},
    {"to": "Rocket", "conditions": ["IsRocket"]},
    {"to": "FeverJump", "conditions": ["Jump", "JumpType > 1"], "canTransitionToSelf": true},
    {"to": "Jump", "conditions": ["Jump"], "canTransitionToSelf": true},
    {"to": "Land", "conditions": ["Landing"], "canTransitionToSelf": true},
    {"to": "Idle", "conditions": ["Continue"]},
    {"to": "Cheer", "conditions": ["ChangeAvatar"]},
    {"to": "Cheer", "conditions": ["LongWait"]},
    {"to": "Cheer", "conditions": ["Goal"]},
    {"to": "Idle", "conditions": ["Begin"]}
  ]
})json";

// The clips move "Body", the child GetPetTemplate creates. Fall has no curves and serves as a
// timer: its event calls OnBeginFall at 0.3 s, the clip's end. No transition leads out of the Fall
// state, so the pet stays in it once the trigger has come.
const char* kPetController = R"json({
  "parameters": [
    {"name": "Begin", "type": "trigger"}, {"name": "Fall", "type": "trigger"},
    {"name": "IsJumping", "type": "bool", "default": false}, {"name": "IsFever", "type": "bool", "default": false}
  ],
  "clips": {
    "Idle": {"length": 1.2, "loop": true, "curves": [
      {"path": "Body", "property": "scale.y", "keys": [[0, 1], [0.6, 1.06], [1.2, 1]]}]},
    "Hop": {"length": 0.4, "loop": true, "curves": [
      {"path": "Body", "property": "rotation", "keys": [[0, -8], [0.2, 8], [0.4, -8]]}]},
    "Fall": {"length": 0.3, "events": [{"time": 0.3, "function": "OnBeginFall"}]}
  },
  "states": [
    {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Hop", "conditions": ["IsJumping"]}]},
    {"name": "Hop", "clip": "Hop", "transitions": [{"to": "Idle", "conditions": ["!IsJumping"]}]},
    {"name": "Fall", "clip": "Fall"}
  ],
  "defaultState": "Idle",
  "anyState": [{"to": "Fall", "conditions": ["Fall"]}]
})json";

// Faults the controller reader finds are logged one by one and the controller is still returned.
// Text that is not valid JSON is different: the json library's parse throws, and nothing is
// returned.
std::shared_ptr<AnimatorController> Parse(const char* text, const char* name) {
  std::vector<std::string> problems;
  auto c = AnimationJson::ParseController(nlohmann::json::parse(text), name, nullptr, problems);
  for (const auto& p : problems) Log::Error(std::string(name) + ": " + p);
  return c;
}

// Creates one drawn part as a child of parent. The position is local to that parent, and a part
// with a higher order is drawn over one with a lower order.
ShapeRenderer* Shape(Transform* parent, const char* name, ShapeKind kind, Vector2 size, Vector3 at, const char* hex,
                     int order) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* s = go->AddComponent<ShapeRenderer>();
  s->SetShape(kind);
  s->SetSize(size);
  s->SetColor(Color::FromHex(hex));
  s->SetSortingOrder(order);
  return s;
}

}  // namespace

// Parsed on the first call and kept for the life of the program, so a change made to the returned
// controller reaches each plain girl. In its states, a Jump trigger with JumpType 2 or 3 fits both
// FeverJump and Jump, so the stricter FeverJump is listed first; with 1 only Jump fits. The hit
// clips raise OnEvent1 at 0.6 s, ahead of Girl's 2.5 s fallback, and their states have no exit of
// their own: the lean holds until another trigger, such as Continue, moves on.
std::shared_ptr<AnimatorController> PlainGirlRig::GirlController() {
  static const std::shared_ptr<AnimatorController> c = Parse(kGirlController, "PlainGirl");
  return c;
}

std::shared_ptr<AnimatorController> PlainGirlRig::PetController() {
  static const std::shared_ptr<AnimatorController> c = Parse(kPetController, "PlainPet");
  return c;
}

// The animator sits on the root and the clips move the child "Rig", so squashing and tilting leave
// the root at the local zero where PlaceRig puts it.
Template PlainGirlRig::GetTemplate() {
  return Template("PlainGirl", [](GameObject& root) {
    // Groups the parts into one sorting unit, so their orders from 0 to 7 rank them among
    // themselves.
    root.AddComponent<SortingGroup>()->SetSortingLayerName(SortingLayerName);
    // This name is the path used in the girl's clips; under another name the curves would find
    // nothing to move.
    GameObject* rig = GameObject::Create("Rig", root.transform());
    Transform* r = rig->transform();
    // The legs are 0.4 tall and placed at 0.2, so centred there they reach from 0 to 0.4, with the
    // feet on the root's origin. Order 0 puts them behind the dress at 2.
    Shape(r, "LegL", ShapeKind::Rectangle, {0.16f, 0.4f}, {-0.14f, 0.2f, 0}, "#FFE3CF", 0);
    Shape(r, "LegR", ShapeKind::Rectangle, {0.16f, 0.4f}, {0.14f, 0.2f, 0}, "#FFE3CF", 0);
    Shape(r, "Dress", ShapeKind::Circle, {0.78f, 0.62f}, {0, 0.58f, 0}, "#FF6F91", 2);
    Shape(r, "Head", ShapeKind::Circle, {0.74f, 0.74f}, {0, 1.18f, 0}, "#FFE3CF", 4);
    Shape(r, "Hair", ShapeKind::Circle, {0.82f, 0.42f}, {0, 1.42f, 0}, "#7A4A2A", 5);
    Shape(r, "EyeL", ShapeKind::Circle, {0.09f, 0.12f}, {-0.14f, 1.14f, 0}, "#2B2B40", 6);
    Shape(r, "EyeR", ShapeKind::Circle, {0.09f, 0.12f}, {0.14f, 1.14f, 0}, "#2B2B40", 6);
    Shape(r, "Bow", ShapeKind::Circle, {0.3f, 0.16f}, {0.26f, 1.56f, 0}, "#FFD166", 7);
    // StandbyRocket searches the rig for this name to seat the pet. At 1.7 it lies just above the
    // bow, which tops out at 1.56 + 0.08 = 1.64, and as a child of "Rig" it sways with the rocket
    // clip.
    GameObject::Create("PetPivot", r)->transform()->SetLocalPosition({0, 1.7f, 0});
    auto* animator = root.AddComponent<Animator>();
    animator->SetController(GirlController());
    // Placed beside the animator, where PlaceRig looks first, so it adds no second receiver and
    // the hit clips' OnEvent1 has someone to answer it.
    root.AddComponent<AnimationEventReceiver>();
  });
}

Template PlainGirlRig::GetPetTemplate() {
  return Template("PlainPet", [](GameObject& root) {
    root.AddComponent<SortingGroup>()->SetSortingLayerName(SortingLayerName);
    // The pet's clips address this name. The parts hang below it, so one curve on "Body" scales or
    // tilts fur and ears together.
    GameObject* body = GameObject::Create("Body", root.transform());
    Shape(body->transform(), "Fur", ShapeKind::Circle, {0.62f, 0.5f}, {0, 0.25f, 0}, "#F2C48D", 0);
    // Order -1 tucks the ears behind the fur at 0. They are centred at 0.5, level with the top of
    // the fur (0.25 + 0.25), so their upper halves show above it.
    Shape(body->transform(), "EarL", ShapeKind::Circle, {0.18f, 0.18f}, {-0.2f, 0.5f, 0}, "#C98B55", -1);
    Shape(body->transform(), "EarR", ShapeKind::Circle, {0.18f, 0.18f}, {0.2f, 0.5f, 0}, "#C98B55", -1);
    root.AddComponent<Animator>()->SetController(PetController());
    // ChangePet finds this component on the new object and so does not add another.
    root.AddComponent<Pet>();
  });
}

}  // namespace wobu
