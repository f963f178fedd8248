/*
 * Assembles the engine demo from separate parts: camera, backdrop, tower, physics with particles,
 * and the interface. Small behaviours attached to the sprites move them every frame, from the
 * clock or the frame time, and share no state with each other. The parts take nothing from one
 * another, so they are tied together only by position, sorting layer and sorting order.
 */
#include "app/EngineDemoScene.h"

#include "app/EngineDemoPhysics.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "app/EngineDemoUi.h"

namespace wobu {
namespace {

// ---- small behaviours the demo moves things with ----

class DemoSpin : public Behaviour {
 public:
  float degreesPerSecond = 90;
  void Update() override {
    // Scaled by the frame time, so the speed does not depend on the frame rate: at 90 degrees per
    // second, a 0.1-second frame turns it by 9.
    transform()->SetLocalEulerAngles({0, 0, transform()->localEulerAngles().z + degreesPerSecond * Time::deltaTime()});
  }
};

// Squash and stretch on a hop, like the girl's jump.
class DemoHop : public Behaviour {
 public:
  float period = 1.2f;
  float height = 0.6f;
  // Hops are measured from this point, so the object must be placed before Start runs; later moves
  // from outside are overwritten by Update.
  void Start() override { base_ = transform()->localPosition(); }
  void Update() override {
    const float t = std::fmod(Time::time(), period) / period;
    // A parabola over the phase t: 0 at t = 0, 1 at t = 0.5 and back towards 0 at the end, so the
    // peak is exactly `height`.
    const float lift = 4.0f * t * (1.0f - t);
    // Just after landing the height scale is 0.8 and recovers over the first tenth of the hop; in
    // the air it stretches to 1.08 at the peak. The width is 2 minus this, so 0.8 high goes with
    // 1.2 wide.
    const float squash = t < 0.1f ? 1.0f - (0.1f - t) * 2.0f : 1.0f + 0.08f * std::sin(t * Mathf::PI);
    transform()->SetLocalPosition(base_ + Vector3{0, lift * height, 0});
    transform()->SetLocalScale({2.0f - squash, squash, 1});
  }

 private:
  Vector3 base_;
};

class DemoDrift : public Behaviour {
 public:
  float speed = 0.4f;
  float wrapAt = 6.0f;
  void Update() override {
    Vector3 p = transform()->localPosition();
    p.x += speed * Time::deltaTime();
    // Jumps back to the mirrored edge in the parent's space. Only the right edge is tested, which
    // suits a positive speed.
    if (p.x > wrapAt) p.x = -wrapAt;
    transform()->SetLocalPosition(p);
  }
};

class DemoFlipper : public Behaviour {
 public:
  void Update() override {
    // A two-second cycle: unflipped for the first second, flipped for the next. The renderer must
    // be on the same object, otherwise nothing happens.
    if (auto* r = GetComponent<SpriteRenderer>()) r->SetFlipX(std::fmod(Time::time(), 2.0f) > 1.0f);
  }
};

// `at` is relative to `parent`, and the renderer is returned so that callers can set tint and
// sorting or reach the object.
SpriteRenderer* AddSprite(const char* name, const char* asset, Vector3 at, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(Resources::LoadSprite(asset));
  return r;
}

// ---- the parts ----

void BuildCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag(Camera::kMainCameraTag);
  go->transform()->SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<Camera>();
  camera->SetOrthographicSize(6.67f);
  camera->SetBackgroundColor(Color::FromHex("#8fd3ff"));
}

void BuildBackdrop() {
  SpriteRenderer* hills = AddSprite("Hills", "Demo/Hills", {0, -4.2f, 5});
  hills->SetSortingLayerName("Background");
  hills->transform()->SetLocalScale({1.1f, 1.2f, 1});
  // Each cloud is lower, larger and faster than the one before, which suggests depth: the scales
  // are 0.7, 0.9 and 1.1, the speeds 0.2, 0.35 and 0.5.
  for (int i = 0; i < 3; ++i) {
    SpriteRenderer* cloud = AddSprite("Cloud", "Demo/Cloud", {-4.0f + 4.0f * i, 3.5f - 1.6f * i, 4});
    cloud->SetSortingLayerName("Background");
    cloud->SetSortingOrder(1);
    cloud->SetColor({1, 1, 1, 0.85f});
    cloud->transform()->SetLocalScale(Vector3{1, 1, 1} * (0.7f + 0.2f * i));
    cloud->gameObject()->AddComponent<DemoDrift>()->speed = 0.2f + 0.15f * i;
  }
  // Shapes: a sun with a ring, and the ground the table stands on.
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetPosition({2.4f, 5.2f, 6});
  auto* disc = sun->AddComponent<ShapeRenderer>();
  disc->SetShape(ShapeKind::Circle);
  disc->SetSize({1.3f, 1.3f});
  disc->SetColor(Color::FromHex("#ffe066"));
  disc->SetSortingLayerName("Background");
  disc->SetSortingOrder(-1);
  // As a child of the sun it shares its centre, and its 1.7 size leaves 0.2 around the 1.3 disc.
  GameObject* ring = GameObject::Create("Ring", sun->transform());
  auto* rim = ring->AddComponent<ShapeRenderer>();
  rim->SetShape(ShapeKind::Circle);
  rim->SetSize({1.7f, 1.7f});
  rim->SetLineWidth(0.06f);
  rim->SetColor({1, 1, 1, 0.7f});
  rim->SetSortingLayerName("Background");
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -6.0f, 0});
  auto* floor = ground->AddComponent<ShapeRenderer>();
  floor->SetSize({9, 1.4f});
  floor->SetColor(Color::FromHex("#6a9c4e"));
  floor->SetSortingOrder(-10);
}

