/*
 * Builds the markers of the run in code: coloured bands, world-space labels and the animator
 * controllers that move them, which are parsed from the JSON texts here. ScoreLine() returns a
 * template that assembles a new line for each instance, while HighScoreLine() creates its object
 * straight away. The curves find their targets by child name, so a "Band" path works only while
 * the child keeps that name. Each controller sits in a static local, is parsed on first use and is
 * then shared.
 */
#include "run/score/ScoreLineLooks.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wobu {
namespace {

// json::parse throws on malformed text, so a syntax error in one of the JSON texts shows up when
// its controller is first requested.
std::shared_ptr<AnimatorController> Parse(const char* text, const char* name) {
  std::vector<std::string> problems;
  return AnimationJson::ParseController(nlohmann::json::parse(text), name, nullptr, problems);
}

// Idle makes the band swell to 1.6 times its height and back every 1.2 s. Clear can start from any
// state: the line widens while the band flares to 5 times its height and collapses. The "active"
// curve is constant, so the line stays on until the key at 0.5 s switches it off.
const char* kLineController = R"json({
  "parameters": [{"name": "Clear", "type": "trigger"}],
  "clips": {
    "Idle": {"length": 1.2, "loop": true, "curves": [
      {"path": "Band", "property": "scale.y", "keys": [[0, 1], [0.6, 1.6], [1.2, 1]]}]},
    "Clear": {"length": 0.5, "curves": [
      {"path": "", "property": "scale.x", "keys": [[0, 1], [0.15, 1.15], [0.5, 1.3]]},
      {"path": "Band", "property": "scale.y", "keys": [[0, 1], [0.15, 5], [0.5, 0.2]]},
      {"path": "", "property": "active", "interpolation": "constant", "keys": [[0, 1], [0.5, 0]]}]}
  },
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Clear", "clip": "Clear"}],
  "defaultState": "Idle",
  "anyState": [{"to": "Clear", "conditions": ["Clear"]}]
})json";

// Overshoots to 1.25 at 0.12 s, settles at 1 by 0.22 s, holds until 0.9 s and shrinks to nothing
// at 1.1 s, where the last key turns the object off. There is no trigger: Pop is the default
// state, so activating the object is what plays it.
const char* kPopController = R"json({
  "parameters": [],
  "clips": {
    "Pop": {"length": 1.1, "curves": [
      {"path": "", "property": "scale.x", "keys": [[0, 0.3], [0.12, 1.25], [0.22, 1], [0.9, 1], [1.1, 0]]},
      {"path": "", "property": "scale.y", "keys": [[0, 0.3], [0.12, 1.25], [0.22, 1], [0.9, 1], [1.1, 0]]},
      {"path": "", "property": "active", "interpolation": "constant", "keys": [[0, 1], [1.1, 0]]}]}
  },
  "states": [{"name": "Pop", "clip": "Pop"}],
  "defaultState": "Pop"
})json";

Text* WorldLabel(Transform* parent, const char* name, Vector3 at, const std::string& s, Color color, int size) {
  GameObject* canvasGo = GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent);
  auto* rt = static_cast<RectTransform*>(canvasGo->transform());
  rt->SetSizeDelta({160, 60});
  canvasGo->transform()->SetLocalPosition(at);
  // Scales canvas units down to world units: the 160 by 60 rectangle covers 1.6 by 0.6 in the
  // world.
  canvasGo->transform()->SetLocalScale({0.01f, 0.01f, 1});
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->renderMode = CanvasRenderMode::WorldSpace;
  canvas->SetSortingLayerName("Foreground");
  GameObject* textGo = GameObject::CreateWith(std::make_unique<RectTransform>(), "Text", canvasGo->transform());
  static_cast<RectTransform*>(textGo->transform())->Stretch();
  auto* text = textGo->AddComponent<Text>();
  text->SetText(s);
  text->font = FontFace::Bold;
  text->fontSize = size;
  text->alignment = TextAnchor::MiddleCenter;
  // Lets a number wider than the rectangle run past its edges instead of wrapping.
  text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  text->SetColor(color);
  text->raycastTarget = false;
  auto* outline = textGo->AddComponent<Outline>();
  outline->effectColor = Color(0, 0, 0, 0.45f);
  outline->effectDistance = {3, -3};
  return text;
}

// The name becomes the child's name, which the curve paths refer to. No position is set, so the
// band stays at its parent's origin.
void Band(Transform* parent, const char* name, Color color, float width, float height) {
  GameObject* go = GameObject::Create(name, parent);
  auto* s = go->AddComponent<ShapeRenderer>();
  s->SetShape(ShapeKind::Rectangle);
  s->SetSize({width, height});
  s->SetColor(color);
  s->SetSortingLayerName("Foreground");
}

}  // namespace

std::shared_ptr<AnimatorController> ScoreLineLooks::EggController() {
  // Move can interrupt Float at any time and returns to it by itself once its 0.5 s clip has
  // played through (exitTime 1).
  static const std::shared_ptr<AnimatorController> c = Parse(R"json({
    "parameters": [{"name": "Move", "type": "trigger"}],
    "clips": {
      "Float": {"length": 0.8, "loop": true, "curves": [
        {"path": "", "property": "rotation", "keys": [[0, -6], [0.4, 6], [0.8, -6]]}]},
      "Move": {"length": 0.5, "curves": [
        {"path": "", "property": "scale.x", "keys": [[0, 1], [0.25, 1.3], [0.5, 0.6]]},
        {"path": "", "property": "scale.y", "keys": [[0, 1], [0.25, 1.3], [0.5, 0.6]]}]}
    },
    "states": [{"name": "Float", "clip": "Float"},
               {"name": "Move", "clip": "Move", "transitions": [{"to": "Float", "exitTime": 1}]}],
    "defaultState": "Float",
    "anyState": [{"to": "Move", "conditions": ["Move"]}]
  })json", "EggItem");
  return c;
}

std::shared_ptr<AnimatorController> ScoreLineLooks::PopController() {
  static const std::shared_ptr<AnimatorController> c = Parse(kPopController, "Pop");
  return c;
}

Template ScoreLineLooks::ScoreLine() {
  return Template("ScoreLine", [](GameObject& root) {
    Band(root.transform(), "Band", Color(1, 1, 1, 0.75f), 9.0f, 0.07f);
    // The band is 9 wide, so it reaches 4.5 to each side and both labels stand above it.
    // ScoreManager::SpawnScoreLine writes the line's score into every Text under the root.
    WorldLabel(root.transform(), "LeftNumber", {-2.9f, 0.32f, 0}, "50", Color::white(), 44);
    WorldLabel(root.transform(), "RightNumber", {2.9f, 0.32f, 0}, "50", Color::white(), 44);
    static const std::shared_ptr<AnimatorController> controller = Parse(kLineController, "ScoreLine");
    root.AddComponent<Animator>()->SetController(controller);
  });
}

GameObject* ScoreLineLooks::HighScoreLine(GameObject& parent, const std::string& label) {
  GameObject* root = GameObject::Create("HighScoreLine", parent.transform());
  Band(root->transform(), "Band", Color(1.0f, 0.82f, 0.25f, 0.9f), 9.0f, 0.1f);
  WorldLabel(root->transform(), "Label", {-2.6f, 0.34f, 0}, label, Color::FromHex("#FFD166"), 40);
  // Starts hidden; whoever holds it has to position and activate it. It has no animator, so it
  // stays still unless moved from outside.
  root->SetActive(false);
  return root;
}

}  // namespace wobu
