#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/animation/AnimationEvent.h"

namespace wobu {

// Mixed into a component that answers animation events. The animator hands each event of its
// clips to every component of its own object that derives from this and registered a handler of
// that name (usually in its constructor):
//
//   class ContinueDialogManager : public Behaviour, public AnimationEventListener {
//     ContinueDialogManager() { RegisterAnimationEvent("OnHided", [this] { OnHided(); }); }
//   };
class AnimationEventListener {
 public:
  virtual ~AnimationEventListener() = default;

  // Runs the handler of the event's name; false when this component has none.
  bool HandleAnimationEvent(const AnimationEvent& event);
  bool HasAnimationEvent(const std::string& functionName) const { return handlers_.count(functionName) > 0; }

 protected:
  void RegisterAnimationEvent(std::string functionName, std::function<void()> handler);
  // The handler reads the event's string, int or float argument.
  void RegisterAnimationEvent(std::string functionName, std::function<void(const AnimationEvent&)> handler);

 private:
  std::map<std::string, std::function<void(const AnimationEvent&)>, std::less<>> handlers_;
};

}  // namespace wobu
