#pragma once
#include <string>

namespace wobu {

// A call a clip makes at one of its times: the handler's name and one optional argument.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
};

}  // namespace wobu
