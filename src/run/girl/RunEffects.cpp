/*
 * Builds the run's visual effects from code. One group returns templates that fill a root object
 * when they are instantiated, the other builds a child under a given parent at once and hands it
 * back switched off. Particle effects start from Emitter, which sets common defaults; each builder
 * then overrides what differs and, for a one-shot, adds a single burst. The state the effects
 * share is the seed counter, which moves on by one with each emitter made.
 */
#include "run/girl/RunEffects.h"

#include "engine/animation/Gradient.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "framework/widgets/particles/ParticleEventReceiver.h"

namespace wobu {
namespace {

// Raises the counter before returning it, so the first emitter gets 0x5EEE and the next 0x5EEF.
// Two copies of one effect therefore scatter differently, without drawing on any other random
// source.
uint64_t NextSeed() {
  static uint64_t seed = 0x5EED;
  return ++seed;
}

// Adds a particle system to `go` with the defaults shared by the effects here. Shape, speed, size
// and emission are left to the caller, which may also replace a default such as the blend mode or
// the simulation space on the returned pointer.
ParticleSystem* Emitter(GameObject& go, float lifetime, Color from, Color to, bool loop) {
  auto* p = go.AddComponent<ParticleSystem>();
  p->SetSortingLayerName("Effect");
  // Automatic seeding is off so that the seed set on the next line is the one that counts.
  p->useAutoRandomSeed = false;
  p->randomSeed = NextSeed();
  p->main.loop = loop;
  // This is how long the system emits, not how long a particle lives. A one-shot needs just a
  // short window, because its burst comes at time 0.
  p->main.duration = loop ? 1.0f : 0.2f;
  p->main.startLifetime = lifetime;
  p->main.startColor = from;
  p->main.simulationSpace = ParticleSystemSimulationSpace::World;
  p->main.playOnAwake = true;
  p->colorOverLifetime.enabled = true;
  // Colour and alpha have separate keys: the tint goes from white to `to`, while the alpha falls
  // from 1 to 0 over the particle's life, so particles fade out instead of vanishing at once.
  p->colorOverLifetime.color = Gradient({{Color(1, 1, 1, 1), 0.0f}, {to, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  p->sizeOverLifetime.enabled = true;
  p->sizeOverLifetime.size = MinMaxCurve(1.0f, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.3f));
  p->renderer.blendMode = BlendMode::Additive;
  return p;
}

// Makes the system emit `count` particles at once and nothing after. The zero rate matters, since
// a steady stream would otherwise run beside the burst. The burst is appended, so a second call on
// the same system adds to the first.
void Burst(ParticleSystem* p, int count) {
  p->emission.rateOverTime = 0.0f;
  ParticleBurst b;
  b.time = 0.0f;
  b.count = static_cast<float>(count);
  p->emission.bursts.push_back(b);
}

GameObject* Child(GameObject& parent, const char* name, Vector3 at = {}) {
  GameObject* go = GameObject::Create(name, parent.transform());
  go->transform()->SetLocalPosition(at);
  return go;
}

}  // namespace

// Two systems on separate children, with the receiver on the root above both.
Template RunEffects::LandingJust() {
  return Template("LandingJustEffect", [](GameObject& root) {
    ParticleSystem* sparkles = Emitter(*Child(root, "Sparkles", {0, 0.0f, 0}), 0.45f, Color::FromHex("#FFF3A0"),
                                       Color::FromHex("#FFB347"), false);
    sparkles->shape.shapeType = ParticleSystemShapeType::Cone;
    sparkles->shape.angle = 70.0f;
    sparkles->shape.radius = 1.0f;
    sparkles->main.startSpeed = MinMaxCurve(3.0f, 6.0f);
    sparkles->main.startSize = MinMaxCurve(0.12f, 0.28f);
    sparkles->main.gravityModifier = 0.6f;
    Burst(sparkles, 22);
    ParticleSystem* ring = Emitter(*Child(root, "Ring", {0, 0.0f, 0}), 0.3f, Color(1, 1, 1, 0.9f),
                                   Color::FromHex("#FFE27A"), false);
    ring->shape.shapeType = ParticleSystemShapeType::Circle;
    ring->shape.radius = 0.2f;
    // Zero thickness emits from the circle's edge alone. With one fixed speed for all 28 particles
    // they stay in a ring, which travels about 7 * 0.3 = 2.1 units before it fades.
    ring->shape.radiusThickness = 0.0f;
    ring->main.startSpeed = 7.0f;
    ring->main.startSize = 0.18f;
    Burst(ring, 28);
    root.AddComponent<ParticleEventReceiver>();
  });
}

Template RunEffects::Landing() {
  return Template("LandingEffect", [](GameObject& root) {
    ParticleSystem* dust =
        Emitter(*Child(root, "Dust", {0, 0.0f, 0}), 0.35f, Color(1, 1, 1, 0.8f), Color(0.9f, 0.85f, 0.8f, 1), false);
    // Replaces the additive default: dust should cover what is behind it, not brighten it.
    dust->renderer.blendMode = BlendMode::Alpha;
    dust->shape.shapeType = ParticleSystemShapeType::Box;
    dust->shape.scale = {1.2f, 0.05f, 1};
    dust->main.startSpeed = MinMaxCurve(0.8f, 2.0f);
    dust->main.startSize = MinMaxCurve(0.2f, 0.4f);
    Burst(dust, 10);
    root.AddComponent<ParticleEventReceiver>();
  });
}

// A single system is enough here, so it sits on the root itself, beside the receiver.
Template RunEffects::Hit() {
  return Template("HitEffect", [](GameObject& root) {
    ParticleSystem* stars = Emitter(root, 0.5f, Color::FromHex("#FFFFFF"), Color::FromHex("#FF5A5F"), false);
    stars->shape.shapeType = ParticleSystemShapeType::Circle;
    stars->shape.radius = 0.1f;
    stars->main.startSpeed = MinMaxCurve(3.0f, 7.0f);
    stars->main.startSize = MinMaxCurve(0.15f, 0.35f);
    Burst(stars, 18);
    root.AddComponent<ParticleEventReceiver>();
  });
}

Template RunEffects::RocketEnd() {
  return Template("RocketEndEffect", [](GameObject& root) {
    ParticleSystem* burst = Emitter(root, 0.6f, Color::FromHex("#FFD166"), Color::FromHex("#FF6B6B"), false);
    burst->shape.shapeType = ParticleSystemShapeType::Circle;
    burst->shape.radius = 0.3f;
    burst->main.startSpeed = MinMaxCurve(4.0f, 9.0f);
    burst->main.startSize = MinMaxCurve(0.2f, 0.45f);
    Burst(burst, 36);
    root.AddComponent<ParticleEventReceiver>();
  });
}

Template RunEffects::ShieldBreak() {
  return Template("ShieldBreakEffect", [](GameObject& root) {
    ParticleSystem* shards = Emitter(root, 0.5f, Color::FromHex("#9BE0FF"), Color::FromHex("#3F88C5"), false);
    shards->shape.shapeType = ParticleSystemShapeType::Circle;
    shards->shape.radius = 1.0f;
    // Shards start on the edge of a circle of radius 1, the outline of the 2 by 2 bubble that
    // ShieldBubble draws. Change the two sizes together.
    shards->shape.radiusThickness = 0.0f;
    shards->main.startSpeed = MinMaxCurve(3.0f, 6.0f);
    shards->main.startSize = MinMaxCurve(0.15f, 0.3f);
    Burst(shards, 24);
    root.AddComponent<ParticleEventReceiver>();
  });
}

GameObject* RunEffects::FeverGlow(GameObject& parent) {
  GameObject* go = Child(parent, "FeverGlow", {0, 0.8f, 0});
  ParticleSystem* glow = Emitter(*go, 0.6f, Color::FromHex("#FFB347"), Color::FromHex("#FF4E7A"), true);
  glow->shape.shapeType = ParticleSystemShapeType::Circle;
  glow->shape.radius = 0.8f;
  // At 40 particles a second living 0.6 s, about 24 are alive at a time.
  glow->emission.rateOverTime = 40.0f;
  glow->main.startSpeed = MinMaxCurve(0.5f, 1.5f);
  glow->main.startSize = MinMaxCurve(0.15f, 0.35f);
  // Local space makes the glow move with its parent; the world-space default would leave it
  // trailing behind.
  glow->main.simulationSpace = ParticleSystemSimulationSpace::Local;
  go->SetActive(false);
  return go;
}

// Keeps the world-space default, so flame already emitted stays where it was while the parent
// moves on. 90 a second for 0.35 s keeps about 31 particles alive.
GameObject* RunEffects::RocketFlame(GameObject& parent) {
  GameObject* go = Child(parent, "RocketFlame", {0, -0.1f, 0});
  go->transform()->SetLocalEulerAngles({0, 0, 180});
  ParticleSystem* flame = Emitter(*go, 0.35f, Color::FromHex("#FFE27A"), Color::FromHex("#FF5A1F"), true);
  flame->shape.shapeType = ParticleSystemShapeType::Cone;
  flame->shape.angle = 15.0f;
  flame->shape.radius = 0.2f;
  flame->emission.rateOverTime = 90.0f;
  flame->main.startSpeed = MinMaxCurve(5.0f, 9.0f);
  flame->main.startSize = MinMaxCurve(0.3f, 0.6f);
  go->SetActive(false);
  return go;
}

// Uses two plain circles instead of particles: a faint fill and a stronger outline of the same
// size. The rim is a child of the fill, so switching the returned object shows or hides both.
GameObject* RunEffects::ShieldBubble(GameObject& parent) {
  GameObject* go = Child(parent, "ShieldBubble", {0, 0.8f, 0});
  auto* bubble = go->AddComponent<ShapeRenderer>();
  bubble->SetShape(ShapeKind::Circle);
  bubble->SetSize({2.0f, 2.0f});
  bubble->SetColor(Color(0.45f, 0.78f, 1.0f, 0.3f));
  bubble->SetSortingLayerName("Effect");
  GameObject* rim = Child(*go, "Rim");
  auto* outline = rim->AddComponent<ShapeRenderer>();
  outline->SetShape(ShapeKind::Circle);
  outline->SetSize({2.0f, 2.0f});
  outline->SetLineWidth(0.06f);
  outline->SetColor(Color(0.6f, 0.88f, 1.0f, 0.9f));
  outline->SetSortingLayerName("Effect");
  go->SetActive(false);
  return go;
}

// One large, unmoving particle makes the flash: no shape, no speed and a burst of 1. Emitter's
// size and alpha curves shrink and fade it within 0.25 s.
GameObject* RunEffects::Flash(GameObject& parent) {
  GameObject* go = Child(parent, "Flash", {0, 0.8f, 0});
  ParticleSystem* flash = Emitter(*go, 0.25f, Color(1, 1, 1, 0.9f), Color(1, 1, 1, 1), false);
  flash->shape.enabled = false;
  flash->main.startSpeed = 0.0f;
  flash->main.startSize = 3.5f;
  Burst(flash, 1);
  go->SetActive(false);
  return go;
}

GameObject* RunEffects::AngelFeathers(GameObject& parent) {
  GameObject* go = Child(parent, "AngelFeathers", {0, 0.2f, 0});
  ParticleSystem* feathers = Emitter(*go, 0.8f, Color(1, 1, 1, 1), Color::FromHex("#DDEBFF"), false);
  feathers->renderer.blendMode = BlendMode::Alpha;
  feathers->shape.shapeType = ParticleSystemShapeType::Box;
  feathers->shape.scale = {0.8f, 0.1f, 1};
  // Negative speeds send the feathers against the shape's emission direction, at 0.5 to 1.5 units
  // a second.
  feathers->main.startSpeed = MinMaxCurve(-1.5f, -0.5f);
  feathers->main.startSize = MinMaxCurve(0.15f, 0.25f);
  Burst(feathers, 8);
  go->SetActive(false);
  return go;
}

// Throws 40 sparkles from a strip 7 units wide, with gravity bending their path. The caller picks
// the object's name, so several can be told apart under one parent.
GameObject* RunEffects::Celebration(GameObject& parent, const char* name) {
  GameObject* go = Child(parent, name);
  ParticleSystem* p = Emitter(*go, 0.8f, Color::FromHex("#FFF3A0"), Color::FromHex("#FF8FA3"), false);
  p->shape.shapeType = ParticleSystemShapeType::Box;
  p->shape.scale = {7.0f, 0.2f, 1};
  p->main.startSpeed = MinMaxCurve(2.0f, 5.0f);
  p->main.startSize = MinMaxCurve(0.15f, 0.35f);
  p->main.gravityModifier = 0.5f;
  Burst(p, 40);
  go->SetActive(false);
  return go;
}

}  // namespace wobu
