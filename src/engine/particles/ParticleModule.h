#pragma once
#include <algorithm>
#include <vector>

#include "engine/EngineModule.h"

namespace wobu {

class ParticleSystem;
class TrailRenderer;

// Moves every active particle system and trail once a frame, after LateUpdate and layout, so
// they start from where their objects ended the frame. (They are renderers: the render module
// draws them with everything else.) It joins the running engine the first time anything asks.
class ParticleModule : public EngineModule {
 public:
  static ParticleModule& Instance();
  static ParticleModule* Find();

  void AfterLateUpdate() override;

  void Register(ParticleSystem* s) { systems_.Add(s); }
  void Unregister(ParticleSystem* s) { systems_.Remove(s); }
  void Register(TrailRenderer* t) { trails_.Add(t); }
  void Unregister(TrailRenderer* t) { trails_.Remove(t); }

  // Every living one, active or not.
  const std::vector<ParticleSystem*>& particleSystems() const { return systems_.items; }
  const std::vector<TrailRenderer*>& trailRenderers() const { return trails_.items; }

 private:
  // A list that tolerates removal while it is walked (the slot is emptied, then compacted).
  template <typename T>
  struct Roster {
    std::vector<T*> items;
    int walking = 0;
    bool holes = false;
    void Add(T* t) { items.push_back(t); }
    void Remove(T* t) {
      auto it = std::find(items.begin(), items.end(), t);
      if (it == items.end()) return;
      if (walking > 0) {
        *it = nullptr;
        holes = true;
      } else {
        items.erase(it);
      }
    }
    void Compact() {
      if (walking > 0 || !holes) return;
      items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
      holes = false;
    }
  };

  Roster<ParticleSystem> systems_;
  Roster<TrailRenderer> trails_;
};

}  // namespace wobu
