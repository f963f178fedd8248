#include "modes/gravity/GravityModeGuide.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/PopIn.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"

namespace wobu {
namespace {

// The guide's arrow is moved 15 units left of the real one; its face sits that much right
// again, so it covers the real arrow exactly and the hint beside it has room.
constexpr float kArrowShift = 15.0f;
constexpr float kArrowDiameter = 84.0f;
// The title's start button sits this far above the middle of the screen.
constexpr float kStartFromMiddle = 129.0f;

}  // namespace

GravityModeGuide* GravityModeGuide::Build(RectTransform* overlay, Button* realArrow, Button* realStart) {
  RectTransform* root = RunUi::Stretch("GravityModeGuide", overlay);
  auto* guide = root->gameObject()->AddComponent<GravityModeGuide>();
  Ref<GravityModeGuide> self = guide;
  guide->realArrowButton = realArrow;
  guide->realStartButton = realStart;
  // The dim catches every tap but the guide's own buttons.
  DialogKit::Backdrop(root, 0.6f);

  RectTransform* panel = RunUi::Stretch("ArrowPanel", root);
  guide->arrowPanel = panel->gameObject();
  // A glow on the real arrow, the guide's own arrow on it.
  Image* glow = RunUi::Panel("ArrowImage", panel, {0.5f, 0.5f}, {0, 0}, {kArrowDiameter * 1.6f, kArrowDiameter * 1.6f},
                             Color(1.0f, 0.9f, 0.45f, 0.55f), false);
  glow->SetSprite(RunUi::DiscSprite());
  glow->gameObject()->AddComponent<PopIn>()->from = 0.4f;
  guide->arrowImage = static_cast<RectTransform*>(glow->transform());
  RectTransform* arrowSpot = RunUi::Rect("ArrowButtonSpot", panel, {0.5f, 0.5f}, {0, 0}, {kArrowDiameter, kArrowDiameter});
  RectTransform* arrowFace = RunUi::Rect("Face", arrowSpot, {0.5f, 0.5f}, {kArrowShift, 0}, {kArrowDiameter, kArrowDiameter});
  Button* arrow = DialogKit::MakeIconButton(arrowFace, "UI/Icons/Next", DialogStyle::kAccent, kArrowDiameter);
  arrow->gameObject()->SetName("GuideArrowButton");
  arrow->onClick.AddListener([self] {
    if (self) self->ArrowOnClick();
  });
  guide->arrowButton = arrowSpot;
  // What the mode is, on a plate over the classic start (which this step does not need).
  Image* plate = RunUi::Panel("HintPlate", panel, {0.5f, 0.5f}, {0, kStartFromMiddle}, {600, 170},
                              Color(0.16f, 0.1f, 0.3f, 0.92f));
  Text* hint = RunUi::Label("Hint", plate->transform(), {0.5f, 0.5f}, {0, 0}, {540, 140},
                            RunWords::UI(10605, "Blocks fall! Keep your tower standing."), 40, Color::white(), true);
  hint->resizeTextForBestFit = true;
  hint->resizeTextMinSize = 24;
  hint->resizeTextMaxSize = 40;

  RectTransform* enterSpot = RunUi::Rect("EnterButtonSpot", root, {0.5f, 0.5f}, {0, 0}, {380, 140});
  Button* enter = DialogKit::MakeButton(enterSpot, RunWords::UI(10602, "Play now"), DialogKit::ButtonStyle::Accent,
                                        {380, 140}, "GuideEnterButton");
  enter->onClick.AddListener([self] {
    if (self) self->EnterOnClick();
  });
  guide->enterButton = enterSpot;

  // Out of the way of the title and the arrow: the corner above the banner.
  RectTransform* closeSpot = DialogKit::Place("CloseSpot", root, {1, 0}, {-30, 150}, {88, 88});
  Button* close = DialogKit::MakeIconButton(closeSpot, "UI/Icons/Close", DialogStyle::kSecondary, 88);
  close->gameObject()->SetName("GuideCloseButton");
  close->onClick.AddListener([self] {
    if (self) self->CloseOnClick();
  });
  root->gameObject()->SetActive(false);
  return guide;
}

GravityModeGuide* GravityModeGuide::Find() {
  for (GravityModeGuide* g : GameObject::FindObjectsOfType<GravityModeGuide>(true)) return g;
  return nullptr;
}

void GravityModeGuide::Show() {
  if (arrowPanel) arrowPanel->SetActive(true);
  if (realArrowButton) {
    const Vector3 at = realArrowButton->transform()->position();
    if (arrowButton) {
      arrowButton->SetPosition(at);
      Vector3 local = arrowButton->localPosition();
      local.x -= 15.0f;
      arrowButton->SetLocalPosition(local);
    }
    if (arrowImage) arrowImage->SetPosition(at);
  }
  if (enterButton) enterButton->gameObject()->SetActive(false);
  if (!gameObject()->activeSelf()) {
    backEntry_ = BackEntry();
    Ref<GravityModeGuide> self = this;
    backEntry_.Push(this, [self] {
      if (self) self->CloseOnClick();
    });
  }
  gameObject()->SetActive(true);
}

void GravityModeGuide::Hide() {
  backEntry_.Spend();
  gameObject()->SetActive(false);
}

void GravityModeGuide::ArrowOnClick() {
  if (realArrowButton) realArrowButton->onClick.Invoke();
  if (arrowPanel) arrowPanel->SetActive(false);
  if (enterButton) {
    enterButton->gameObject()->SetActive(true);
    if (realStartButton) enterButton->SetPosition(realStartButton->transform()->position());
  }
}

void GravityModeGuide::EnterOnClick() {
  Hide();
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Gravity);
}

void GravityModeGuide::CloseOnClick() { Hide(); }

}  // namespace wobu
