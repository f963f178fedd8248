/*
 * Plays an AnimatorController on a game object: parameters and play requests drive a state machine
 * per layer, and the resulting curve values are written to the scene. Advance is the frame: it
 * moves playback, starts pending or transitioned states, samples and blends the layers into slots,
 * writes the slots, and then runs events, state behaviours and active flags. A slot is one
 * animated property of one object, shared by the clips that touch it, which is what lets fades and
 * layers mix by slot index. The slots, bindings and layer state belong to the current controller
 * and are rebuilt together by ResetRuntime.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/IColorTarget.h"
#include "engine/animation/IFloatTarget.h"
#include "engine/animation/ISpriteTarget.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace wobu {
namespace {

// Times are compared with this much slack so that an event at 0.5 s is not missed by a frame
// because sixty steps of 1/60 s add up to a hair under 0.5.
constexpr double kTimeSlack = 1e-6;
// More passes of a looping clip in one frame than this are not worth firing events for.
constexpr int kMaxPassesPerFrame = 64;

// Discrete values cannot be mixed by a fraction, so fades and layer weights switch them over at
// one half.
bool IsDiscrete(AnimatedProperty p) { return p == AnimatedProperty::Active || p == AnimatedProperty::Sprite; }

// Counts passes and is not wrapped: 3 s into a 2 s state is 1.5. A state without length counts as
// finished at 1.0, which also avoids a division by zero.
double NormalizedOf(const AnimatorState& s, double time) {
  const double len = s.length();
  return len > 1e-6 ? time / len : 1.0;
}

// Where in the clip a state's time falls.
float ClipTime(const AnimatorState& s, double time) {
  if (!s.motion) return 0.0f;
  const double len = s.motion->length();
  if (len <= 0.0) return 0.0f;
  // With a length of 2 s, a time of 5 s lands at 1 s and -0.5 s at 1.5 s, so reversed playback
  // wraps too. A clip that does not loop holds its first or last value outside its range.
  if (s.motion->loop) {
    double t = std::fmod(time, len);
    if (t < 0) t += len;
    return static_cast<float>(t);
  }
  return static_cast<float>(std::clamp(time, 0.0, len));
}

template <typename T>
void Grow(std::vector<T>& v, size_t n, T fill) {
  if (v.size() < n) v.resize(n, fill);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void Animator::Sample::Begin(size_t slotCount) {
  // Only the flags set by the previous sample are cleared, so the cost follows the clip and not
  // the number of slots. This must run before touched is emptied. Old entries in value and sprite
  // stay behind, so a slot may be read only where has is set.
  for (int s : touched) has[s] = 0;
  touched.clear();
  Grow(value, slotCount, 0.0f);
  Grow<const std::string*>(sprite, slotCount, nullptr);
  Grow<uint8_t>(has, slotCount, 0);
}

// The slot must be below the count given to Begin. A second write to the same slot replaces the
// value without listing the slot twice in touched.
void Animator::Sample::Put(int slot, float v) {
  if (!has[slot]) touched.push_back(slot);
  has[slot] = 1;
  value[slot] = v;
}

void Animator::Sample::PutSprite(int slot, const std::string* s) {
  if (!has[slot]) touched.push_back(slot);
  has[slot] = 1;
  // Only the pointer is kept, so the string has to outlive the writing of this frame's slots.
  sprite[slot] = s;
}

// ---------------------------------------------------------------------------------------------

Animator::Animator() { AnimationModule::Instance().Register(this); }

// Uses Find so that destruction does not create a module just to leave it.
Animator::~Animator() {
  if (AnimationModule* m = AnimationModule::Find()) m->Unregister(this);
}

// This is 32-bit FNV-1a over the bytes, so the result is stable between runs. It may be negative
// once cast to int.
int Animator::StringToHash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

std::string Animator::Describe() const {
  std::string who = gameObject() ? gameObject()->name() : std::string("?");
  return "Animator on " + who;
}

// Null is accepted and leaves the animator idle, since Advance returns early without a controller.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  if (controller_) controller_->Prepare();
  ResetRuntime();
}

bool Animator::SetController(const std::string& assetPath) {
  auto controller = AnimatorController::Load(assetPath);
  // A failed load is passed on as null, so the previous controller is dropped even when this
  // returns false.
  SetController(controller);
  return controller != nullptr;
}

// Parameters return to their defaults and layers start over. Bindings and slotIndex_ hold indices
// into slots_, so the three must be cleared together. Handlers added with AddEventHandler stay.
void Animator::ResetRuntime() {
  params_.clear();
  layers_.clear();
  slots_.clear();
  slotIndex_.clear();
  bindings_.clear();
  pendingEvents_.clear();
  sampleA_ = {};
  sampleB_ = {};
  EnsureRuntime();
}

void Animator::Rebind() { ResetRuntime(); }

// Only appends what is still lacking, so parameters already set and layers already playing keep
// their values when this runs again each frame.
void Animator::EnsureRuntime() {
  if (!controller_) return;
  if (params_.size() < controller_->parameters.size()) {
    for (size_t i = params_.size(); i < controller_->parameters.size(); ++i) {
      const auto& p = controller_->parameters[i];
      params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
  }
  while (layers_.size() < controller_->layers.size()) {
    LayerRuntime l;
    l.weight = controller_->layers[layers_.size()].defaultWeight;
    layers_.push_back(std::move(l));
  }
}

void Animator::OnDisable() {
  if (!keepAnimatorStateOnDisable) ResetRuntime();
}

// --- parameters ------------------------------------------------------------------------------

int Animator::FindParameterChecked(std::string_view name, AnimatorControllerParameterType type,
                                   const char* call) const {
  // This runs from const getters as well, hence the cast for the flag. The flag lives in the
  // animator because there is no controller whose WarnOnce could remember the warning.
  if (!controller_) {
    if (!warnedNoController_) {
      const_cast<Animator*>(this)->warnedNoController_ = true;
      Log::Warning(Describe() + " has no controller (" + call + " " + std::string(name) + ").");
    }
    return -1;
  }
  const int index = controller_->FindParameter(name);
  // The index is checked against params_ too, because callers use it on that vector without
  // another test.
  if (index < 0 || index >= static_cast<int>(params_.size())) {
    controller_->WarnOnce("missing-param:" + std::string(name),
                          Describe() + ": parameter " + std::string(name) + " does not exist.");
    return -1;
  }
  const auto actual = controller_->parameters[index].type;
  const bool flagWanted = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
  const bool flagActual = actual == AnimatorControllerParameterType::Bool || actual == AnimatorControllerParameterType::Trigger;
  // Bools and triggers read alike; an int read as a float (or back) converts.
  const bool fits = type == actual || (flagWanted && flagActual && std::string_view(call).rfind("Get", 0) == 0) ||
                    (!flagWanted && !flagActual);
  if (!fits) {
    controller_->WarnOnce("type-param:" + std::string(call) + std::string(name),
                          Describe() + ": " + call + " on parameter " + std::string(name) + " of another type.");
    return -1;
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  const int i = FindParameterChecked(name, AnimatorControllerParameterType::Trigger, "SetTrigger");
  // The flag stays up until a transition that requires it is taken or ResetTrigger lowers it; it
  // does not lapse at the end of the frame.
  if (i >= 0) params_[i].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  const int i = FindParameterChecked(name, AnimatorControllerParameterType::Trigger, "ResetTrigger");
  if (i >= 0) params_[i].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int i = FindParameterChecked(name, AnimatorControllerParameterType::Bool, "SetBool");
  if (i >= 0) params_[i].b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  const int i = FindParameterChecked(name, AnimatorControllerParameterType::Int, "SetInteger");
  if (i < 0) return;
  params_[i].i = value;
  // Both forms are kept in step, so the parameter can be read as either type whichever setter was
  // used.
  params_[i].f = static_cast<float>(value);
}

void Animator::SetFloat(std::string_view name, float value) {
  const int i = FindParameterChecked(name, AnimatorControllerParameterType::Float, "SetFloat");
  if (i < 0) return;
  params_[i].f = value;
  // The cast drops the fraction: setting 2.7 on an int parameter makes its conditions compare 2.
  params_[i].i = static_cast<int>(value);
}

bool Animator::GetBool(std::string_view name) const {
  const int i = FindParameterChecked(name, AnimatorControllerParameterType::Bool, "GetBool");
  return i >= 0 && params_[i].b;
}

int Animator::GetInteger(std::string_view name) const {
  const int i = FindParameterChecked(name, AnimatorControllerParameterType::Int, "GetInteger");
  return i >= 0 ? params_[i].i : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = FindParameterChecked(name, AnimatorControllerParameterType::Float, "GetFloat");
  return i >= 0 ? params_[i].f : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// --- layers and states -----------------------------------------------------------------------

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return controller_->layers[layer].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i)
    if (controller_->layers[i].name == layerName) return i;
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
  return layers_[layer].weight;
}

// The weight of layer 0 can be stored and read back, but SampleAndApply treats that layer as fully
// weighted.
void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;
  layers_[layer].weight = Mathf::Clamp01(weight);
}

// A negative layer means the first layer that has the state. An explicit layer is the only one
// searched, even if another layer has a state of that name.
int Animator::ResolveLayer(std::string_view stateName, int layer, const char* call) const {
  if (!controller_) return -1;
  if (layer >= 0) {
    if (layer < layerCount() && controller_->layers[layer].FindState(stateName) >= 0) return layer;
  } else {
    for (int i = 0; i < layerCount(); ++i)
      if (controller_->layers[i].FindState(stateName) >= 0) return i;
  }
  controller_->WarnOnce(std::string("play:") + std::string(stateName),
                        Describe() + ": " + call + " of a state " + std::string(stateName) + " it does not have.");
  return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  CrossFade(stateName, 0.0f, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer, float normalizedTime) {
  const int li = ResolveLayer(stateName, layer, seconds > 0 ? "CrossFade" : "Play");
  if (li < 0) return;
  EnsureRuntime();
  // The request is only recorded here and takes effect in the next Advance, so the current state
  // info does not change at once. A second call for the same layer before then replaces the first.
  auto& pending = layers_[li].pending;
  pending.set = true;
  pending.state = controller_->layers[li].FindState(stateName);
  pending.normalizedTime = normalizedTime;
  pending.fade = std::max(0.0f, seconds);
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& p) const {
  AnimatorStateInfo info;
  if (p.state < 0) return info;
  const auto& l = controller_->layers[layer];
  const AnimatorState& s = l.states[p.state];
  info.name = s.name;
  info.fullPath = l.name + "." + s.name;
  info.tag = s.tag;
  info.shortNameHash = s.nameHash;
  info.fullPathHash = StringToHash(info.fullPath);
  // Not wrapped for loops: 2.5 means half way through the third pass.
  info.normalizedTime = static_cast<float>(NormalizedOf(s, p.time));
  info.length = s.length();
  info.speed = s.speed;
  info.loop = s.loops();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || layer >= layerCount()) return {};
  return InfoOf(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || layer >= layerCount()) return {};
  // Outside a fade there is no next state, and the caller gets a default info.
  if (!layers_[layer].fading) return {};
  return InfoOf(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].fading;
}

void Animator::AddEventHandler(std::string functionName, EventHandler handler) {
  handlers_[std::move(functionName)].push_back(std::move(handler));
}

// --- bindings --------------------------------------------------------------------------------

int Animator::SlotFor(const std::string& path, AnimatedProperty property, const std::string& floatName,
                      const AnimationClip& clip) {
  // The separator keeps the parts of the key from running together. Two clips that animate the
  // same property of the same path get the same key and so the same slot, which BlendFade needs to
  // match both sides.
  std::string key = path;
  key += '\x1f';
  key += std::to_string(static_cast<int>(property));
  key += '\x1f';
  key += floatName;
  if (auto it = slotIndex_.find(key); it != slotIndex_.end()) return it->second;

  Slot slot;
  slot.property = property;
  slot.floatName = floatName;
  // The path is looked up once, when the slot is made. An object that appears under that path
  // later is not picked up until the runtime is reset.
  Transform* target = path.empty() ? transform() : transform()->Find(path);
  const std::string clipName = clip.name.empty() ? std::string("(unnamed)") : clip.name;
  if (!target) {
    controller_->WarnOnce("path:" + path, Describe() + ": clip " + clipName + " animates " + path +
                                              ", which is not there.");
  } else {
    slot.target = target;
    const char* missing = nullptr;
    // The first live component that can take the property wins. For a float, having the interface
    // is not enough: the component must also answer to this float name.
    for (const auto& c : target->gameObject()->components()) {
      Component* comp = c.get();
      if (!comp->IsAlive()) continue;
      if (property >= AnimatedProperty::ColorR && property <= AnimatedProperty::ColorA) {
        if (auto* t = dynamic_cast<IColorTarget*>(comp)) {
          slot.color = t;
          slot.component = comp;
          break;
        }
      } else if (property == AnimatedProperty::Sprite) {
        if (auto* t = dynamic_cast<ISpriteTarget*>(comp)) {
          slot.sprite = t;
          slot.component = comp;
          break;
        }
      } else if (property == AnimatedProperty::Float) {
        float probe = 0.0f;
        auto* t = dynamic_cast<IFloatTarget*>(comp);
        if (t && t->GetAnimatedFloat(floatName, probe)) {
          slot.floatTarget = t;
          slot.component = comp;
          break;
        }
      }
    }
    if (property >= AnimatedProperty::ColorR && property <= AnimatedProperty::ColorA && !slot.color) missing = "colour";
    if (property == AnimatedProperty::Sprite && !slot.sprite) missing = "sprite";
    if (property == AnimatedProperty::Float && !slot.floatTarget) missing = "float";
    if (missing) {
      const std::string what = property == AnimatedProperty::Float ? floatName : std::string(missing);
      controller_->WarnOnce("target:" + path + ":" + what,
                            Describe() + ": clip " + clipName + " animates the " + what + " of " +
                                (path.empty() ? std::string("the object") : path) + ", which has nothing to take it.");
    }
  }
  // A slot is stored even when nothing was found for it, so the curve keeps a valid index and the
  // lookup is not repeated; reading and writing such a slot does nothing. Callers keep indices
  // rather than pointers because slots_ can move as it grows.
  const int index = static_cast<int>(slots_.size());
  slots_.push_back(std::move(slot));
  slotIndex_.emplace(std::move(key), index);
  return index;
}

// The slot lists run parallel to the clip's curves and sprite curves, and SampleInto relies on
// that order. StartState holds two of these references at once, so bindings_ must be a container
// whose elements stay put when another is added.
const Animator::ClipBinding& Animator::Bind(const AnimationClip* clip) {
  static const ClipBinding kEmpty;
  if (!clip) return kEmpty;
  if (auto it = bindings_.find(clip); it != bindings_.end()) return it->second;
  ClipBinding b;
  for (const auto& c : clip->curves()) b.curveSlots.push_back(SlotFor(c.path, c.property, c.propertyName, *clip));
  for (const auto& c : clip->spriteCurves())
    b.spriteSlots.push_back(SlotFor(c.path, AnimatedProperty::Sprite, {}, *clip));
  return bindings_.emplace(clip, std::move(b)).first->second;
}

float Animator::ReadSlot(const Slot& slot) const {
  Transform* t = slot.target.Get();
  // The target may have been destroyed since the slot was made; it then reads as 0 and WriteSlot
  // skips it.
  if (!t) return 0.0f;
  switch (slot.property) {
    case AnimatedProperty::PositionX: return t->localPosition().x;
    case AnimatedProperty::PositionY: return t->localPosition().y;
    case AnimatedProperty::PositionZ: return t->localPosition().z;
    case AnimatedProperty::ScaleX: return t->localScale().x;
    case AnimatedProperty::ScaleY: return t->localScale().y;
    case AnimatedProperty::ScaleZ: return t->localScale().z;
    // Read as a signed turn from 0, so 350 degrees comes back as -10 and a fade towards 0 takes
    // the short way.
    case AnimatedProperty::RotationZ: return Mathf::DeltaAngle(0.0f, t->localEulerAngles().z);
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA: {
      // The colour pointer is raw and belongs to the component, so the component is tested before
      // the pointer is used.
      if (!slot.component) return 0.0f;
      const Color c = slot.color->color();
      const float ch[4] = {c.r, c.g, c.b, c.a};
      // Relies on ColorR to ColorA standing next to each other in the enum, in this order.
      return ch[static_cast<int>(slot.property) - static_cast<int>(AnimatedProperty::ColorR)];
    }
    case AnimatedProperty::Active: return t->gameObject()->activeSelf() ? 1.0f : 0.0f;
    case AnimatedProperty::Sprite: return 0.0f;
    case AnimatedProperty::Float: {
      float v = 0.0f;
      if (slot.component) slot.floatTarget->GetAnimatedFloat(slot.floatName, v);
      return v;
    }
  }
  return 0.0f;
}

void Animator::WriteSlot(Slot& slot) {
  Transform* t = slot.target.Get();
  if (!t) return;
  const float v = slot.value;
  // Replaces one axis of a copy and reports whether it differed. The other two axes keep what the
  // scene has now, so a clip that animates only x leaves y and z to other code.
  auto setAxis = [](Vector3 current, int axis, float value, bool& changed) {
    float* f = axis == 0 ? &current.x : (axis == 1 ? &current.y : &current.z);
    changed = *f != value;
    *f = value;
    return current;
  };
  bool changed = false;
  switch (slot.property) {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY:
    case AnimatedProperty::PositionZ: {
      // The three position entries must be adjacent in the enum: PositionY minus PositionX gives
      // axis 1.
      const int axis = static_cast<int>(slot.property) - static_cast<int>(AnimatedProperty::PositionX);
      const Vector3 p = setAxis(t->localPosition(), axis, v, changed);
      if (changed) t->SetLocalPosition(p);
      break;
    }
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
    case AnimatedProperty::ScaleZ: {
      const int axis = static_cast<int>(slot.property) - static_cast<int>(AnimatedProperty::ScaleX);
      const Vector3 s = setAxis(t->localScale(), axis, v, changed);
      if (changed) t->SetLocalScale(s);
      break;
    }
    case AnimatedProperty::RotationZ: {
      const Vector3 e = t->localEulerAngles();
      // Compared as angles and with a tolerance, because -10 written may read back as 350, which
      // is no change.
      if (std::fabs(Mathf::DeltaAngle(e.z, v)) > 1e-4f) t->SetLocalEulerAngles({e.x, e.y, v});
      break;
    }
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA: {
      if (!slot.component) break;
      Color c = slot.color->color();
      float* ch[4] = {&c.r, &c.g, &c.b, &c.a};
      float& f = *ch[static_cast<int>(slot.property) - static_cast<int>(AnimatedProperty::ColorR)];
      if (f != v) {
        f = v;
        slot.color->SetColor(c);
      }
      break;
    }
    case AnimatedProperty::Sprite: {
      if (!slot.component || !slot.spriteValue) break;
      // Compared with the path this slot applied last, not with what the component shows. A
      // picture set by other code therefore stays until the animated path changes.
      if (slot.spriteApplied && slot.appliedSprite == *slot.spriteValue) break;
      slot.appliedSprite = *slot.spriteValue;
      slot.spriteApplied = true;
      slot.sprite->SetSpriteByPath(slot.appliedSprite);
      break;
    }
    case AnimatedProperty::Float: {
      if (!slot.component) break;
      float current = 0.0f;
      // A float that cannot be read back is written anyway; one that already has the value is left
      // alone.
      if (!slot.floatTarget->GetAnimatedFloat(slot.floatName, current) || current != v)
        slot.floatTarget->SetAnimatedFloat(slot.floatName, v);
      break;
    }
    case AnimatedProperty::Active:
      break;  // applied after the events
  }
}

// --- the state machine -----------------------------------------------------------------------

void Animator::CollectEvents(const AnimatorState& s, double from, double to) {
  if (!s.motion || s.motion->events().empty()) return;
  const auto& events = s.motion->events();
  // An event at `at` fires once the time reaches it: in (from, to] (or [to, from) backwards).
  auto passed = [&](double at) {
    // Both ends are shifted by the same slack, so neighbouring frames still meet without overlap.
    // A frame ending at 0.4999999 fires an event at 0.5, and the next frame, starting there, does
    // not fire it again.
    if (to >= from) return at > from + kTimeSlack && at <= to + kTimeSlack;
    return at < from - kTimeSlack && at >= to - kTimeSlack;
  };
  const double len = s.motion->length();
  if (!s.motion->loop || len <= 1e-6) {
    for (const auto& e : events)
      if (passed(e.time)) pendingEvents_.push_back(e);
    return;
  }
  // The end of one pass is the start of the next: an event at the clip's length fires as the
  // pass ends, one at 0 as the next begins, each once.
  const double firstPass = std::floor((std::min(from, to) - kTimeSlack) / len);
  const double lastPass = std::min(std::floor((std::max(from, to) + kTimeSlack) / len), firstPass + kMaxPassesPerFrame);
  for (double k = firstPass; k <= lastPass; k += 1.0)
    for (const auto& e : events)
      if (passed(k * len + e.time)) pendingEvents_.push_back(e);
}

// The step test in CollectEvents leaves out its starting point, so an event exactly where a state
// is entered would be lost, such as one at 0 in a state started from the beginning. The entry time
// is wrapped first for loops.
void Animator::CollectEntryEvents(const AnimatorState& s, double at) {
  if (!s.motion || s.motion->events().empty()) return;
  const double len = s.motion->length();
  double ct = at;
  if (s.motion->loop && len > 1e-6) {
    ct = std::fmod(at, len);
    if (ct < 0) ct += len;
  }
  for (const auto& e : s.motion->events())
    if (std::fabs(e.time - ct) <= kTimeSlack) pendingEvents_.push_back(e);
}

void Animator::AdvancePlayback(int layer, Playback& p, double dt) {
  if (p.state < 0) return;
  const AnimatorState& s = controller_->layers[layer].states[p.state];
  // The previous time is kept for ExitReached, which has to see whether this step crossed the exit
  // point.
  p.prevTime = p.time;
  p.time += dt * s.speed;
  if (p.time != p.prevTime) CollectEvents(s, p.prevTime, p.time);
}

void Animator::StartState(int layer, int state, float normalizedTime, float fadeSeconds) {
  const auto& l = controller_->layers[layer];
  LayerRuntime& L = layers_[layer];
  const AnimatorState& s = l.states[state];
  Playback np;
  np.state = state;
  // The start is given as a fraction of the state: 0.25 of a 2 s state starts at 0.5 s. Setting
  // prevTime to the same value means no distance has been covered yet.
  np.time = static_cast<double>(normalizedTime) * s.length();
  np.prevTime = np.time;
  CollectEntryEvents(s, np.time);
  // Without a fade time, or with nothing to fade from, the state replaces the current one at once
  // and any running fade is dropped.
  if (fadeSeconds <= 0.0f || L.current.state < 0) {
    L.current = np;
    L.next = {};
    L.fading = false;
    return;
  }
  // Interrupting a fade: what was being faded into becomes the source.
  if (L.fading) L.current = L.next;
  L.next = np;
  L.fading = true;
  L.fadeElapsed = 0.0f;
  L.fadeDuration = fadeSeconds;
  // Values only one side animates fade between that side and where the scene stood.
  const ClipBinding& from = Bind(l.states[L.current.state].motion.get());
  const ClipBinding& to = Bind(s.motion.get());
  // Binding can create slots, so the base is sized only after both clips are bound. Sprite slots
  // get no base, since a picture has no number to fade from.
  Grow(L.fadeBase, slots_.size(), 0.0f);
  for (const auto* b : {&from, &to}) {
    for (int slot : b->curveSlots) L.fadeBase[slot] = ReadSlot(slots_[slot]);
  }
}

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
  // Every condition must hold, and an empty list holds by itself. Conditions index params_
  // directly, so parameterIndex has to be valid for this controller.
  for (const auto& c : t.conditions) {
    const ParamValue& p = params_[c.parameterIndex];
    const bool isInt = controller_->parameters[c.parameterIndex].type == AnimatorControllerParameterType::Int;
    const float v = isInt ? static_cast<float>(p.i) : p.f;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        if (!p.b) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (p.b) return false;
        break;
      case AnimatorConditionMode::Greater:
        if (!(v > c.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(v < c.threshold)) return false;
        break;
      case AnimatorConditionMode::Equals:
        // For an int the threshold is rounded first, so 1.9999 matches 2. Floats must match
        // exactly.
        if (isInt ? p.i != static_cast<int>(std::lround(c.threshold)) : v != c.threshold) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (isInt ? p.i == static_cast<int>(std::lround(c.threshold)) : v == c.threshold) return false;
        break;
    }
  }
  return true;
}

bool Animator::ExitReached(const AnimatorStateTransition& t, const AnimatorState& s, const Playback& p) const {
  if (!t.hasExitTime) return true;
  const double cur = NormalizedOf(s, p.time);
  const double e = t.exitTime;
  // Without a loop the exit stays open once reached, so a condition that becomes true later can
  // still use it.
  if (!s.loops() || s.length() <= 1e-6) return cur + kTimeSlack >= e;
  // A looping state offers the exit once a pass, when its time crosses exitTime + k.
  const double prev = NormalizedOf(s, p.prevTime);
  // No forward movement means nothing was crossed, so a paused, reversed or just entered loop
  // offers no exit.
  if (cur + kTimeSlack < e || cur <= prev) return false;
  // With an exit at 0.75 and a step from 1.70 to 1.80, the point is 0.75 + floor(1.05) = 1.75,
  // which was crossed. The next step starts at 1.80, past that point, so if the conditions failed
  // this time the next chance is at 2.75.
  const double point = e + std::floor(cur + kTimeSlack - e);
  return prev + kTimeSlack < point;
}

bool Animator::TryTransitions(int layer) {
  const auto& l = controller_->layers[layer];
  LayerRuntime& L = layers_[layer];
  // During a fade the state being entered decides, so its transitions can interrupt the fade.
  const Playback& active = L.fading ? L.next : L.current;
  if (active.state < 0) return false;
  const AnimatorState& s = l.states[active.state];
  auto fire = [&](const AnimatorStateTransition& t) {
    // Triggers are lowered only when the transition is really taken. The parameters are shared
    // between layers, so a trigger used by one layer is already down when later layers look at it
    // in the same frame.
    for (const auto& c : t.conditions) {
      if (c.mode == AnimatorConditionMode::If &&
          controller_->parameters[c.parameterIndex].type == AnimatorControllerParameterType::Trigger)
        params_[c.parameterIndex].b = false;
    }
    // A relative duration is a fraction of the state being left: 0.25 of a 2 s state fades for 0.5
    // s.
    const float fade = t.hasFixedDuration ? t.duration : t.duration * s.length();
    StartState(layer, t.destinationIndex, t.offset, fade);
  };
  // Transitions from any state come before the state's own, and the first that fits in list order
  // wins. Returning at once limits a layer to one transition per call; it also matters because
  // StartState has changed the playback that active refers to.
  for (const auto& t : l.anyStateTransitions) {
    if (!t.usable) continue;
    if (!t.canTransitionToSelf && t.destinationIndex == active.state) continue;
    if (ConditionsHold(t) && ExitReached(t, s, active)) {
      fire(t);
      return true;
    }
  }
  for (const auto& t : s.transitions) {
    if (!t.usable) continue;
    if (ConditionsHold(t) && ExitReached(t, s, active)) {
      fire(t);
      return true;
    }
  }
  return false;
}

void Animator::SampleInto(int layer, const Playback& p, Sample& out) {
  // Begin runs before the early returns, so a state without a clip yields an empty sample and not
  // the leftovers of the last one.
  out.Begin(slots_.size());
  if (p.state < 0) return;
  const AnimatorState& s = controller_->layers[layer].states[p.state];
  if (!s.motion) return;
  const ClipBinding& b = Bind(s.motion.get());
  const float ct = ClipTime(s, p.time);
  const auto& curves = s.motion->curves();
  // Should two curves of a clip share a slot, the later one wins.
  for (size_t i = 0; i < curves.size(); ++i) out.Put(b.curveSlots[i], curves[i].curve.Evaluate(ct));
  const auto& sprites = s.motion->spriteCurves();
  for (size_t i = 0; i < sprites.size(); ++i) out.PutSprite(b.spriteSlots[i], &sprites[i].SpriteAt(ct));
}

void Animator::BlendFade(LayerRuntime& L) {
  // Both sides are sampled into A (source) and B (destination); the blend lands in A.
  Grow(L.fadeBase, slots_.size(), 0.0f);
  // 0.1 s into a 0.4 s fade gives 0.25. A fade without duration counts as complete.
  const float u = L.fadeDuration > 0 ? Mathf::Clamp01(L.fadeElapsed / L.fadeDuration) : 1.0f;
  constexpr uint8_t kOnlyB = 2;
  // Slots found only in the destination are added to A, so that the loop below sees the slots of
  // both sides by walking A alone.
  for (int slot : sampleB_.touched) {
    if (sampleA_.has[slot]) continue;
    if (slots_[slot].property == AnimatedProperty::Sprite)
      sampleA_.PutSprite(slot, nullptr);
    else
      sampleA_.Put(slot, L.fadeBase[slot]);
    // Must come after Put, which sets the flag to 1. The special mark tells the next loop that the
    // source did not really animate this slot.
    sampleA_.has[slot] = kOnlyB;
  }
  for (int slot : sampleA_.touched) {
    const bool inA = sampleA_.has[slot] != kOnlyB;
    const bool inB = sampleB_.has[slot] != 0;
    const AnimatedProperty prop = slots_[slot].property;
    if (prop == AnimatedProperty::Sprite) {
      // A picture or flag only one side animates takes that side's value; when both do, the
      // destination's wins from half way.
      const std::string* a = inA ? sampleA_.sprite[slot] : sampleB_.sprite[slot];
      const std::string* b = inB ? sampleB_.sprite[slot] : a;
      sampleA_.sprite[slot] = u >= 0.5f ? b : a;
    } else if (IsDiscrete(prop)) {
      const float a = inA ? sampleA_.value[slot] : sampleB_.value[slot];
      const float b = inB ? sampleB_.value[slot] : a;
      sampleA_.value[slot] = u >= 0.5f ? b : a;
    } else {
      // A value only one side animates fades between that side and where the scene stood.
      const float a = inA ? sampleA_.value[slot] : L.fadeBase[slot];
      const float b = inB ? sampleB_.value[slot] : L.fadeBase[slot];
      // At u = 0.25, going from 0 to 10 gives 2.5. If only the destination animates the slot and
      // the scene stood at 4, the result is 4 + (10 - 4) * 0.25 = 5.5.
      sampleA_.value[slot] = a + (b - a) * u;
    }
  }
}

void Animator::SampleAndApply() {
  for (auto& slot : slots_) slot.written = false;
  for (size_t li = 0; li < layers_.size(); ++li) {
    const int layer = static_cast<int>(li);
    LayerRuntime& L = layers_[li];
    // The bottom layer ignores its stored weight. Higher layers at weight 0 are skipped entirely
    // and cost no sampling.
    const float w = li == 0 ? 1.0f : L.weight;
    if (w <= 0.0f || L.current.state < 0) continue;
    // Bind both sides first so the samples are sized for every slot.
    const auto& states = controller_->layers[li].states;
    Bind(states[L.current.state].motion.get());
    if (L.fading) Bind(states[L.next.state].motion.get());
    SampleInto(layer, L.current, sampleA_);
    if (L.fading) {
      SampleInto(layer, L.next, sampleB_);
      BlendFade(L);
    }
    for (int slot : sampleA_.touched) {
      Slot& sl = slots_[slot];
      if (IsDiscrete(sl.property)) {
        // Pictures and flags of a higher layer apply from half its weight.
        if (w < 0.5f) continue;
        if (sl.property == AnimatedProperty::Sprite) {
          // Null means neither side supplied a picture for this moment, so whatever a lower layer
          // chose stays.
          if (!sampleA_.sprite[slot]) continue;
          sl.spriteValue = sampleA_.sprite[slot];
        } else {
          sl.value = sampleA_.value[slot];
        }
        sl.written = true;
        continue;
      }
      const float v = sampleA_.value[slot];
      if (w >= 1.0f) {
        sl.value = v;
      } else {
        // Mixes over the result of the lower layers, or over the scene if none has written the
        // slot this frame. A lower value of 10 and a value of 20 at weight 0.25 give 12.5.
        const float base = sl.written ? sl.value : ReadSlot(sl);
        sl.value = base + (v - base) * w;
      }
      sl.written = true;
    }
  }
  // The scene is written once, after all layers are mixed, so the intermediate values of lower
  // layers do not reach it.
  for (auto& slot : slots_)
    if (slot.written) WriteSlot(slot);
}

void Animator::Dispatch(const AnimationEvent& event) {
  // A receiver may destroy this animator. The reference then turns empty, and it is tested after
  // each call before any member is touched again.
  Ref<Animator> self(this);
  int receivers = 0;
  if (auto it = handlers_.find(event.functionName); it != handlers_.end()) {
    const auto handlers = it->second;  // a handler may add handlers
    for (const auto& h : handlers) {
      h(event);
      ++receivers;
      if (!self) return;
    }
  }
  // The listeners are gathered before the first call because a receiver may add or remove
  // components while they are being told. Each is held by reference, so one destroyed in the
  // meantime is skipped.
  std::vector<std::pair<Ref<Component>, AnimationEventListener*>> listeners;
  for (const auto& c : gameObject()->components())
    if (auto* l = dynamic_cast<AnimationEventListener*>(c.get()); l && c->IsAlive()) listeners.emplace_back(c.get(), l);
  for (auto& [ref, listener] : listeners) {
    if (!ref) continue;
    // A listener counts only if it says it handled the event, whereas a registered handler counts
    // simply by being called. The warning below depends on that total.
    if (listener->HandleAnimationEvent(event)) ++receivers;
    if (!self) return;
  }
  if (receivers == 0 && controller_)
    controller_->WarnOnce("receiver:" + event.functionName,
                          Describe() + ": animation event " + event.functionName + " has no receiver.");
}

void Animator::Advance(float deltaSeconds) {
  if (!controller_ || !gameObject()) return;
  EnsureRuntime();
  pendingEvents_.clear();
  const double dt = static_cast<double>(deltaSeconds) * speed_;
  for (size_t li = 0; li < layers_.size(); ++li) {
    const int layer = static_cast<int>(li);
    const auto& l = controller_->layers[li];
    LayerRuntime& L = layers_[li];
    if (l.states.empty()) continue;
    if (!L.initialized) {
      L.initialized = true;
      // The first frame starts the default state without advancing time, so it is seen from its
      // beginning. A Play or CrossFade made before that takes the place of the default state. A
      // negative default index falls back to the first state.
      if (!L.pending.set) StartState(layer, std::max(0, l.defaultStateIndex), 0.0f, 0.0f);
    } else {
      AdvancePlayback(layer, L.current, dt);
      if (L.fading) {
        AdvancePlayback(layer, L.next, dt);
        // Both sides of a fade keep playing and firing events. The fade runs on scaled time, so at
        // speed 2 a 0.4 s fade is over after 0.2 s.
        L.fadeElapsed += static_cast<float>(dt);
        if (L.fadeElapsed >= L.fadeDuration) {
          L.current = L.next;
          L.next = {};
          L.fading = false;
        }
      }
    }
    // An explicit request beats transitions for this frame. It is copied and cleared before use so
    // that it starts the state only once.
    if (L.pending.set) {
      const PendingPlay p = L.pending;
      L.pending = {};
      StartState(layer, p.state, p.normalizedTime, p.fade);
    } else {
      TryTransitions(layer);
    }
  }
  // Sampling follows the state changes, so a state entered in this frame already shows its first
  // values.
  SampleAndApply();

  // Events and active flags last, from copies: a handler may deactivate or destroy this object,
  // which resets the runtime under our feet.
  Ref<Animator> self(this);
  std::vector<AnimationEvent> events;
  events.swap(pendingEvents_);
  std::vector<std::pair<Ref<GameObject>, bool>> actives;
  for (const auto& slot : slots_) {
    // Active flags are taken as object references and booleans because slots_ may be emptied by a
    // handler before they are applied.
    if (slot.written && slot.property == AnimatedProperty::Active && slot.target)
      actives.emplace_back(slot.target->gameObject(), slot.value > 0.5f);
  }
  std::vector<BehaviourCall> calls;
  // Gathered before any handler runs, while the layers still describe this frame. The calls hold
  // pointers into the controller's states, which is why the controller is kept alive below.
  CollectBehaviourCalls(calls);
  // The controller (and so its states) outlives this frame even if a handler swaps it.
  const std::shared_ptr<AnimatorController> keep = controller_;
  for (const auto& e : events) {
    // Tested before every event: once a handler disables or destroys the animator, the remaining
    // events, behaviour calls and active flags of this frame are dropped.
    if (!self || !isActiveAndEnabled()) return;
    Dispatch(e);
  }
  for (const BehaviourCall& call : calls) {
    for (const auto& b : call.state->behaviours) {
      if (!self || !isActiveAndEnabled()) return;
      switch (call.kind) {
        case BehaviourCall::Kind::Enter: b->OnStateEnter(*this, call.info, call.layer); break;
        case BehaviourCall::Kind::Exit: b->OnStateExit(*this, call.info, call.layer); break;
        case BehaviourCall::Kind::Update:
          b->OnStateUpdate(*this, call.info, call.layer);
          // OnStateUpdate may have ended this animator, and each later callback of the same
          // behaviour needs the same test.
          if (!self || !isActiveAndEnabled()) return;
          b->OnStateMove(*this, call.info, call.layer);
          if (!self || !isActiveAndEnabled()) return;
          b->OnStateIK(*this, call.info, call.layer);
          break;
      }
    }
  }
  if (!self || !isActiveAndEnabled()) return;
  for (auto& [go, active] : actives) {
    if (!self) return;
    // Objects already in the wanted state are left alone. Switching one object can destroy this
    // animator, hence the test of self in each round.
    if (go && go->activeSelf() != active) go->SetActive(active);
  }
}

void Animator::CollectBehaviourCalls(std::vector<BehaviourCall>& calls) {
  for (size_t li = 0; li < layers_.size() && li < controller_->layers.size(); ++li) {
    LayerRuntime& L = layers_[li];
    const auto& states = controller_->layers[li].states;
    const int layer = static_cast<int>(li);
    // During a fade the state being entered counts as the playing one, so Exit and Enter come when
    // the fade starts, not when it ends.
    const Playback& playing = L.fading ? L.next : L.current;
    // States are compared by index, so a state that restarts itself gets neither Exit nor Enter,
    // only further updates.
    if (playing.state != L.behaviourState) {
      // Exit is given the info saved at the state's last update, because its playback may already
      // be gone from the layer.
      if (L.behaviourState >= 0 && L.behaviourState < static_cast<int>(states.size()) &&
          !states[L.behaviourState].behaviours.empty())
        calls.push_back({BehaviourCall::Kind::Exit, &states[L.behaviourState], L.behaviourInfo, layer});
      L.behaviourState = playing.state;
      if (playing.state >= 0 && !states[playing.state].behaviours.empty())
        calls.push_back({BehaviourCall::Kind::Enter, &states[playing.state], InfoOf(layer, playing), layer});
    }
    if (playing.state < 0 || states[playing.state].behaviours.empty()) continue;
    // Saved for a later Exit. A state just entered also gets its Update in the same frame, right
    // after Enter.
    L.behaviourInfo = InfoOf(layer, playing);
    calls.push_back({BehaviourCall::Kind::Update, &states[playing.state], L.behaviourInfo, layer});
  }
}

}  // namespace wobu
