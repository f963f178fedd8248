/*
 * Shows the coin reward and pays it out on closing. Show only makes the pop-up visible; the coins
 * are added in CloseOnClick, reached from the OK button or the back key alike. The new total goes
 * to the saved game data first, then to the running point counter.
 */
#include "modes/gravity/GravityRewardPanel.h"

#include "core/StringFormat.h"
#include "data/GameDataManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "run/controller/RunWords.h"
#include "run/score/PointManager.h"

namespace wobu {

GravityRewardPanel* GravityRewardPanel::Build() {
  DialogFrame f = DialogKit::BuildDialog("GravityRewardPanel", DialogStyle::kDialogOrder, {620, 560});
  auto* panel = f.root->AddComponent<GravityRewardPanel>();
  Ref<GravityRewardPanel> self = panel;
  DialogKit::IconBadge(f.panel, "UI/Icons/Trophy", DialogStyle::kAccent);
  DialogKit::Title(f.panel, RunWords::UI(10503, "Reward"), 90);
  // The coins themselves, big, over the words.
  RectTransform* coins = DialogKit::Place("Coins", f.panel, {0.5f, 1}, {0, -190}, {360, 110});
  RectTransform* coinSpot = DialogKit::Place("Coin", coins, {0, 0.5f}, {10, 0}, {100, 100});
  Image* coin = coinSpot->gameObject()->AddComponent<Image>();
  coin->SetSprite(Resources::LoadSprite("UI/Icons/Coin"));
  coin->preserveAspect = true;
  coin->raycastTarget = false;
  RectTransform* amount = DialogKit::Place("Amount", coins, {1, 0.5f}, {0, 0}, {240, 110});
  DialogKit::Label(amount, "+" + std::to_string(kRewardCoins), 72, DialogStyle::kAccent, TextAnchor::MiddleLeft,
                   FontFace::Bold);
  // The amount here is part of the words, while the label above is made from kRewardCoins, so the
  // two must change together.
  DialogKit::Body(f.panel, RunWords::UI(10604, "Reward: 1000 coins!"), 310, 170);
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  Button* ok = DialogKit::MakeButton(row, RunWords::UI(10117, "OK"), DialogKit::ButtonStyle::Primary, {260, 104},
                                     "CloseButton");
  ok->onClick.AddListener([self] {
    if (self) self->CloseOnClick();
  });
  f.root->SetActive(false);
  return panel;
}

void GravityRewardPanel::Show() { SetShown(true); }

void GravityRewardPanel::CloseOnClick() {
  // Pays once per showing: the first call hides the pop-up at its end, so a second one stops here.
  // With 250 coins, closing gives 1250, and a repeated call leaves it at 1250.
  if (!IsShown()) return;
  GameData& data = GameDataManager::GameData();
  data.point += kRewardCoins;
  GameDataManager::SaveGameData();
  // The static total is set even when no PointManager exists; only the display update needs an
  // instance.
  PointManager::ownPoint = data.point;
  if (PointManager::ExistsInstance()) PointManager::Instance()->ChangePoint(data.point);
  SetShown(false);
}

}  // namespace wobu
