#pragma once
#include <memory>
#include <string>

#include "framework/input/BackEntry.h"
#include "core/ActionExtensions.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManagerParent.h"
#include "framework/scenes/GameScenes.h"

namespace wobu {

struct AvatarData;

// What the get-avatar and get-background dialogs share: the row read from the cache, its name
// and condition, the "get" mark, the video button with its decline button, the close button,
// and the announcement queue's way out (the queue advances, the scene goes, the caller hears).
class GetItemDialog : public DialogManagerParent {
 public:
  Ref<Text> nameText;
  Ref<Text> conditionText;
  Ref<Image> conditionPlate;
  Ref<Transform> avatarPivot;
  Ref<GameObject> get;
  Ref<GameObject> getCondition;
  Ref<GameObject> videoButton;
  Ref<GameObject> nothanks;
  Ref<GameObject> closeButton;
  std::shared_ptr<AvatarData> avatarData;

  // The video paid: the row is owned, the "get" mark shows and only the close button stays.
  virtual void OnSuccess();
  // The decline and close buttons (through the back key's stack, whose top entry is ours).
  void OnClose();
  void Start() override;
  void Hide() override;
  void OnHided() override;

 protected:
  GetItemDialog(GameScenes scene, std::string rowTag, std::string callbackTag);
  // Reads the row; false (and the dialog closes) when there is none.
  bool ReadRow();
  void Grant();
  // Set when the row is granted without a video: closing then grants it, however it closes.
  bool grantsOnClose = false;

 private:
  GameScenes scene_;
  std::string rowTag_;
  std::string callbackTag_;
  void CloseNow();
  BackEntry backEntry_;
  bool hided_ = false;
};

}  // namespace wobu
