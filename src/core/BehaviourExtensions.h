#pragma once
#include "core/ActionExtensions.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class Component;

// The game's timed calls: each starts a sequence on `owner` and returns its handle. The
// sequence ends with the owner (destroyed or deactivated) without calling anything further.
namespace BehaviourExtensions {

// Stops the sequence if the handle holds one; an empty handle is ignored.
void SafeStop(Component* owner, SequenceHandle& handle);

SequenceHandle CallWaitForOneFrame(Component* owner, Action act);
// 0 frames calls `act` at once, inside this call.
SequenceHandle CallWaitForFrame(Component* owner, int frameCount, Action act);
SequenceHandle CallWaitForOnePhysicsStep(Component* owner, Action act);
SequenceHandle CallWaitForPhysicsSteps(Component* owner, int stepCount, Action act);
// `seconds` of scaled game time.
SequenceHandle CallWaitForSeconds(Component* owner, float seconds, Action act);
// Elapsed-time sweep in scaled time: progress(0) at once, then progress(elapsed) each frame;
// `callback` once elapsed is no longer below `seconds` (the last progress may exceed it).
SequenceHandle CallWaitForSeconds(Component* owner, float seconds, ActionFloat progress, Action callback);
SequenceHandle CallWaitForRealTimeSeconds(Component* owner, float seconds, Action callback);
// Elapsed-time sweep in real time; ends with progress(seconds) exactly, then `callback`.
SequenceHandle CallWaitForRealTimeSeconds(Component* owner, float seconds, ActionFloat progress, Action callback);
// 0..1 sweeps: progress(0) at once, progress(1) last, then `callback`.
SequenceHandle CallLerp(Component* owner, float duration, ActionFloat progress,
                        Action callback = ActionExtensions::EmptyAction());
SequenceHandle CallFixedLerp(Component* owner, float duration, ActionFloat progress,
                             Action callback = ActionExtensions::EmptyAction());
SequenceHandle CallLerpSmooth(Component* owner, float duration, ActionFloat progress,
                              Action callback = ActionExtensions::EmptyAction());
SequenceHandle CallLerpRealtime(Component* owner, float duration, ActionFloat progress,
                                Action callback = ActionExtensions::EmptyAction());
// Ticks: tick(1) at once, then tick(n) for each whole `interval` passed; `callback` when the
// total time is no longer below `seconds`.
SequenceHandle CallTimer(Component* owner, float seconds, float interval, std::function<void(int)> tick,
                         Action callback = ActionExtensions::EmptyAction());
SequenceHandle CallTimerRealtime(Component* owner, float seconds, float interval, std::function<void(int)> tick,
                                 Action callback);

}  // namespace BehaviourExtensions
}  // namespace wobu
