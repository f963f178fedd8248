/*
 * Steps the registered particle systems, then the trails, once per call, skipping those that are
 * dead or inactive.
 */
#include "engine/particles/ParticleModule.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/time/Time.h"

namespace wobu {

ParticleModule& ParticleModule::Instance() {
  Engine& engine = Engine::Current();
  if (auto* m = engine.GetModule<ParticleModule>()) return *m;
  return *engine.AddModule(std::make_unique<ParticleModule>());
}

ParticleModule* ParticleModule::Find() {
  // Unlike Instance, this never adds the module, so destructors can call it when no engine is
  // left.
  return Engine::HasCurrent() ? Engine::Current().GetModule<ParticleModule>() : nullptr;
}

void ParticleModule::AfterLateUpdate() {
  // While the count is above zero, Unregister empties a slot instead of shifting the items, so the
  // index stays right.
  ++systems_.walking;
  // Indexing and rereading the size keep the walk valid if a Register call grows the list.
  for (size_t i = 0; i < systems_.items.size(); ++i) {
    ParticleSystem* s = systems_.items[i];
    if (!s || !s->IsAlive() || !s->isActiveAndEnabled()) continue;
    s->Advance(s->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  --systems_.walking;
  systems_.Compact();

  ++trails_.walking;
  for (size_t i = 0; i < trails_.items.size(); ++i) {
    TrailRenderer* t = trails_.items[i];
    if (!t || !t->IsAlive() || !t->isActiveAndEnabled()) continue;
    t->Advance(Time::deltaTime());
  }
  --trails_.walking;
  trails_.Compact();
}

}  // namespace wobu
