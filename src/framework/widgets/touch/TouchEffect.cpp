/*
 * Draws and plays the picture of one tap. Build makes the ring, a paler ring inside it and the
 * sparks, and sets them in their first pose; Start then runs a real-time lerp that hands its
 * progress to Pose and destroys the object at the end. Pose works out every scale, place and
 * colour from `t` alone, so it keeps nothing between calls.
 */
#include "framework/widgets/touch/TouchEffect.h"

#include <cmath>
#include <memory>

#include "core/BehaviourExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorImage.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace wobu {
namespace {

constexpr int kSparks = 6;
constexpr float kRingSize = 130.0f;
constexpr float kSparkSize = 26.0f;
constexpr float kSparkTravel = 86.0f;
constexpr Color kRingColor = Color::FromBytes(0xff, 0xb3, 0x2e);
constexpr Color kInnerColor = Color::FromBytes(0xff, 0xf6, 0xd8);
constexpr Color kSparkColors[2] = {Color::FromBytes(0xff, 0xff, 0xff), Color::FromBytes(0xff, 0xc9, 0x3c)};

// A four-pointed twinkle with a soft outline, so it reads on light panels and dark skies alike.
std::shared_ptr<Sprite> SparkSprite() {
  // Parsed at the first call and shared by all sparks after that; if the picture does not parse,
  // the null result is kept as well and not tried again.
  static const std::shared_ptr<Sprite> sprite = [] {
    auto image = VectorImage::Parse(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64"><path d="M32 2 C35 22 42 29 62 32 C42 35 35 42 32 62 C29 42 22 35 2 32 C22 29 29 22 32 2 Z" fill="#ffffff" stroke="#d9a21b" stroke-width="3" stroke-linejoin="round"/></svg>)",
        "TouchSpark");
    return image ? Sprite::Create(image, {0.5f, 0.5f}, 100.0f) : nullptr;
  }();
  return sprite;
}

// The object is created with a RectTransform as its transform, which is what makes the cast below
// valid.
RectTransform* Part(const char* name, Transform* parent, float size) {
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->SetSizeDelta({size, size});
  return rt;
}

Image* Picture(RectTransform* rt, std::shared_ptr<Sprite> sprite, Color color) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  // The picture must not catch pointer events, or it would cover the buttons under the tap.
  image->raycastTarget = false;
  return image;
}

}  // namespace

void TouchEffect::Build(GameObject& root) {
  auto* effect = root.AddComponent<TouchEffect>();
  RectTransform* ring = Part("Ring", root.transform(), kRingSize);
  effect->ring = ring;
  effect->ringImage = Picture(ring, Resources::LoadSprite("UI/Ring"), kRingColor);
  // A pale ring just inside the gold one, so it reads on dark skies and light panels alike.
  RectTransform* inner = Part("Inner", ring, kRingSize * 0.8f);
  effect->innerImage = Picture(inner, Resources::LoadSprite("UI/Ring"), kInnerColor);
  for (int i = 0; i < kSparks; ++i) {
    RectTransform* spark = Part("Spark", root.transform(), kSparkSize);
    effect->sparks.push_back(spark);
    // Both lists grow together, so index i names the same spark in each; Pose relies on this.
    effect->sparkImages.push_back(Picture(spark, SparkSprite(), kSparkColors[i % 2]));
  }
  effect->Pose(0.0f);
}

void TouchEffect::Pose(float t) {
  t = Mathf::Clamp01(t);
  // Halfway through (t = 0.5) this is already 0.75.
  const float out = 1.0f - (1.0f - t) * (1.0f - t);  // fast, then settling
  // The opposite course: still 0.75 at t = 0.5, then falling quickly to 0.
  const float fade = 1.0f - t * t;
  if (ring) {
    // Grows from 0.3 to 1.25, so the ring goes from 39 to 162.5 units. The inner ring is its child
    // and scales along with it.
    const float s = 0.3f + 0.95f * out;
    ring->SetLocalScale({s, s, 1});
  }
  if (ringImage) ringImage->SetColor({kRingColor.r, kRingColor.g, kRingColor.b, 0.95f * fade});
  if (innerImage) innerImage->SetColor({kInnerColor.r, kInnerColor.g, kInnerColor.b, 0.8f * fade});
  for (size_t i = 0; i < sparks.size(); ++i) {
    // Spreads the sparks evenly: six of them stand 60 degrees apart, and the 0.08 of a turn puts
    // the first at 28.8 degrees.
    const float angle = (static_cast<float>(i) / static_cast<float>(sparks.size()) + 0.08f) * 2.0f * Mathf::PI;
    if (RectTransform* spark = sparks[i].Get()) {
      // Starts at a quarter of the travel, 21.5 units from the centre, and ends at the full 86.
      const float d = kSparkTravel * (0.25f + 0.75f * out);
      spark->SetAnchoredPosition({std::cos(angle) * d, std::sin(angle) * d});
      const float s = 1.0f - 0.6f * t;
      spark->SetLocalScale({s, s, 1});
      spark->SetLocalEulerAngles({0, 0, 90.0f * t});
    }
    if (Image* image = sparkImages[i].Get()) {
      const Color c = kSparkColors[i % 2];
      image->SetColor({c.r, c.g, c.b, fade});
    }
  }
}

void TouchEffect::Start() {
  // The callbacks hold a Ref and test it, since the component may be destroyed before the sequence
  // ends.
  Ref<TouchEffect> self = this;
  playSequence_ = BehaviourExtensions::CallLerpRealtime(
      this, lifetime,
      [self](float t) {
        if (self) self->Pose(t);
      },
      [self] {
        if (self) Destroy(self->gameObject());
      });
}

}  // namespace wobu
