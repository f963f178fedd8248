/*
 * Keeps one handler per event name and runs the one matching an incoming event, so registering a
 * name again replaces its earlier handler.
 */
#include "engine/animation/AnimationEventListener.h"

namespace wobu {

bool AnimationEventListener::HandleAnimationEvent(const AnimationEvent& event) {
  auto it = handlers_.find(event.functionName);
  if (it == handlers_.end()) return false;
  // A copy: the handler may register or replace handlers while it runs.
  auto handler = it->second;
  handler(event);
  return true;
}

void AnimationEventListener::RegisterAnimationEvent(std::string functionName, std::function<void()> handler) {
  // Wrapped to take an event it ignores, so both overloads can share one map.
  handlers_[std::move(functionName)] = [h = std::move(handler)](const AnimationEvent&) { h(); };
}

void AnimationEventListener::RegisterAnimationEvent(std::string functionName,
                                                    std::function<void(const AnimationEvent&)> handler) {
  handlers_[std::move(functionName)] = std::move(handler);
}

}  // namespace wobu
