/*
 * Builds the skin event screen in code and registers it under the manager's scene name. Build
 * creates the manager first, then the stage, top bar, two reward cards and prize pop, and hands
 * their parts to the manager's public references. Taps go through OnClick to the manager's
 * methods, which hold the behaviour; nothing here reads the event's state. A reference left unset
 * is mostly passed over by the manager's null checks, so a forgotten assignment shows up as a
 * piece that does not change.
 */
#include "events/skin/SkinActivityScene.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/EventScreenLayout.h"
#include "events/EventWords.h"
#include "events/coordination/ActivityNode.h"
#include "events/skin/SkinActivityManager.h"
#include "run/controller/MainScene.h"
#include "run/widgets/GaugeX.h"

namespace wobu {
namespace {

constexpr float kCardWidth = 330.0f;
constexpr float kCardGap = 26.0f;

// Binds a button to a manager method with no arguments. The listener holds a Ref and tests it, so
// a tap after the manager is gone does nothing.
template <typename F>
void OnClick(Button* button, Ref<SkinActivityManager> m, F method) {
  button->onClick.AddListener([m, method] {
    if (m) (m.Get()->*method)();
  });
}

void Build(Scene&) {
  // Layers and services are prepared before the first object of the screen is made.
  MainScene::RegisterLayers();
  MainScene::EnsureServices();
  auto* m = GameObject::Create("SkinActivityManager")->AddComponent<SkinActivityManager>();
  Ref<SkinActivityManager> self = m;

  EventStage stage = EventScreenLayout::Stage("SkinActivity");
  m->_camera = stage.camera;
  m->backgroundPivot = stage.backgroundPivot;
  m->tablePivot = stage.tablePivot;
  m->avatarPivot = stage.prizePivot;

  RectTransform* ui = EventScreenLayout::Canvas("SkinActivityCanvas");
  EventScreenTop top = EventScreenLayout::Top(ui, EventWords::UI(EventWords::PetEventId, "Pet event"));
  OnClick(top.back, self, &SkinActivityManager::ReturnToMain);
  OnClick(top.left, self, &SkinActivityManager::OnLeft);
  OnClick(top.right, self, &SkinActivityManager::OnRight);
  m->button_left = top.left;
  m->button_right = top.right;
  m->leftSide = top.leftSide;
  m->rightSide = top.rightSide;
  m->prize = top.title;
  m->prizeShadow = top.titleShadow;
  m->timeText = top.time;
  m->themed.push_back(top.ribbon);

  // Half of card width plus gap: (330 + 26) / 2 = 178. Centres at -178 and 178 put the inner edges
  // at -13 and 13, which leaves the gap of 26 between the cards.
  const float offset = (kCardWidth + kCardGap) * 0.5f;
  EventRewardCard dress = EventScreenLayout::Card(ui, "DressCard", {0.5f, 0}, -offset, kCardWidth,
                                                  EventWords::UI(EventWords::DressId, "Dress"));
  dress.root->SetPivot({0.5f, 0});
  EventRewardCard stageCard = EventScreenLayout::Card(ui, "StageCard", {0.5f, 0}, offset, kCardWidth,
                                                      EventWords::UI(EventWords::StageId, "Stage"));
  stageCard.root->SetPivot({0.5f, 0});
  // With the ribbon added above, this makes five images for Start to tint in the event's colour.
  for (EventRewardCard* card : {&dress, &stageCard}) {
    m->themed.push_back(card->heading);
    m->themed.push_back(card->gaugeFill);
  }
  // Start hands both nodes the same pair of rows, so avatarCategory is what tells the dress node
  // from the stage node.
  auto* girlNode = dress.icon->gameObject()->AddComponent<ActivityNode>();
  girlNode->avatarCategory = AvatarCategory::Avatar;
  girlNode->iconPivot = dress.icon;
  auto* stageNode = stageCard.icon->gameObject()->AddComponent<ActivityNode>();
  stageNode->avatarCategory = AvatarCategory::Background;
  stageNode->iconPivot = stageCard.icon;
  m->activityNodes = {girlNode, stageNode};

  m->conditionItem1 = dress.condition;
  m->item1ProgressText1 = dress.progressOpen;
  m->item1ProgressText2 = dress.progressClose;
  m->progressBar1 = dress.gauge;
  m->item1Claimed = dress.claimed;
  Button* play = EventScreenLayout::CardButton(dress.buttonSpot, "Item1Button", EventWords::UI(EventWords::PlayId, "Play"),
                                               DialogKit::ButtonStyle::Primary);
  OnClick(play, self, &SkinActivityManager::GoPlay);
  m->item1Button = play->gameObject();
  // Shares its spot with the play button. RefreshItem1 shows at most one of the two, so they do
  // not overlap on screen.
  Button* claim1 = EventScreenLayout::CardButton(dress.buttonSpot, "Item1GetButton",
                                                 EventWords::UI(EventWords::ClaimId, "Claim"), DialogKit::ButtonStyle::Accent);
  OnClick(claim1, self, &SkinActivityManager::GetItem1);
  m->item1GetButton = claim1->gameObject();

  m->conditionItem2 = stageCard.condition;
  m->item2ProgressText1 = stageCard.progressOpen;
  m->item2ProgressText2 = stageCard.progressClose;
  m->progressBar2 = stageCard.gauge;
  m->item2Claimed = stageCard.claimed;
  Button* video = EventScreenLayout::CardButton(stageCard.buttonSpot, "VideoButton",
                                                EventWords::UI(EventWords::WatchId, "Watch"),
                                                DialogKit::ButtonStyle::Primary, "UI/Events/Video");
  OnClick(video, self, &SkinActivityManager::ShowAd);
  m->videoButton = video->gameObject();
  // Placed on the video button's spot, on the same terms: RefreshItem2 switches between them once
  // the video goal is reached.
  Button* claim2 = EventScreenLayout::CardButton(stageCard.buttonSpot, "Item2GetButton",
                                                 EventWords::UI(EventWords::ClaimId, "Claim"), DialogKit::ButtonStyle::Accent);
  OnClick(claim2, self, &SkinActivityManager::GetItem2);
  m->item2GetButton = claim2->gameObject();

  EventGetPop pop = EventScreenLayout::GetPop(ui);
  // The pop is built along with the screen and hidden by the manager's Start; ShowGetItemPop turns
  // it on after a claim.
  m->getItemPopView = pop.root;
  m->ItemGirl = pop.first;
  m->girlIcon = pop.firstIcon;
  m->girlName = pop.firstName;
  m->ItemWobu = pop.second;
  m->wobuIcon = pop.secondIcon;
  m->wobuName = pop.secondName;
  OnClick(pop.ok, self, &SkinActivityManager::HideGetItemPop);
}

}  // namespace

// Build is handed over as a function, so registering creates none of the screen's objects.
void SkinActivityScene::Register(SceneManager& scenes) { scenes.Register(SkinActivityManager::SceneName, Build); }

}  // namespace wobu
