/*
 * Builds block looks from flat coloured shapes. Part makes one child with a renderer, Box stacks
 * three of them, and the public methods combine the two with their own colours and sizes. Overlap
 * is settled by sorting order alone: -1 for the plank, 0 for the outline, 1 for the front or body,
 * 2 for the band or spikes, 3 for the emblem.
 */
#include "run/blocks/PlainWobuLooks.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ShapeRenderer.h"

namespace wobu {
namespace {

constexpr float kWidth = 2.6f;
constexpr float kHeight = 2.0f;

ShapeRenderer* Part(GameObject& parent, const std::string& name, ShapeKind kind, Vector2 size, Vector3 at,
                    Color color, int order) {
  GameObject* go = GameObject::Create(name, parent.transform());
  go->transform()->SetLocalPosition(at);
  auto* shape = go->AddComponent<ShapeRenderer>();
  shape->SetShape(kind);
  shape->SetSize(size);
  shape->SetColor(color);
  shape->SetSortingOrder(order);
  return shape;
}

// Scales the colour channels towards black and keeps alpha, so a translucent box gets an equally
// translucent outline. With f = 0.35 a channel of 1.0 becomes 0.65.
Color Darker(Color c, float f) { return {c.r * (1 - f), c.g * (1 - f), c.b * (1 - f), c.a}; }

void Box(GameObject& root, Color face, Color top) {
  Part(root, "Outline", ShapeKind::Rectangle, {kWidth, kHeight}, {0, 0, 0}, Darker(face, 0.35f), 0);
  // Smaller than the outline by 0.1 in both directions, which leaves a rim of 0.05 on each side.
  Part(root, "Front", ShapeKind::Rectangle, {kWidth - 0.1f, kHeight - 0.1f}, {0, 0, 0}, face, 1);
  // Centred at y = 0.75 and 0.4 high, the band spans 0.55 to 0.95 and ends level with the front's
  // upper edge.
  Part(root, "Top", ShapeKind::Rectangle, {kWidth - 0.1f, 0.4f}, {0, kHeight / 2 - 0.25f, 0}, top, 2);
}

}  // namespace

void PlainWobuLooks::Block(GameObject& root, Color face, Color top) { Box(root, face, top); }

void PlainWobuLooks::Special(GameObject& root, WobuType kind) {
  Box(root, Color::FromHex("#FFF3D6"), Color::FromHex("#FFFBEF"));
  Color emblem = Color::FromHex("#FF6F91");
  ShapeKind shape = ShapeKind::Rectangle;
  Vector2 size{0.9f, 0.9f};
  switch (kind) {
    case WobuType::Rocket: emblem = Color::FromHex("#E94F37"); size = {0.5f, 1.2f}; break;
    case WobuType::Shield: emblem = Color::FromHex("#3F88C5"); shape = ShapeKind::Circle; break;
    case WobuType::PetEgg: emblem = Color::FromHex("#F6E7B4"); shape = ShapeKind::Circle; size = {0.8f, 1.05f}; break;
    default: break;  // the avatar reward: a gift box
  }
  Part(root, "Emblem", shape, size, {0, -0.1f, 0}, emblem, 3);
}

void PlainWobuLooks::Ghost(GameObject& root) {
  Box(root, Color(0.93f, 0.95f, 1.0f, 0.75f), Color(1, 1, 1, 0.8f));
}

void PlainWobuLooks::Obstacle(GameObject& root, bool pale) {
  const float a = pale ? 0.75f : 1.0f;
  const Color body = pale ? Color(0.75f, 0.7f, 0.9f, a) : Color::FromHex("#5B2A86");
  Part(root, "Body", ShapeKind::Circle, {kWidth * 0.8f, kHeight * 0.8f}, {0, 0, 0}, body, 1);
  for (int i = 0; i < 4; ++i) {
    // Gives -0.9, -0.3, 0.3 and 0.9, a row centred on the body.
    const float x = -0.9f + 0.6f * static_cast<float>(i);
    Part(root, "Spike" + std::to_string(i), ShapeKind::Rectangle, {0.22f, 0.5f}, {x, 0.85f, 0},
         Color(0.95f, 0.3f, 0.3f, a), 2);
  }
}

void PlainWobuLooks::Board(GameObject& board) {
  Part(board, "Plank", ShapeKind::Rectangle, {kWidth + 0.3f, 0.18f}, {0, 0, 0}, Color::FromHex("#A0703C"), -1);
}

}  // namespace wobu
