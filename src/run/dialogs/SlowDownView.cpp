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
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"
#include "services/HuvrenUtils.h"
#include "services/ads/MarReceive.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

Text* Page(Transform* root, const char* name, GameObject*& pageOut, const std::string& buttonCaption,
           std::function<void()> onOk, const std::string& noCaption, std::function<void()> onNo) {
  Image* panel = RunUi::Panel(name, root, {0.5f, 0.5f}, {0, 40}, {640, 760}, Color::FromHex("#FFF8EE"), true, true);
  Transform* p = panel->transform();
  RunUi::Label("Title", p, {0.5f, 0.5f}, {0, 290}, {560, 90}, RunWords::UI(10118, "Slow down"), 54,
               Color::FromHex("#5A3E2B"));
  Text* content = RunUi::Label("Content", p, {0.5f, 0.5f}, {0, 60}, {560, 320}, "", 36, Color::FromHex("#5A3E2B"),
                               false);
  content->resizeTextForBestFit = true;
  RunUi::MakeButton("OkButton", p, {0.5f, 0.5f}, {0.0f, onNo ? -170.0f : -250.0f}, {420, 110}, buttonCaption,
                    Color::FromHex("#4CAF50"), std::move(onOk), 40);
  if (onNo)
    RunUi::MakeButton("NoButton", p, {0.5f, 0.5f}, {0, -300}, {320, 90}, noCaption, Color::FromHex("#9E9E9E"),
                      std::move(onNo), 32);
  pageOut = panel->gameObject();
  return content;
}

}  // namespace

void SlowDownView::Register(TemplateRegistry& templates) {
  templates.Register(ResourcePath, [](GameObject& root) {
    auto* view = root.AddComponent<SlowDownView>();
    Canvas* canvas = RunUi::MakeCanvas("Canvas", 200, root.transform());
    Transform* c = canvas->transform();
    Image* dim = RunUi::Panel("Dim", c, {0.5f, 0.5f}, {0, 0}, {0, 0}, Color(0, 0, 0, 0.5f), false, true);
    static_cast<RectTransform*>(dim->transform())->Stretch();
    Ref<SlowDownView> self = view;
    GameObject* page1 = nullptr;
    GameObject* page2 = nullptr;
    view->content1 = Page(
        c, "Panel1", page1, RunWords::UI(10119, "Try it"),
        [self] {
          if (self) self->OnOK();
        },
        RunWords::UI(10103, "No thanks"),
        [self] {
          if (self) self->OnNO();
        });
    view->content2 = Page(
        c, "Panel2", page2, RunWords::UI(10117, "OK"),
        [self] {
          if (self) self->OnOverOK();
        },
        "", nullptr);
    view->panel1 = page1;
    view->panel2 = page2;
  });
}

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
  GameManager::SetUseSlowDown(2);
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Slowdown", "end");
}

void SlowDownView::ChannelRule() {
  MarReceive& bridge = MarReceive::GetInstance();
  const std::string& channel = bridge.getChannelName();
  if (channel == "1005" || channel == "1007") {
    bridge.hideBigNative();
    bridge.ShowBanner("0");
  }
}

void SlowDownView::OnOK() {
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
  gameObject()->SetActive(false);
  Destroy(gameObject());
  if (s_popup.Get() == this) s_popup = nullptr;
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
}

}  // namespace wobu
