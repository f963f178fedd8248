/*
 * Connects a component to its object, the object registry and the sequence scheduler. Enabling and
 * disabling go through the registry, and sequences are started and stopped through the current
 * engine's scheduler. The accessors read gameObject_, which GameObject::Attach sets, so they can't
 * be used in a component's constructor.
 */
#include "engine/object/Component.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/sequence/SequenceScheduler.h"

namespace wobu {

Component::Component() = default;

Component::~Component() {
  // Normally empty by now; a component freed without going through destroy still must not
  // leave sequences pointing at it.
  if (!sequences_.empty() && Engine::HasCurrent()) Engine::Current().scheduler().StopAllOf(this);
}

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
  // Setting the same value again must not reach the registry a second time.
  if (enabled_ == value) return;
  enabled_ = value;
  if (value) {
    ObjectRegistry::Current().EnableComponent(this);
  } else {
    ObjectRegistry::Current().DisableComponent(this);
  }
}

// Worked out from the flags on each call, unlike live(), which reports whether the component is
// between its enable and disable hooks.
bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && gameObject_->activeInHierarchy(); }

SequenceHandle Component::StartSequence(Sequence sequence) {
  // Only the object's active state and destruction count here; enabled_ isn't looked at. A refused
  // start yields an empty handle.
  if (destroyed_ || !gameObject_->activeInHierarchy()) {
    Log::Warning("A sequence couldn't be started because " + gameObject_->name() + " is inactive.");
    return {};
  }
  return Engine::Current().scheduler().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle& handle) { handle.Stop(); }

void Component::StopAllSequences() {
  if (!sequences_.empty()) Engine::Current().scheduler().StopAllOf(this);
}

}  // namespace wobu
