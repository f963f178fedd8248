/*
 * Turns an effect's JSON description into sprites, a particle system and an animator on the
 * caller's root. Build reads the file first, then sets up the sorting group, the parts, the
 * particles and lastly the controller. The small readers above it supply a fallback for a missing
 * key, so a description needs to list only what differs from the defaults. The duration read early
 * on also serves as the default particle lifetime.
 */
#include "collection/looks/EffectArt.h"

#include <nlohmann/json.hpp>

#include "collection/looks/ArtLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace wobu {
namespace {

using json = nlohmann::json;

// The contains check has to come first: operator[] on a const json object must not be given a
// missing key. A value that is not a number also yields the fallback.
float Num(const json& j, const char* key, float fallback) {
  return j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

// A two-element array such as [1, 3] becomes a random range from 1 to 3, and a single number
// becomes a constant. An array of another length yields the fallback.
MinMaxCurve Range(const json& j, const char* key, float fallback) {
  if (!j.contains(key)) return fallback;
  const json& v = j[key];
  if (v.is_array() && v.size() == 2) return MinMaxCurve(v[0].get<float>(), v[1].get<float>());
  if (v.is_number()) return v.get<float>();
  return fallback;
}

Color Colour(const json& j, const char* key, Color fallback) {
  if (!j.contains(key) || !j[key].is_string()) return fallback;
  return ArtPalette::Parse(j[key].get<std::string>()).value_or(fallback);
}

}  // namespace

const std::vector<std::string>& EffectArt::Names() {
  static const std::vector<std::string> names = {
      "Landing", "JustLanding", "Hit",  "Rocket",         "RocketEnd",     "Shield",    "ShieldBreak", "Flash",
      "Fever",   "BonusGleam",  "ScoreLineClear", "HighScorePass", "AngelJump", "PetSkill", "PetRocket"};
  return names;
}

// Both failure returns come before any component is added, so a false result leaves the root as it
// was.
bool EffectArt::Build(GameObject& root, const std::string& name) {
  const std::string path = "Art/Effects/" + name + ".json";
  auto text = Resources::LoadText(path);
  if (!text) return false;
  // With exceptions off, malformed text gives a discarded value instead of throwing, and the
  // is_object check below catches it. The last argument lets the files contain comments.
  const json doc = json::parse(*text, nullptr, false, true);
  if (!doc.is_object()) {
    Log::Error("The effect " + path + " is not a JSON object.");
    return false;
  }
  auto* group = root.AddComponent<SortingGroup>();
  group->SetSortingLayerName(doc.value("layer", std::string("Effect")));
  group->SetSortingOrder(doc.value("order", 0));
  const float duration = Num(doc, "duration", 0.5f);
  const bool loop = doc.value("loop", false);

  // Parts are numbered 0, 1, 2 in file order, so a later part is drawn over an earlier one.
  int order = 0;
  for (const auto& part : doc.value("parts", json::array())) {
    const std::string sprite = part.value("sprite", std::string());
    auto image = ArtLibrary::Shared().Image(sprite, ArtPalette{});
    Vector3 at{};
    if (part.contains("at") && part["at"].is_array() && part["at"].size() == 2)
      at = {part["at"][0].get<float>(), part["at"][1].get<float>(), 0};
    // A part whose image cannot be loaded still gets its object, with a null sprite, and still
    // uses up an order number.
    SpriteRenderer* r = ArtLibrary::AddSprite(root.transform(), part.value("name", std::string("Part")),
                                              image ? ArtLibrary::Centered(*image) : nullptr, order++, at);
    const float scale = Num(part, "scale", 1.0f);
    r->transform()->SetLocalScale({scale, scale, 1});
    r->transform()->SetLocalEulerAngles({0, 0, Num(part, "rotation", 0.0f)});
    r->SetColor(Colour(part, "color", Color::white()));
    // An inactive part is fully built first and only then switched off, so it is ready to be
    // activated later.
    if (!part.value("active", true)) r->gameObject()->SetActive(false);
  }

  // The particle system: extra sparkle where particles are drawn, and the effect's length for
  // whoever waits for its end.
  auto* ps = root.AddComponent<ParticleSystem>();
  const json p = doc.value("particles", json::object());
  ps->main.duration = duration;
  ps->main.loop = loop;
  // Without a "lifetime" key particles live for the whole effect, for example 0.5 seconds when
  // "duration" is missing too.
  ps->main.startLifetime = Num(p, "lifetime", duration);
  ps->main.startSpeed = Range(p, "speed", 2.0f);
  ps->main.startSize = Range(p, "size", 0.2f);
  ps->main.startRotation = Range(p, "rotation", 0.0f);
  ps->main.startColor = Colour(p, "color", Color::white());
  ps->main.gravityModifier = Num(p, "gravity", 0.0f);
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps->emission.rateOverTime = Num(p, "rate", 0.0f);
  const int burst = p.value("burst", 0);
  if (burst > 0) {
    ParticleBurst b;
    b.count = static_cast<float>(burst);
    ps->emission.bursts.push_back(b);
  }
  ps->shape.shapeType = ParticleSystemShapeType::Circle;
  ps->shape.radius = Num(p, "radius", 0.2f);
  ps->colorOverLifetime.enabled = true;
  // The colour stays white, leaving startColor unchanged, while alpha holds at 1 until 60% of the
  // lifetime and then fades to 0.
  ps->colorOverLifetime.color = Gradient({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
  ps->sizeOverLifetime.enabled = true;
  // Each particle shrinks smoothly from its full start size to 30% of it.
  ps->sizeOverLifetime.size = MinMaxCurve(1.0f, AnimationCurve::EaseInOut(0, 1, 1, 0.3f));
  ps->renderer.spritePath = p.value("sprite", std::string("Art/Effects/Sparkle.svg"));
  ps->SetSortingLayerName(group->sortingLayerName());
  // Above the sprites of the first ten parts, whose orders run from 0 to 9.
  ps->SetSortingOrder(10);
  ps->randomSeed = 7;

  const std::string controller = "Animations/Effects/" + name + ".json";
  auto* animator = root.AddComponent<Animator>();
  if (Resources::Exists(controller)) animator->SetController(controller);
  return true;
}

}  // namespace wobu
