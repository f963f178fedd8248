#include "collection/MainScreenCollection.h"

#include "collection/browser/AvatarDialogManager.h"
#include "data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/GameManager.h"
#include "run/controller/MainScene.h"

namespace wobu {
namespace {

// Above the sheet's top edge, in canvas units.
constexpr float kGapAboveSheet = 30.0f;

void SetCameraHeight(float y) {
  if (!GameManager::ExistsInstance()) return;
  CameraPivot* pivot = GameManager::Instance()->cameraPivot.Get();
  if (!pivot) return;
  Vector3 p = pivot->transform()->localPosition();
  p.y = y;
  pivot->transform()->SetLocalPosition(p);
}

}  // namespace

float MainScreenCollection::CameraHeightWithBrowser(float screenWidth, float screenHeight) {
  // The canvas follows the width: the screen is 750 units wide and this many high; one world
  // unit is 100 of them at any shape (the camera's size grows with tall screens).
  const float height = screenWidth > 0 && screenHeight > 0 ? 750.0f * screenHeight / screenWidth : 1334.0f;
  const float feetFromTop = height - AvatarDialogManager::kSheetHeight - kGapAboveSheet;
  return (feetFromTop - height * 0.5f) / 100.0f;
}

void MainScreenCollection::OpenAvatarDialog() {
  if (!GameManager::ExistsInstance()) return;
  GameManager* gm = GameManager::Instance();
  if (gm->canvas) gm->canvas->gameObject()->SetActive(false);
  SetCameraHeight(CameraHeightWithBrowser(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void MainScreenCollection::CloseAvatarDialog() {
  if (!GameManager::ExistsInstance()) return;
  GameManager* gm = GameManager::Instance();
  if (gm->canvas) gm->canvas->gameObject()->SetActive(true);
  SetCameraHeight(MainScene::kCameraRestHeight);
  if (gm->newAvatarBadgeObject) gm->newAvatarBadgeObject->SetActive(!GameDataManager::GameData().newAvatarIdList.empty());
}

}  // namespace wobu
