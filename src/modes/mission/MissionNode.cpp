/*
 * Shows one stage as a button with its lock, cleared and reward marks, and reports the stage
 * number when tapped.
 */
#include "modes/mission/MissionNode.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace wobu {

void MissionNode::Initialize(int s, bool isLock, bool isCleared, bool hasReward, std::function<void(int)> callback) {
  stage = s;
  if (stageText) stageText->SetText(std::to_string(s));
  if (lockObject) lockObject->SetActive(isLock);
  if (clearedObject) clearedObject->SetActive(!isLock && isCleared);
  // A locked stage still shows its reward.
  if (rewardObject) rewardObject->SetActive(hasReward && !isCleared);
  if (!button) return;
  // Old listeners go first, so a node set up again does not also report its former stage.
  button->onClick.RemoveAllListeners();
  button->SetInteractable(!isLock);
  if (isLock) return;
  button->onClick.AddListener([s, callback] {
    if (callback) callback(s);
  });
}

}  // namespace wobu
