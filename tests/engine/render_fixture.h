#pragma once
// A headless engine drawing into an offscreen software target, with helpers to place sprites
// and read back what landed where.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace wobu::test {

inline ::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 0.03f) {
  const float d = std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g),
                            std::fabs(actual.b - expected.b), std::fabs(actual.a - expected.a)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                       << actual.a << ") wanted (" << expected.r << ", " << expected.g << ", "
                                       << expected.b << ", " << expected.a << ")";
}

class RenderFixture {
 public:
  explicit RenderFixture(int width = 750, int height = 1334, bool letterbox = true) {
    RenderOptions o;
    o.mode = RenderMode::Offscreen;
    o.width = width;
    o.height = height;
    o.letterbox = letterbox;
    module = harness.engine().AddModule(std::make_unique<RenderModule>(o));
  }

  Camera* MakeCamera(Color background = Color::black(), float size = 6.67f, Vector3 at = {0, 0, -10}) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag(Camera::kMainCameraTag);
    go->transform()->SetPosition(at);
    Camera* c = go->AddComponent<Camera>();
    c->SetBackgroundColor(background);
    c->SetOrthographicSize(size);
    return c;
  }

  // A solid sprite `w` x `h` units (100 px per unit).
  static std::shared_ptr<Sprite> Solid(Color color, float w = 1, float h = 1) {
    return Sprite::Create(Texture::Create(static_cast<int>(w * 100), static_cast<int>(h * 100), color));
  }

  SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vector3 at,
                            Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    SpriteRenderer* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    return r;
  }

  // The colour drawn at a world point, as the main camera sees it.
  Color At(Vector2 world) const {
    const Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return module->ReadPixel(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
  }

  Harness harness;
  RenderModule* module = nullptr;
};

}  // namespace wobu::test
