/*
 * Builds the pet event's screen in code and registers that builder under the scene's name. Build
 * creates the manager first, then the stage with its egg, then the interface, and hands the
 * manager references to the parts it updates later. The buttons call the manager's methods through
 * a Ref. What is visible at a given moment is not decided here: both card buttons and both side
 * arrows are created, and the manager switches them on and off.
 */
#include "events/pet/PetActivityScene.h"

#include "collection/looks/PetArt.h"
#include "collection/looks/PetLook.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventScreenLayout.h"
#include "events/EventWords.h"
#include "events/pet/PetActivityManager.h"
#include "framework/widgets/DialogStyle.h"
#include "run/controller/MainScene.h"
#include "run/widgets/GaugeX.h"

namespace wobu {
namespace {

// Binds a button to a manager method. The listener keeps a Ref instead of a raw pointer, so a
// click after the manager is destroyed does nothing.
template <typename F>
void OnClick(Button* button, Ref<PetActivityManager> m, F method) {
  button->onClick.AddListener([m, method] {
    if (m) (m.Get()->*method)();
  });
}

// The prize on the table: an egg nobody has seen yet, in the event's warm colours.
void MysteryEgg(Transform* pivot) {
  PetLook look;
  look.assetName = "mystery_egg";
  look.eggBase = Color::FromHex("#FFF1C9");
  look.eggPattern = "hearts";
  look.eggPatternColor = Color::FromHex("#FF9F43");
  GameObject* egg = GameObject::Create("MysteryEgg", pivot);
  egg->transform()->SetLocalScale({2.2f, 2.2f, 1});
  PetArt::BuildEgg(*egg, look);
  // The group is looked up only after BuildEgg has assembled the egg; if there is none, the
  // sorting order is left alone.
  if (auto* group = egg->GetComponent<SortingGroup>()) group->SetSortingOrder(20);
}

void Build(Scene&) {
  // Layers and services come before any object, since the manager and the layout below are built
  // on top of them.
  MainScene::RegisterLayers();
  MainScene::EnsureServices();
  auto* m = GameObject::Create("PetActivityManager")->AddComponent<PetActivityManager>();
  Ref<PetActivityManager> self = m;

  EventStage stage = EventScreenLayout::Stage("PetActivity");
  m->backgroundPivot = stage.backgroundPivot;
  m->tablePivot = stage.tablePivot;
  m->prizePivot = stage.prizePivot;
  MysteryEgg(stage.prizePivot);

  RectTransform* ui = EventScreenLayout::Canvas("PetActivityCanvas");
  // Canvas returns an inner rectangle, so its parent is what the manager must hide to clear the
  // whole interface. The stage and the egg are not under it and stay visible behind the grant
  // dialog.
  m->canvas = ui->parent()->gameObject();
  EventScreenTop top = EventScreenLayout::Top(ui, EventWords::EventName(SkinActivityData::Instance()->GetActivityType()));
  OnClick(top.back, self, &PetActivityManager::ReturnToMain);
  OnClick(top.left, self, &PetActivityManager::OnLeft);
  OnClick(top.right, self, &PetActivityManager::OnRight);
  m->button_left = top.left;
  m->button_right = top.right;
  m->leftSide = top.leftSide;
  m->rightSide = top.rightSide;
  m->timeText = top.time;
  top.ribbon->SetColor(EventWords::PetTheme);
  top.title->SetText(EventWords::UI(EventWords::PetEventId, "Pet event"));
  // The shadow copies the finished title text, so the two cannot differ in any language.
  top.titleShadow->SetText(top.title->text());
  // The way back to the skin event carries its colour.
  for (Button* side : {top.left, top.right})
    if (auto* face = side->transform()->Find("Face"))
      if (auto* image = face->gameObject()->GetComponent<Image>())
        image->SetColor(EventWords::Theme(SkinActivityData::Instance()->GetActivityType()));

  EventRewardCard card = EventScreenLayout::Card(ui, "PetCard", {0.5f, 0}, 0, 460,
                                                 EventWords::UI(EventWords::PetEventId, "Pet event"));
  // With the pivot on the bottom edge, the card keeps its foot in place and grows upwards.
  card.root->SetPivot({0.5f, 0});
  card.heading->SetColor(EventWords::PetTheme);
  card.gaugeFill->SetColor(EventWords::PetTheme);
  card.icon->SetSprite(Resources::LoadSprite(EventWords::PetIconPath));
  m->conditionItem2 = card.condition;
  m->item2ProgressText1 = card.progressOpen;
  m->item2ProgressText2 = card.progressClose;
  m->progressBar2 = card.gauge;
  // The watch and claim buttons are placed in the same buttonSpot. RefreshTexts in the manager
  // activates one and hides the other according to the video count.
  Button* video = EventScreenLayout::CardButton(card.buttonSpot, "VideoButton", EventWords::UI(EventWords::WatchId, "Watch"),
                                                DialogKit::ButtonStyle::Primary, "UI/Events/Video");
  OnClick(video, self, &PetActivityManager::ShowAd);
  m->videoButton = video->gameObject();
  Button* claim = EventScreenLayout::CardButton(card.buttonSpot, "Item2GetButton",
                                                EventWords::UI(EventWords::ClaimId, "Claim"), DialogKit::ButtonStyle::Accent);
  OnClick(claim, self, &PetActivityManager::GetItem2);
  m->item2GetButton = claim->gameObject();

  // Above the card and its title tag: what the videos are for.
  RectTransform* note = DialogKit::Place("Surprise", ui, {0.5f, 0}, {0, EventScreenLayout::kCardBottom + EventScreenLayout::kCardHeight + 40},
                                         {620, 60});
  // The position above is 40 units over the card's top edge; the bottom pivot makes the note
  // extend upwards from there and not down into the card.
  note->SetPivot({0.5f, 0});
  Text* words = DialogKit::Label(note, EventWords::UI(EventWords::PetSurpriseId, "Which pet will it be? A surprise!"), 34,
                                 Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);
  // A longer translation shrinks to fit the 620 by 60 box, from size 34 down to 18.
  words->resizeTextForBestFit = true;
  words->resizeTextMinSize = 18;
  words->resizeTextMaxSize = 34;
  auto* outline = note->gameObject()->AddComponent<Outline>();
  outline->effectColor = Color(0.16f, 0.1f, 0.2f, 0.75f);
  outline->effectDistance = {3, -3};

}

}  // namespace

void PetActivityScene::Register(SceneManager& scenes) { scenes.Register(PetActivityManager::SceneName, Build); }

}  // namespace wobu
