#pragma once

namespace wobu {

// A part of the platform layer that takes part in the frame (physics, drawing, audio, the
// platform's event pump). The engine calls every module at each of these points, in the order
// the modules were added.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  // Before the frame's input is applied: queue what the platform reported.
  virtual void PollInput() {}
  // Before each physics step, after FixedUpdate.
  virtual void BeforePhysicsStep() {}
  // The physics step itself, then the contact reports.
  virtual void PhysicsStep(float /*dt*/) {}
  // After Update and the frame's sequences, before LateUpdate (animation is evaluated here).
  virtual void AfterUpdate() {}
  // After LateUpdate, before drawing (layout).
  virtual void AfterLateUpdate() {}
  virtual void Render() {}
  // After the deferred destroys.
  virtual void EndFrame() {}
};

}  // namespace wobu
