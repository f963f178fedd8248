#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Gradient.h"

namespace wobu {

// Reads clips and controllers from their JSON form (docs/engine.md shows it). Malformed parts
// are skipped and described in `problems`; a document that cannot be read at all throws
// nlohmann::json::exception or returns empty.
class AnimationJson {
 public:
  using ClipLoader = std::function<std::shared_ptr<AnimationClip>(const std::string& assetPath)>;

  static std::shared_ptr<AnimationClip> ParseClip(const nlohmann::json& doc, std::string name,
                                                  std::vector<std::string>& problems);
  static std::shared_ptr<AnimatorController> ParseController(const nlohmann::json& doc, std::string name,
                                                             const ClipLoader& loadClip,
                                                             std::vector<std::string>& problems);
  // [[t, v], [t, v, in, out], {"time", "value", "in", "out", "interpolation"}]; smooth keys
  // without tangents get them from their neighbours.
  static AnimationCurve ParseCurve(const nlohmann::json& keys, KeyInterpolation interpolation,
                                   std::vector<std::string>& problems);
  // {"colors": [[t, "#rrggbb"]...], "alphas": [[t, a]...], "mode": "blend"|"fixed"}
  static Gradient ParseGradient(const nlohmann::json& doc, std::vector<std::string>& problems);
  // "Hide", "!IsFever", "JumpType == 2", "Speed > 0.5" or {"parameter", "mode", "threshold"}.
  static bool ParseCondition(const nlohmann::json& doc, AnimatorCondition& out);
};

}  // namespace wobu
