/*
 * Turns events placed on animation clips into sounds, voices, vibrations, listener calls and
 * changes to the object itself. The constructor binds each event name to a handler, and the
 * handlers unpack the event's string, int and float parameters and pass them to RunSound. The
 * random variants take an index into lists of file names held by this component and play one name
 * from the chosen list. No playback state is kept here, so the handlers can fire in any order.
 */
#include "run/girl/AnimationEventReceiver.h"

#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "run/controller/RunSound.h"

namespace wobu {
namespace {

// Picks one name from the list at `index`, or returns null when the index is out of range or the
// list is empty, so a badly set clip stays silent instead of failing. The result points into
// `sets` and is valid only while those lists stay unchanged; the callers use it at once.
const std::string* PickRandom(const std::vector<std::vector<std::string>>& sets, int index) {
  if (index < 0 || index >= static_cast<int>(sets.size())) return nullptr;
  const auto& names = sets[static_cast<size_t>(index)];
  if (names.empty()) return nullptr;
  // The upper bound has to be exclusive: a list of three names needs an index from 0 to 2.
  return &names[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(names.size())))];
}

}  // namespace

// The strings are the names the clips call, so renaming a method must leave its string alone.
// Handlers that need a single parameter get just that one; the MaxCount and Volume ones take the
// whole event because they read two.
AnimationEventReceiver::AnimationEventReceiver() {
  RegisterAnimationEvent("OnEvent1", [this] { OnEvent1(); });
  RegisterAnimationEvent("OnEvent2", [this] { OnEvent2(); });
  RegisterAnimationEvent("OnEvent3", [this] { OnEvent3(); });
  RegisterAnimationEvent("OnEvent4", [this] { OnEvent4(); });
  RegisterAnimationEvent("OnPlaySE", [this](const AnimationEvent& e) { OnPlaySE(e.stringParameter); });
  RegisterAnimationEvent("OnPlaySEMaxCount", [this](const AnimationEvent& e) { OnPlaySEMaxCount(e); });
  RegisterAnimationEvent("OnPlaySEVolume", [this](const AnimationEvent& e) { OnPlaySEVolume(e); });
  RegisterAnimationEvent("OnPlayRandomSE", [this](const AnimationEvent& e) { OnPlayRandomSE(e.intParameter); });
  RegisterAnimationEvent("OnPlayVoice", [this](const AnimationEvent& e) { OnPlayVoice(e.stringParameter); });
  RegisterAnimationEvent("OnPlayVoiceMaxCount", [this](const AnimationEvent& e) { OnPlayVoiceMaxCount(e); });
  RegisterAnimationEvent("OnPlayVoiceVolume", [this](const AnimationEvent& e) { OnPlayVoiceVolume(e); });
  RegisterAnimationEvent("OnPlayRandomVoice", [this](const AnimationEvent& e) { OnPlayRandomVoice(e.intParameter); });
  RegisterAnimationEvent("OnPlayVibrationOnce", [this] { OnPlayVibrationOnce(); });
  RegisterAnimationEvent("OnPlayVibrationOnceStrong", [this] { OnPlayVibrationOnceStrong(); });
  RegisterAnimationEvent("OnPlayVibrationOnceWeak", [this] { OnPlayVibrationOnceWeak(); });
  RegisterAnimationEvent("OnPlayVibrationDoubleStrong", [this] { OnPlayVibrationDoubleStrong(); });
  RegisterAnimationEvent("OnPlayVibrationDoubleWeak", [this] { OnPlayVibrationDoubleWeak(); });
  RegisterAnimationEvent("OnPlayVibrationTriple", [this] { OnPlayVibrationTriple(); });
  RegisterAnimationEvent("DestroyObject", [this] { DestroyObject(); });
  RegisterAnimationEvent("DisableObject", [this] { DisableObject(); });
}

// Only std::out_of_range is caught and thrown again with the rig's path in front; other exceptions
// pass through unchanged.
void AnimationEventReceiver::OnEvent1() {
  try {
    onEvent1.Invoke();
  } catch (const std::out_of_range& e) {
    // Name the rig whose listener failed, so the broken clip can be found.
    throw std::out_of_range(Path() + " " + e.what());
  }
}

void AnimationEventReceiver::OnPlaySE(const std::string& name) { RunSound::PlaySE(name); }
// The clip's int parameter carries the count limit.
void AnimationEventReceiver::OnPlaySEMaxCount(const AnimationEvent& e) {
  RunSound::PlaySE(e.stringParameter, e.intParameter);
}
// The 0 fills the count argument, so that the clip's float lands in the volume argument; the
// clip's int parameter is ignored here.
void AnimationEventReceiver::OnPlaySEVolume(const AnimationEvent& e) {
  RunSound::PlaySE(e.stringParameter, 0, e.floatParameter);
}
// The int parameter chooses the list, not the sound; the sound within it is drawn anew at each
// event.
void AnimationEventReceiver::OnPlayRandomSE(int index) {
  if (const std::string* name = PickRandom(randomPlaySEFilenames, index)) RunSound::PlaySE(*name);
}
void AnimationEventReceiver::OnPlayVoice(const std::string& name) { RunSound::PlayVoice(name); }
void AnimationEventReceiver::OnPlayVoiceMaxCount(const AnimationEvent& e) {
  RunSound::PlayVoice(e.stringParameter, e.intParameter);
}
// Same argument order as OnPlaySEVolume: 0 for the count, then the volume.
void AnimationEventReceiver::OnPlayVoiceVolume(const AnimationEvent& e) {
  RunSound::PlayVoice(e.stringParameter, 0, e.floatParameter);
}
void AnimationEventReceiver::OnPlayRandomVoice(int index) {
  if (const std::string* name = PickRandom(randomPlayVoiceFilenames, index)) RunSound::PlayVoice(*name);
}
void AnimationEventReceiver::OnPlayVibrationOnce() { RunSound::Vibrate(VibrationType::Once); }
void AnimationEventReceiver::OnPlayVibrationOnceStrong() { RunSound::Vibrate(VibrationType::OnceStrong); }
void AnimationEventReceiver::OnPlayVibrationOnceWeak() { RunSound::Vibrate(VibrationType::OnceWeak); }
void AnimationEventReceiver::OnPlayVibrationDoubleStrong() { RunSound::Vibrate(VibrationType::DoubleStrong); }
void AnimationEventReceiver::OnPlayVibrationDoubleWeak() { RunSound::Vibrate(VibrationType::DoubleWeak); }
void AnimationEventReceiver::OnPlayVibrationTriple() { RunSound::Vibrate(VibrationType::Triple); }
// Acts on the object holding this component, so the clip's rig goes with it; DisableObject below
// keeps the object and only switches it off.
void AnimationEventReceiver::DestroyObject() { Destroy(gameObject()); }
void AnimationEventReceiver::DisableObject() { gameObject()->SetActive(false); }

// Walks from this object up to the root, putting each parent's name in front: "Hand", then
// "Arm/Hand", then "Girl/Arm/Hand". The empty check keeps a trailing slash off the first name.
std::string AnimationEventReceiver::Path() const {
  std::string path;
  for (const GameObject* go = gameObject(); go; go = go->parent()) path = path.empty() ? go->name() : go->name() + "/" + path;
  return path;
}

}  // namespace wobu
