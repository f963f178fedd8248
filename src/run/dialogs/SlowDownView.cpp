/*
 * Shows the slow-down offer or the notice that it has ended, and records the player's state
 * through GameManager. Register stores a template with both pages on one panel; ShowPanel1 and
 * ShowPanel2 each make a fresh view from it and leave one page active. The buttons store the
 * answer where there is one, and all of them end in Close, which removes the view and loads the
 * main scene. Register must have run before either page can be shown.
 */
#include "run/dialogs/SlowDownView.h"

#include "core/StringFormat.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenes/TransitionManager.h"
#include "run/controller/GameManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "run/controller/RunWords.h"
#include "services/HuvrenUtils.h"
#include "services/ads/MarReceive.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
void SlowDownView::Register(TemplateRegistry& templates) {
  templates.Register(ResourcePath, [](GameObject& root) {
    auto* view = root.AddComponent<SlowDownView>();
    DialogFrame f = DialogKit::BuildDialog("SlowDown", DialogStyle::kDialogOrder, {620, 700}, root.transform());
    // The button handlers hold this reference and test it, so a press after the view has gone does
    // nothing.
    Ref<SlowDownView> self = view;
    // Two pages on one panel: the offer, and the notice that the help has ended.
    for (int page = 1; page <= 2; ++page) {
      RectTransform* rt = DialogKit::CreateRect(page == 1 ? "Panel1" : "Panel2", f.panel);
      // Both pages fill the same panel, so they overlap until ShowPanel1 or ShowPanel2 switches
      // one of them off.
      rt->Stretch();
      DialogKit::Title(rt, RunWords::UI(10118, "Slow down"), 40);
      Text* content = DialogKit::Body(rt, "", 140, 190);
      RectTransform* row = DialogKit::ButtonRow(rt);
      if (page == 1) {
        view->panel1 = rt->gameObject();
        view->content1 = content;
        Button* no = DialogKit::MakeButton(row, RunWords::UI(10103, "No thanks"), DialogKit::ButtonStyle::Secondary,
                                           {260, 104}, "NoButton");
        no->onClick.AddListener([self] {
          if (self) self->OnNO();
        });
        Button* ok = DialogKit::MakeButton(row, RunWords::UI(10119, "Try it"), DialogKit::ButtonStyle::Primary,
                                           {260, 104}, "OkButton");
        ok->onClick.AddListener([self] {
          if (self) self->OnOK();
        });
      } else {
        view->panel2 = rt->gameObject();
        view->content2 = content;
        Button* ok = DialogKit::MakeButton(row, RunWords::UI(10117, "OK"), DialogKit::ButtonStyle::Primary,
                                           {260, 104}, "OverOkButton");
        ok->onClick.AddListener([self] {
          if (self) self->OnOverOK();
        });
      }
    }
  });
}

// Makes a view from the registered template and remembers it in s_popup. If the template is
// missing it logs and returns null, and the callers then stop before they change the slow-down
// state or send an event.
SlowDownView* SlowDownView::Make() {
  Template t = TemplateRegistry::Current().Find(ResourcePath);
  if (!t.valid()) {
    Log::Error("The resource " + ResourcePath + " is missing.");
    return nullptr;
  }
  GameObject* go = t.Instantiate(nullptr);
  go->transform()->SetLocalScale({1, 1, 1});
  SlowDownView* view = go->GetComponent<SlowDownView>();
  s_popup = view;
  return view;
}

void SlowDownView::ShowPanel1() {
  SlowDownView* view = Make();
  if (!view) return;
  if (view->panel1) view->panel1->SetActive(true);
  if (view->panel2) view->panel2->SetActive(false);
  const int score = HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::SpeedABTest_Score);
  // The remote score goes into the placeholder of the translated text, so the wording and the
  // threshold can change separately.
  if (view->content1) view->content1->SetText(Format(RunWords::Term("SlowDownContent2"), score));
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Slowdown", "impression");
}

void SlowDownView::ShowPanel2() {
  SlowDownView* view = Make();
  if (!view) return;
  if (view->panel2) view->panel2->SetActive(true);
  if (view->panel1) view->panel1->SetActive(false);
  const int score = HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::SpeedABTest_Score);
  if (view->content1) view->content1->SetText(Format(RunWords::Term("SlowDownContent2"), score));
  if (view->content2) view->content2->SetText(Format(RunWords::Term("SlownDownOverContent"), score));
  // State 2 is stored as soon as the notice is shown, not when its button is pressed, so OnOverOK
  // has nothing left to record. The offer page works the other way: OnOK stores 1 and OnNO stores
  // -1.
  GameManager::SetUseSlowDown(2);
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Slowdown", "end");
}

// On channels "1005" and "1007" answering the offer swaps the big native ad for the banner; on
// other channels it does nothing. The end notice does not go through here.
void SlowDownView::ChannelRule() {
  MarReceive& bridge = MarReceive::GetInstance();
  const std::string& channel = bridge.getChannelName();
  if (channel == "1005" || channel == "1007") {
    bridge.hideBigNative();
    bridge.ShowBanner("0");
  }
}

void SlowDownView::OnOK() {
  // closing_ is set in Close, so a second press on either button cannot overwrite the first answer
  // or load the scene twice.
  if (closing_) return;
  ChannelRule();
  GameManager::SetUseSlowDown(1);
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Slowdown", "click");
  Close();
}

void SlowDownView::OnNO() {
  if (closing_) return;
  ChannelRule();
  GameManager::SetUseSlowDown(-1);
  Close();
}

void SlowDownView::OnOverOK() {
  if (closing_) return;
  Close();
}

void SlowDownView::Close() {
  closing_ = true;
  // Switched off first, so the view disappears at once and does not depend on when Destroy takes
  // effect.
  gameObject()->SetActive(false);
  Destroy(gameObject());
  // A newer view may already have taken the slot; only this view's own entry is cleared.
  if (s_popup.Get() == this) s_popup = nullptr;
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
}

}  // namespace wobu
