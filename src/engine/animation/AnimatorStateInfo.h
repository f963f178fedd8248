#pragma once
#include <string>
#include <string_view>

namespace wobu {

// What a layer of an animator is playing.
struct AnimatorStateInfo {
  std::string name;      // the state's name; empty when nothing plays
  std::string fullPath;  // "Layer.State"
  std::string tag;
  int shortNameHash = 0;
  int fullPathHash = 0;
  // Passes through the state: 0.5 is half way through the first, 2.25 a quarter into the third.
  // A clip played once keeps counting past 1 while it holds its last pose.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one pass at speed 1
  float speed = 1.0f;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return !name.empty() && (stateName == name || stateName == fullPath); }
  bool IsTag(std::string_view stateTag) const { return !name.empty() && stateTag == tag; }
};

}  // namespace wobu
