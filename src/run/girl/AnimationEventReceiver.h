#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationEventListener.h"
#include "engine/object/Component.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

// Answers the events an animation clip raises on its rig: four free event lists (the hit clip
// raises onEvent1 when the miss is to be decided), sounds and voices, vibrations, and removing
// or hiding the object that carries it.
class AnimationEventReceiver : public Behaviour, public AnimationEventListener {
 public:
  AnimationEventReceiver();

  // Sets of names the random-sound events choose from.
  std::vector<std::vector<std::string>> randomPlaySEFilenames;
  std::vector<std::vector<std::string>> randomPlayVoiceFilenames;
  UIEvent<> onEvent1;
  UIEvent<> onEvent2;
  UIEvent<> onEvent3;
  UIEvent<> onEvent4;

  void OnEvent1();
  void OnEvent2() { onEvent2.Invoke(); }
  void OnEvent3() { onEvent3.Invoke(); }
  void OnEvent4() { onEvent4.Invoke(); }
  void OnPlaySE(const std::string& name);
  void OnPlaySEMaxCount(const AnimationEvent& e);
  void OnPlaySEVolume(const AnimationEvent& e);
  void OnPlayRandomSE(int index);
  void OnPlayVoice(const std::string& name);
  void OnPlayVoiceMaxCount(const AnimationEvent& e);
  void OnPlayVoiceVolume(const AnimationEvent& e);
  void OnPlayRandomVoice(int index);
  void OnPlayVibrationOnce();
  void OnPlayVibrationOnceStrong();
  void OnPlayVibrationOnceWeak();
  void OnPlayVibrationDoubleStrong();
  void OnPlayVibrationDoubleWeak();
  void OnPlayVibrationTriple();
  void DestroyObject();
  void DisableObject();

  // The object's path from the root, names joined by "/".
  std::string Path() const;
};

}  // namespace wobu
