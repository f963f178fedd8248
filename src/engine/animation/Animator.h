#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class IColorTarget;
class IFloatTarget;
class ISpriteTarget;

enum class AnimatorUpdateMode : int32_t {
  Normal = 0,        // scaled game time
  UnscaledTime = 2,  // real time: keeps playing while the time scale is 0 (dialogs)
};

// Plays an AnimatorController on its object: holds the parameter values, runs each layer's
// state machine and writes the clips' values to the object and the children their curves name.
// The engine advances every active animator once a frame after Update and the frame's sequences
// and before LateUpdate.
//
// Each frame, per layer: the playing state (and the one faded into) moves on, the clips' events
// that were passed are collected, a finished cross-fade completes, then one transition may
// fire (any-state transitions first, in order, then the state's own); the triggers its
// conditions test are used up. The clips are then sampled and blended (cross-fades linearly,
// higher layers over lower ones by weight), the values written, the collected events handed to
// the handlers, and last the active flags the clips set are applied.
//
// Values a state does not animate keep what they had (nothing is written back to a default).
// When the object or the animator is disabled, its states and parameters go back to the
// controller's defaults unless `keepAnimatorStateOnDisable`.
class Animator : public Behaviour {
 public:
  using EventHandler = std::function<void(const AnimationEvent&)>;

  Animator();
  ~Animator() override;

  void SetController(std::shared_ptr<AnimatorController> controller);
  void SetController(std::nullptr_t) { SetController(std::shared_ptr<AnimatorController>()); }
  // Loads the controller asset through the engine's cache; false (logged once) when it cannot.
  bool SetController(const std::string& assetPath);
  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;  // also reads a trigger
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool keepAnimatorStateOnDisable = false;

  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Jumps to a state at the next evaluation (layer -1: the first layer that has it).
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  // The same with a cross-fade of `seconds`.
  void CrossFade(std::string_view stateName, float seconds, int layer = -1, float normalizedTime = 0.0f);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being faded into; empty outside a cross-fade.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // Back to the controller's default states and parameter values, targets looked up afresh.
  void Rebind();
  // One evaluation by `deltaSeconds` (already scaled as the caller wants). The engine calls it;
  // Advance(0) applies pending changes (Play, parameters) at once.
  void Advance(float deltaSeconds);

  // A handler for events of one name, besides the components of this object that listen.
  void AddEventHandler(std::string functionName, EventHandler handler);

  static int StringToHash(std::string_view text);

  void OnDisable() override;

 private:
  struct ParamValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Playback {
    int state = -1;
    double time = 0.0;  // seconds into the state at speed, not wrapped
    double prevTime = 0.0;
  };
  struct PendingPlay {
    bool set = false;
    int state = -1;
    float normalizedTime = 0.0f;
    float fade = 0.0f;
  };
  struct LayerRuntime {
    bool initialized = false;
    Playback current;
    Playback next;
    bool fading = false;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
    float weight = 1.0f;
    PendingPlay pending;
    std::vector<float> fadeBase;  // per slot: the scene's value when the fade began
    int behaviourState = -1;      // the state its behaviours were last told about
    AnimatorStateInfo behaviourInfo;
  };
  // One call to a state's behaviours, made once the frame's evaluation is done.
  struct BehaviourCall {
    enum class Kind { Enter, Update, Exit } kind;
    const AnimatorState* state;
    AnimatorStateInfo info;
    int layer;
  };
  // One animated value of one target, shared by every clip that animates it.
  struct Slot {
    Ref<Transform> target;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::string floatName;
    Ref<Component> component;  // the colour, sprite or float target
    IColorTarget* color = nullptr;
    ISpriteTarget* sprite = nullptr;
    IFloatTarget* floatTarget = nullptr;
    float value = 0.0f;
    const std::string* spriteValue = nullptr;
    bool written = false;
    std::string appliedSprite;
    bool spriteApplied = false;
  };
  struct ClipBinding {
    std::vector<int> curveSlots;
    std::vector<int> spriteSlots;
  };
  // One layer's sampled values, indexed by slot.
  struct Sample {
    std::vector<float> value;
    std::vector<const std::string*> sprite;
    std::vector<uint8_t> has;
    std::vector<int> touched;
    void Begin(size_t slotCount);
    void Put(int slot, float v);
    void PutSprite(int slot, const std::string* s);
  };

  int FindParameterChecked(std::string_view name, AnimatorControllerParameterType type, const char* call) const;
  void ResetRuntime();
  void EnsureRuntime();
  const ClipBinding& Bind(const AnimationClip* clip);
  int SlotFor(const std::string& path, AnimatedProperty property, const std::string& floatName, const AnimationClip& clip);
  float ReadSlot(const Slot& slot) const;
  void WriteSlot(Slot& slot);
  void StartState(int layer, int state, float normalizedTime, float fadeSeconds);
  void AdvancePlayback(int layer, Playback& p, double dt);
  bool TryTransitions(int layer);
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  bool ExitReached(const AnimatorStateTransition& t, const AnimatorState& s, const Playback& p) const;
  void CollectEvents(const AnimatorState& s, double from, double to);
  void CollectEntryEvents(const AnimatorState& s, double at);
  void BlendFade(LayerRuntime& layer);
  void SampleInto(int layer, const Playback& p, Sample& out);
  void SampleAndApply();
  void CollectBehaviourCalls(std::vector<BehaviourCall>& calls);
  void Dispatch(const AnimationEvent& event);
  AnimatorStateInfo InfoOf(int layer, const Playback& p) const;
  int ResolveLayer(std::string_view stateName, int layer, const char* call) const;
  std::string Describe() const;

  std::shared_ptr<AnimatorController> controller_;
  std::vector<ParamValue> params_;
  std::vector<LayerRuntime> layers_;
  std::vector<Slot> slots_;
  std::map<std::string, int> slotIndex_;
  std::map<const AnimationClip*, ClipBinding> bindings_;
  std::map<std::string, std::vector<EventHandler>, std::less<>> handlers_;
  std::vector<AnimationEvent> pendingEvents_;
  Sample sampleA_;
  Sample sampleB_;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool warnedNoController_ = false;
};

}  // namespace wobu
