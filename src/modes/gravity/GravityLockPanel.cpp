/*
 * Build lays the lock dialog out hidden; Show keeps the caller's action, writes the text and
 * decides whether the video is offered. A video that succeeds stores the unlock, closes the panel
 * and runs that action, while the close button only hides the panel.
 */
#include "modes/gravity/GravityLockPanel.h"

#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "modes/gravity/GravityModeManager.h"
#include "run/controller/RunWords.h"
#include "services/HuvrenUtils.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/remote/StaticOnlineParams.h"
#include "core/StringFormat.h"

namespace wobu {

GravityLockPanel* GravityLockPanel::Build() {
  DialogFrame f = DialogKit::BuildDialog("GravityLockPanel", DialogStyle::kDialogOrder, {620, 560});
  auto* panel = f.root->AddComponent<GravityLockPanel>();
  Ref<GravityLockPanel> self = panel;
  DialogKit::IconBadge(f.panel, "UI/Icons/Lock", DialogStyle::kAccent);
  DialogKit::Title(f.panel, RunWords::UI(10006, "Gravity"), 90);
  panel->desText = DialogKit::Body(f.panel, "", 175, 170, 30);
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  Button* close = DialogKit::MakeButton(row, RunWords::UI(10314, "Close"), DialogKit::ButtonStyle::Secondary,
                                        {260, 104}, "CloseButton");
  close->onClick.AddListener([self] {
    if (self) self->CloseOnClick();
  });
  Button* video = DialogKit::MakeButton(row, RunWords::UI(10603, "Unlock with a video"), DialogKit::ButtonStyle::Primary,
                                        {260, 104}, "VideoButton");
  video->onClick.AddListener([self] {
    if (self) self->VideoButtonOnClick();
  });
  panel->videoButton = video->gameObject();
  f.root->SetActive(false);
  return panel;
}

bool GravityLockPanel::IsNew() {
  // The mark is written only at the first launch and only while the key is unset (-1). A player
  // first asked about on a later launch stays unmarked and so counts as not new.
  if (EncryptedKeyValueStore::GetInt(IsNewKey, -1) == -1 && HuvrenUtils::FirstLauch())
    EncryptedKeyValueStore::SetInt(IsNewKey, 1);
  return EncryptedKeyValueStore::GetInt(IsNewKey, -1) == 1 && HuvrenUtils::isNewUser();
}

void GravityLockPanel::Show(Action callback) {
  successCallBack = callback ? std::move(callback) : ActionExtensions::EmptyAction();
  SetShown(true);
  const int score = HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::GravityOpenScore);
  std::string des = Format(RunWords::Term("Gravity/LockDesFront"), score);
  if (IsNew()) {
    // A new player reads only the score to reach. Both branches set the button, since the panel
    // may have been shown before with the other answer.
    if (videoButton) videoButton->SetActive(false);
  } else {
    des += RunWords::Term("Gravity/LockDesBack");
    if (videoButton) videoButton->SetActive(true);
    HuvrenAnalyticsManager::DesignEvent(32, "Ad", VideoPlace, "impression");
  }
  if (desText) desText->SetText(des);
}

void GravityLockPanel::VideoButtonOnClick() {
  Ref<GravityLockPanel> self = this;
  HuvrenAdManager::Instance().ShowVideo(
      [self](HuvrenVideoStatus status) {
        if (status == HuvrenVideoStatus::SUCCESS) {
          // Stored before the panel is looked at, so a watched video opens the mode even when the
          // panel is gone by then.
          GravityModeManager::SetUnLock(true);
          // Copied out first, so the action no longer depends on the panel when it runs after the
          // closing.
          Action done = self ? self->successCallBack : ActionExtensions::EmptyAction();
          if (self) self->CloseOnClick();
          if (done) done();
          return;
        }
        const char* term = FailureNoticeTerm(status);
        if (term) HuvrenUtils::ShowPopView(nullptr, 0, RunWords::Term(term), 1, 0);
      },
      HuvrenVideoPlace(VideoPlace));
}

void GravityLockPanel::CloseOnClick() { SetShown(false); }

}  // namespace wobu
