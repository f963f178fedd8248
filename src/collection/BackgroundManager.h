#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class Transform;
class Wobu;
struct AvatarData;

// Puts a stage on screen: the backdrop behind the camera's view, the table with its block at
// the foot of the tower, and the stage's colours, which warm up during fever.
class BackgroundManager : public SceneSingleton<BackgroundManager> {
 public:
  static constexpr float kFeverFadeSeconds = 0.5f;
  // The drawn backdrop's sky layer, and how much of it is left during fever.
  static inline const std::string kSkyName = "Sky";
  static constexpr float kFeverSkyAlpha = 0.2f;

  Ref<Transform> backgroundPivot;
  Ref<Transform> tablePivot;
  Ref<Camera> targetCamera;
  std::shared_ptr<AvatarData> avatarData;
  std::vector<Ref<SpriteRenderer>> spriteRendererList;
  SequenceHandle colorSequence;
  Ref<Wobu> defaultWobu;

  Wobu* DefaultWobu() const { return defaultWobu.Get(); }
  const AvatarData* CurrentRow() const { return avatarData.get(); }

  // The record's background.
  void ChangeBackground();
  void ChangeBackground(const AvatarData& row, bool isMission);
  void BeginFever();
  void EndFever();

 private:
  void Fade(bool toFever);
};

}  // namespace wobu
