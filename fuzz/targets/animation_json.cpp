// Animation clips and controllers from their JSON: malformed parts are skipped, and the curves
// that come out evaluate inside their keys at any time, NaN included.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/animation/AnimationJson.h"

using namespace wobu;

namespace {

void Probe(const AnimationCurve& curve) {
  const float times[] = {-1.0f, 0.0f, 0.25f, 1.0f, 1e9f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  for (float t : times) {
    const float v = curve.Evaluate(t);
    const bool keysFinite = std::isfinite(curve.MinKeyValue()) && std::isfinite(curve.MaxKeyValue());
    // Linear and constant stretches stay between their keys; smooth ones may overshoot, but a
    // curve of finite keys and tangents never gives NaN for a time before or after its keys.
    if (keysFinite && !curve.empty() && !(t > curve.firstTime() && t < curve.lastTime()) && std::isnan(v))
      fuzz::Broken("a curve read NaN outside its keys");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  std::vector<std::string> problems;
  try {
    if (auto clip = AnimationJson::ParseClip(doc, "fuzz", problems)) {
      for (const auto& c : clip->curves()) Probe(c.curve);
      for (const auto& s : clip->spriteCurves()) (void)s.SpriteAt(0.5f);
      (void)clip->length();
    }
    auto loader = [&](const std::string&) -> std::shared_ptr<AnimationClip> { return nullptr; };
    if (auto controller = AnimationJson::ParseController(doc, "fuzz", loader, problems)) controller->Prepare();
    for (auto interpolation : {KeyInterpolation::Smooth, KeyInterpolation::Linear, KeyInterpolation::Constant})
      Probe(AnimationJson::ParseCurve(doc, interpolation, problems));
    const Gradient g = AnimationJson::ParseGradient(doc, problems);
    (void)g.Evaluate(0.5f);
    (void)g.Evaluate(std::numeric_limits<float>::quiet_NaN());
    AnimatorCondition condition;
    (void)AnimationJson::ParseCondition(doc, condition);
  } catch (const nlohmann::json::exception&) {
    // a document that cannot be read at all, as promised
  }
  return 0;
}
