/*
 * Builds the pop-up that opens the way into the gravity mode, and runs its two buttons. The base
 * makes it on first use and keeps it hidden until Show, which also logs an impression. Both
 * buttons end in CloseOnClick, and so does the back key.
 */
#include "modes/gravity/GravityPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "modes/gravity/GravityModeGuide.h"
#include "run/controller/RunWords.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {

GravityPanel* GravityPanel::Build() {
  DialogFrame f = DialogKit::BuildDialog("GravityPanel", DialogStyle::kDialogOrder, {620, 560});
  auto* panel = f.root->AddComponent<GravityPanel>();
  Ref<GravityPanel> self = panel;
  DialogKit::IconBadge(f.panel, "UI/Icons/Star", DialogStyle::kAccent);
  DialogKit::Title(f.panel, RunWords::UI(10601, "Gravity mode is open!"), 90);
  DialogKit::Body(f.panel,
                  RunWords::UI(10605, "Blocks fall! Keep your tower standing."),
                  175, 170);
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  Button* close = DialogKit::MakeButton(row, RunWords::UI(10314, "Close"), DialogKit::ButtonStyle::Secondary,
                                        {260, 104}, "CloseButton");
  close->onClick.AddListener([self] {
    if (self) self->CloseOnClick();
  });
  Button* enter = DialogKit::MakeButton(row, RunWords::UI(10602, "Play now"), DialogKit::ButtonStyle::Primary,
                                        {260, 104}, "EnterButton");
  enter->onClick.AddListener([self] {
    if (self) self->EnterOnClick();
  });
  // Hidden from the start, so the first SetShown(true) sees a pop-up that isn't shown and pushes
  // its back entry; left active, it would skip that.
  f.root->SetActive(false);
  return panel;
}

void GravityPanel::Show() {
  SetShown(true);
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Gravity", "impression");
}

void GravityPanel::EnterOnClick() {
  // Closing comes first, which spends the back entry before the guide or the scene change takes
  // over.
  CloseOnClick();
  // With a guide in the screen, the player goes through it instead of straight into a run.
  if (GravityModeGuide* guide = GravityModeGuide::Find()) {
    guide->Show();
  } else if (TransitionManager::ExistsInstance()) {
    // A screen without the mode pager: straight to the mode.
    TransitionManager::Instance()->LoadScene(GameScenes::Gravity);
  }
}

void GravityPanel::CloseOnClick() { SetShown(false); }

}  // namespace wobu
