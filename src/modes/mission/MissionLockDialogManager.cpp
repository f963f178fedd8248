/*
 * Builds the lock notice as a small scene of its own and sees to it that the scene is taken down
 * once. ShowDialog loads the scene through DialogManager, and BuildScene fills it and wires the OK
 * button to OnHide. Closing runs from OnHide to Hide to OnHided, which unloads the scene a frame
 * later.
 */
#include "modes/mission/MissionLockDialogManager.h"

#include "core/BehaviourExtensions.h"
#include "core/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "modes/mission/MissionManager.h"
#include "modes/mission/ModeDialogs.h"
#include "run/controller/RunWords.h"

namespace wobu {
namespace {

void BuildScene(Scene&) {
  DialogFrame f = DialogKit::BuildDialog("MissionLockDialog", DialogStyle::kDialogOrder, {620, 520});
  auto* manager = f.root->AddComponent<MissionLockDialogManager>();
  manager->dialogAnimator = f.animator;
  Ref<MissionLockDialogManager> self = manager;
  DialogKit::IconBadge(f.panel, "UI/Icons/Lock", DialogStyle::kAccent);
  DialogKit::Title(f.panel, RunWords::UI(10007, "Mission"), 90);
  DialogKit::Body(f.panel,
                  Format(RunWords::UI(10504, "Missions open at best score {0}."),
                         MissionManager::MissionUnlockScore),
                  175, 170);
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  Button* ok = DialogKit::MakeButton(row, RunWords::UI(10117, "OK"), DialogKit::ButtonStyle::Primary, {260, 104},
                                     "CloseButton");
  // The listener holds a Ref and tests it, so a click that arrives after the manager is gone does
  // nothing.
  ok->onClick.AddListener([self] {
    if (self) self->OnHide();
  });
}

}  // namespace

void MissionLockDialogManager::Register(SceneManager& scenes) { scenes.Register(SceneName, BuildScene); }

void MissionLockDialogManager::ShowDialog() {
  DialogManager::ShowDialog([] { ModeDialogs::Load(GameScenes::MissionLockDialog, SceneName); });
}

void MissionLockDialogManager::Start() {
  DialogManagerParent::Start();
  Ref<MissionLockDialogManager> self = this;
  if (BackButtonManager::ExistsInstance()) {
    BackButtonManager::Instance()->SetAction([self] {
      if (self) self->Hide();
    });
  }
}

// With a BackButtonManager, closing goes through the action set in Start, so the button and the
// back key share one path to Hide and no old action stays behind. Without one, Hide is called
// directly.
void MissionLockDialogManager::OnHide() {
  if (isHiding) return;
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->PopAction(false);
  else Hide();
}

void MissionLockDialogManager::Hide() {
  if (isHiding) return;
  DialogManagerParent::Hide();
  // With no animator there is no closing animation to wait for, so the end is reported here.
  if (!dialogAnimator) OnHided();
}

void MissionLockDialogManager::OnHided() {
  // Guards against a second report, which would hide and unload the same dialog twice.
  if (hided_) return;
  hided_ = true;
  BehaviourExtensions::CallWaitForOneFrame(this, [] {
    DialogManager::HideDialog();
    ModeDialogs::Unload(GameScenes::MissionLockDialog, SceneName);
  });
}

}  // namespace wobu