void BuildTower() {
  const Color tints[] = {Color::white(), Color::FromHex("#ffd6d6"), Color::FromHex("#d6e8ff"), Color::FromHex("#e4ffd6")};
  GameObject* tower = GameObject::Create("Tower");
  tower->transform()->SetPosition({0, -4.3f, 0});
  for (int i = 0; i < 4; ++i) {
    // Blocks are 2 apart, and each higher one draws over the one below. The lowest has its centre
    // at world height -4.3, one unit above the ground's top edge at -5.3.
    SpriteRenderer* block = AddSprite("Block", "Demo/Block", {0, 2.0f * i, 0}, tower->transform());
    block->SetColor(tints[i]);
    block->SetSortingOrder(i);
  }
  // One block sliding in from the side, half transparent like a ghost.
  SpriteRenderer* ghost = AddSprite("Ghost block", "Demo/Block", {-3.2f, 8.0f, 0}, tower->transform());
  ghost->SetColor({0.85f, 0.95f, 1, 0.5f});
  ghost->SetSortingOrder(10);
  // From -3.2 it takes 9.2 seconds to reach the default wrap at 6, then starts again from -6.
  ghost->gameObject()->AddComponent<DemoDrift>()->speed = 1.0f;

  SpriteRenderer* girl = AddSprite("Girl", "Demo/Girl", {0, 7.0f, 0}, tower->transform());
  girl->SetSortingLayerName("Foreground");
  girl->gameObject()->AddComponent<DemoHop>();

  // The pet and its star sort as one unit (a sorting group) in front of the tower.
  GameObject* pet = GameObject::Create("Pet", tower->transform());
  pet->transform()->SetLocalPosition({1.0f, 7.0f, 0});
  pet->AddComponent<SortingGroup>()->SetSortingLayerName("Foreground");
  pet->GetComponent<SortingGroup>()->SetSortingOrder(1);
  // The flipper sits on the body alone, so the star keeps its own side while the pet turns.
  AddSprite("Body", "Demo/Pet", {0, 0, 0}, pet->transform())->gameObject()->AddComponent<DemoFlipper>();
  SpriteRenderer* star = AddSprite("Star", "Demo/Star", {0.1f, 0.85f, 0}, pet->transform());
  star->SetSortingOrder(-5);  // inside the group: behind the body, still in front of the tower
  star->transform()->SetLocalScale({0.5f, 0.5f, 1});
  star->gameObject()->AddComponent<DemoSpin>();
}

void BuildEngineDemo(Scene&) {
  BuildCamera();
  BuildBackdrop();
  BuildTower();
  BuildEngineDemoPhysicsAndParticles();
  BuildEngineDemoUi();
}

}  // namespace

void RegisterEngineDemoScene(SceneManager& scenes) { scenes.Register(kEngineDemoScene, BuildEngineDemo); }

}  // namespace wobu
