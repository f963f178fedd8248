/*
 * Builds two independent pieces of the demo: a walled pit that boxes fall into, and a looping
 * particle burst. The pit's floor and walls are colliders without a rigid body; the dropper above
 * starts a sequence that creates the moving boxes one by one.
 */
#include "app/EngineDemoPhysics.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sequence/Sequence.h"

namespace wobu {
namespace {

// Drops a box every so often over the right-hand floor, up to a small pile.
class BoxDropper : public Behaviour {
 public:
  void Start() override { StartSequence(Drop(transform())); }

 private:
  // The Ref is passed by value so that it lives in the sequence itself, and the loop tests it
  // again after each wait before using the position.
  static Sequence Drop(Ref<Transform> where) {
    const Color tints[] = {Color::FromHex("#ffe0a3"), Color::FromHex("#c9f2c7"), Color::FromHex("#ffd1dc"),
                           Color::FromHex("#cfe3ff")};
    for (int i = 0; i < 9 && where; ++i) {
      GameObject* box = GameObject::Create("Falling box");
      // The offset cycles through -0.15, 0 and 0.15 and the tilt through -24 to 24 degrees, so the
      // pile does not stack evenly. Box 4 falls from the middle, tilted by 24.
      box->transform()->SetPosition(where->position() + Vector3{(i % 3 - 1) * 0.15f, 0, 0});
      box->transform()->SetLocalScale({0.45f, 0.45f, 1});
      box->transform()->SetLocalEulerAngles({0, 0, 12.0f * (i % 5 - 2)});
      auto* sprite = box->AddComponent<SpriteRenderer>();
      sprite->SetSprite(Resources::LoadSprite("Demo/Block"));
      sprite->SetColor(tints[i % 4]);
      sprite->SetSortingOrder(20 + i);
      auto* body = box->AddComponent<Rigidbody2D>();
      body->SetGravityScale(1.0f);
      box->AddComponent<BoxCollider2D>()->SetSize({2.6f, 2.0f});
      co_await WaitSeconds(0.35f);
    }
  }
};


}  // namespace

void BuildEngineDemoPhysicsAndParticles() {
  // The floor the boxes land on: a static body under the right-hand side.
  GameObject* floor = GameObject::Create("Physics floor");
  floor->transform()->SetPosition({2.6f, -5.3f, 0});
  floor->AddComponent<BoxCollider2D>()->SetSize({3.6f, 0.2f});
  // The inner faces are at 1.55 and 3.75, with the dropper midway at 2.65.
  for (float x : {1.45f, 3.85f}) {
    GameObject* wall = GameObject::Create("Physics wall");
    wall->transform()->SetPosition({x, -3.5f, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({0.2f, 4.0f});
  }

  GameObject* dropper = GameObject::Create("Box dropper");
  dropper->transform()->SetPosition({2.65f, 1.0f, 0});
  dropper->AddComponent<BoxDropper>();

  GameObject* sparkles = GameObject::Create("Sparkles");
  sparkles->transform()->SetPosition({-2.3f, -1.0f, 0});
  auto* ps = sparkles->AddComponent<ParticleSystem>();
  ps->main.duration = 1.5f;
  ps->main.loop = true;
  ps->main.startLifetime = MinMaxCurve(0.6f, 1.2f);
  ps->main.startSpeed = MinMaxCurve(2.0f, 4.5f);
  ps->main.startSize = MinMaxCurve(0.2f, 0.45f);
  ps->main.startColor = MinMaxGradient(Color::FromHex("#ffd23f"), Color::FromHex("#ff5fa2"));
  ps->main.gravityModifier = 0.4f;
  // With no steady rate, particles come from the burst alone. They live 1.2 seconds at most, less
  // than the 1.5-second duration.
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {ParticleBurst{}};
  ps->shape.shapeType = ParticleSystemShapeType::Circle;
  ps->shape.radius = 0.2f;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = MinMaxGradient(Gradient::Between(Color::white(), {1, 1, 1, 0}));
  ps->SetSortingLayerName("Effect");
}

}  // namespace wobu
