/*
 * Puts the run's number displays together from outlined texts, SVG lines and animators under a
 * root given by the caller. The plain score is a bare text on the root; the other three hang their
 * parts under a "Visual" child and put the animator on the root above it. All texts and lines
 * share one sorting layer, so their order numbers alone decide what covers what.
 */
#include "collection/looks/DisplayArt.h"

#include "collection/looks/ArtLibrary.h"
#include "collection/looks/OutlinedNumber.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace wobu {
namespace {

constexpr const char* kLayer = "Foreground";

// Hands back the component so that a builder can chain SetText or adjust it further.
OutlinedNumber* Text(Transform* parent, Vector3 at, float height, Color fill, Color edge, int order) {
  GameObject* go = GameObject::Create("Text", parent);
  go->transform()->SetLocalPosition(at);
  auto* n = go->AddComponent<OutlinedNumber>();
  n->SetHeight(height);
  n->SetColors(fill, edge);
  n->SetSorting(kLayer, order);
  return n;
}

// The Animator is added even when the controller file does not exist; only SetController is
// skipped then.
void AddAnimator(GameObject& go, const char* path) {
  auto* a = go.AddComponent<Animator>();
  if (Resources::Exists(path)) a->SetController(path);
}

// Order 0 keeps the line beneath the number that goes with it, which is drawn at order 1.
SpriteRenderer* Line(Transform* parent, const char* path, const ArtPalette& p) {
  SpriteRenderer* r = ArtLibrary::AddArt(parent, "Line", path, p, 0, {0, 0});
  r->SetSortingLayerName(kLayer);
  return r;
}

}  // namespace

void DisplayArt::BuildScore(GameObject& root) {
  Text(root.transform(), {}, 1.2f, Color::white(), Color::FromBytes(0x4A, 0x2B, 0x4F), 20)->SetText("0");
}

void DisplayArt::BuildBonus(GameObject& root) {
  GameObject* visual = GameObject::Create("Visual", root.transform());
  // Order 21 puts the bonus just above the score's 20 where the two overlap.
  Text(visual->transform(), {}, 0.7f, Color::FromBytes(0xFF, 0xD5, 0x4F), Color::FromBytes(0xC2, 0x41, 0x0C), 21)
      ->SetText("+1");
  AddAnimator(root, "Animations/Displays/Bonus.json");
}

void DisplayArt::BuildScoreLine(GameObject& root) {
  GameObject* visual = GameObject::Create("Visual", root.transform());
  ArtPalette p;
  p.Set("line", Color::FromBytes(0x6F, 0xD3, 0xFF));
  Line(visual->transform(), "Art/Displays/ScoreLine.svg", p);
  Text(visual->transform(), {2.7f, 0.49f, 0}, 0.46f, Color::white(), Color::FromBytes(0x1F, 0x5F, 0x8B), 1)
      ->SetText("50");
  AddAnimator(root, "Animations/Displays/ScoreLine.json");
}

void DisplayArt::BuildHighScoreLine(GameObject& root) {
  GameObject* visual = GameObject::Create("Visual", root.transform());
  Line(visual->transform(), "Art/Displays/HighScoreLine.svg", ArtPalette{});
  auto* text = Text(visual->transform(), {-2.35f, 0.34f, 0}, 0.4f, Color::FromBytes(0xFF, 0xE0, 0x82),
                    Color::FromBytes(0x8A, 0x5A, 0x00), 1);
  text->SetAlignment(-1);
  AddAnimator(root, "Animations/Displays/HighScoreLine.json");
}

}  // namespace wobu
