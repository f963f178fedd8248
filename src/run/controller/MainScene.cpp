#include "run/controller/MainScene.h"

#include "collection/BackgroundManager.h"
#include "collection/looks/ArtLibrary.h"
#include "collection/looks/ArtPalette.h"
#include "collection/PetDataManager.h"
#include "collection/browser/AvatarDialogManager.h"
#include "collection/pets/EggButtonLayout.h"
#include "collection/pets/EggInformationManager.h"
#include "data/SpreadsheetDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LanguageManager.h"
#include "framework/screen/SafeArea.h"
#include "framework/widgets/DialogKit.h"
#include "run/blocks/FlyingObject.h"
#include "run/blocks/WobuTemplates.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/GameManager.h"
#include "run/controller/LandingLabel.h"
#include "run/controller/RunHud.h"
#include "run/controller/RunResultDisplay.h"
#include "run/controller/RunUi.h"
#include "run/controller/OfferIconHint.h"
#include "run/controller/RunWorld.h"
#include "run/controller/RunWords.h"
#include "run/controller/TimeManager.h"
#include "run/dialogs/ContinueDialogManager.h"
#include "run/dialogs/MainGameOverPanel.h"
#include "run/dialogs/SlowDownView.h"
#include "run/girl/Girl.h"
#include "run/girl/PlainGirlRig.h"
#include "run/girl/RunEffects.h"
#include "run/items/ItemPanelLooks.h"
#include "run/main/GameOverSide.h"
#include "run/main/MainScreenLayout.h"
#include "run/main/MainScreenParts.h"
#include "run/pet/PetPivot.h"
#include "run/pet/PetSkillManager.h"
#include "run/score/PointManager.h"
#include "run/score/ScoreLineLooks.h"
#include "run/score/ScoreManager.h"
#include "run/spawner/WobuManager.h"

namespace wobu {
namespace {

const Color kInk = Color::FromHex("#5A3E2B");
const Color kOutline = Color(0.16f, 0.1f, 0.2f, 0.75f);

int Layer(const char* name) {
  const int layer = LayerMask::NameToLayer(name);
  return layer >= 0 ? layer : LayerMask::Register(name);
}


// The corner icons of the special blocks, by WobuType - 2: the gift and the egg are the ones the
// end of a run offers; the others stay empty.
std::vector<std::shared_ptr<Sprite>> SpecialIcons() {
  std::vector<std::shared_ptr<Sprite>> icons(6);
  ArtLibrary& art = ArtLibrary::Shared();
  if (art.Exists("Art/Blocks/Items/Gift.svg"))
    if (auto gift = art.Image("Art/Blocks/Items/Gift.svg", ArtPalette{})) icons[0] = ArtLibrary::Centered(*gift);
  if (art.Exists("Art/Pets/Egg.svg")) {
    ArtPalette eggColours;
    eggColours.Set("egg", Color::FromHex("#F6E7B4"));
    if (auto egg = art.Image("Art/Pets/Egg.svg", eggColours)) icons[5] = ArtLibrary::Centered(*egg);
  }
  return icons;
}

void BuildScene(Scene&) {
  MainScene::RegisterLayers();
  MainScene::EnsureServices();
  TimeManager::Instance();
  PetSkillManager::Instance();
  PetDataManager::Instance();

  RunWorld run = RunWorld::Build();
  Camera* camera = run.camera;
  CameraPivot* pivot = run.pivot;
  BackgroundManager* stage = run.stage;
  WobuManager* wobuManager = run.wobuManager;
  PetPivot* petPivot = run.petPivot;
  Girl* girl = run.girl;
  ScoreManager* score = run.score;

  // ---- The screen's UI ----
  Canvas* canvas = RunUi::MakeCanvas("MainCanvas", 0);
  // The lines scroll down with the tower and come out from under the top bar, never across it.
  run.KeepLinesClearOf(canvas, RunUi::kTopBarHeight);
  // Everything of the screen's UI keeps clear of a phone's notch and home bar.
  Transform* ui = SafeArea::Create(canvas->transform());
  auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  Ref<GameManager> gm = manager;

  // The score under the coins, with its pops; the coins, top right, on the title screen and
  // during the run.
  RunHud::ScoreDisplays(ui, *score);
  PointManager* points = RunHud::Coins(ui, canvas->transform());
  Text* lineReward = RunHud::PopLabel(points->panel->transform(), "ScoreLineReward", {0.5f, 0.0f}, {0, -40}, {260, 60},
                                      44, RunHud::kGold);
  score->scoreLineEffectText = lineReward;
  score->scoreLineEffectArray.push_back(lineReward->gameObject());
  RunHud::FeverDisplays(ui, *girl, *camera);

  // The special block waiting for the end of the run, top left.
  Image* icon = RunUi::Panel("SpecialWobuIcon", ui, {0.0f, 1.0f}, {80, -60}, {90, 90}, Color::white(), false);
  icon->gameObject()->SetActive(false);
  Image* egg = RunUi::Panel("EggItem", ui, {0.5f, 0.5f}, {0, 0}, {80, 100}, Color::FromHex("#F6E7B4"), false);
  egg->SetSprite(SpecialIcons()[5] ? SpecialIcons()[5] : RunUi::DiscSprite());
  egg->preserveAspect = true;
  egg->SetColor(Color::white());
  egg->gameObject()->AddComponent<Animator>()->SetController(ScoreLineLooks::EggController());
  egg->gameObject()->SetActive(false);

  // The title screen: top bar, title, best score, start button and the side buttons.
  MainScreenContext context = MainScreenLayout::Build(canvas, ui, manager, score);

  // The pet's end-of-run bonus.
  // Under the end-of-run card, which has the sky above the tower.
  Image* over = RunUi::Panel("MainGameOverPanel", ui, {0.5f, 0.5f}, {0, -100}, {560, 200}, Color(0, 0, 0, 0.35f));
  auto* overPanel = over->gameObject()->AddComponent<MainGameOverPanel>();
  RunUi::Label("PetBonus", over->transform(), {0.5f, 1.0f}, {0, -40}, {500, 60}, RunWords::UI(10111, "Pet bonus"), 36,
               Color::FromHex("#FFD166"), true, 3.0f, kOutline);
  Image* card = RunUi::Panel("PetCard", over->transform(), {0.0f, 0.5f}, {80, -20}, {100, 100}, Color::white(), false);
  Text* addScore = RunUi::Label("AddScore", over->transform(), {0.5f, 0.5f}, {50, -20}, {380, 80}, "", 64,
                                Color::white(), true, 5.0f, kOutline);
  Text* addCoin = RunUi::Label("AddCoin", over->transform(), {0.5f, 0.5f}, {50, -20}, {380, 80}, "", 64,
                               Color::FromHex("#FFC93C"), true, 5.0f, kOutline);
  overPanel->panel = over->gameObject();
  overPanel->addScoreText = addScore;
  overPanel->addScoreObj = addScore->gameObject();
  overPanel->addCoinText = addCoin;
  overPanel->addCoinObj = addCoin->gameObject();
  overPanel->scoreAchievementNode = card;
  overPanel->coinAchievementNode = card;
  overPanel->scoreManager = score;
  overPanel->pointManager = points;
  addScore->gameObject()->SetActive(false);
  addCoin->gameObject()->SetActive(false);
  card->gameObject()->SetActive(false);
  over->gameObject()->SetActive(false);

  manager->canvas = canvas;
  manager->backgroundManager = stage;
  manager->scoreManager = score;
  manager->wobuManager = wobuManager;
  manager->cameraPivot = pivot;
  manager->girl = girl;
  manager->specialWobuIconImage = icon;
  manager->specialWobuIconArray = SpecialIcons();
  icon->preserveAspect = true;
  manager->eggItemAnimator = egg->GetComponent<Animator>();
  manager->mainGameOverPanel = overPanel;
  manager->resultDisplay = RunResultDisplay::Build(ui);
  manager->landingLabel = LandingLabel::Build(ui);
  manager->iconHint = OfferIconHint::Build(ui);
  manager->gameOverSide = GameOverSide::Build(ui, score);
  // The miss is decided in the hit clip before the camera starts to zoom out.
  manager->resultCameraDelayTime = 1.0f;
  (void)petPivot;
  // The incubating egg's button, at the right under the event buttons; it opens the collection
  // as the collection button does (badge, event, interstitial), on its egg's page.
  EggInformationManager* eggs = EggButtonLayout::Build(context.rightColumn);
  if (Transform* egg = context.rightColumn->Find("EggSlot")) egg->SetSiblingIndex(1);
  if (eggs) eggs->openAvatarDialog = [gm] {
    if (gm) gm->OpenAvatarDialog();
  };
  // The parts other subsystems add to the screen.
  MainScreenParts::Build(context);
}

}  // namespace

void MainScene::RegisterLayers() {
  SortingLayer::SetLayers({"Background", "Default", PlainGirlRig::SortingLayerName, "Foreground", "Effect", "UI"});
  const int girl = Layer("Girl");
  const int pet = Layer("Pet");
  const int block = Layer(WobuTemplates::BlockLayerName.c_str());
  const int fail = Layer(WobuTemplates::FailObjectLayerName.c_str());
  const int gravity = Layer(FlyingObject::GravityLayerName.c_str());
  (void)gravity;
  // A block slides in exactly on top of the one below: blocks of the classic tower never meet
  // each other (edge to edge they would catch on the corners), only the girl. Stopped blocks of
  // the gravity mode move to their own layer, which still meets the blocks. Obstacles cross in
  // front of the blocks; the pet's carrier meets nothing but the blocks.
  Physics2D::IgnoreLayerCollision(block, block);
  Physics2D::IgnoreLayerCollision(fail, fail);
  Physics2D::IgnoreLayerCollision(fail, block);
  Physics2D::IgnoreLayerCollision(fail, gravity);
  Physics2D::IgnoreLayerCollision(pet, girl);
  Physics2D::IgnoreLayerCollision(pet, pet);
  Physics2D::IgnoreLayerCollision(pet, fail);
  Physics2D::IgnoreLayerCollision(pet, LayerMask::kDefault);
}

void MainScene::EnsureServices() {
  if (!SpreadsheetDataManager::ExistsInstance() || !LanguageManager::ExistsInstance()) {
    GameObject* go = GameObject::Create("GameServices");
    DontDestroyOnLoad(go);
    if (!SpreadsheetDataManager::ExistsInstance()) go->AddComponent<SpreadsheetDataManager>();
    // Inside a scene's build the manager's Awake waits for the build's end; the screen's labels
    // are made before that, so the words are loaded now.
    if (!LanguageManager::ExistsInstance()) go->AddComponent<LanguageManager>()->UpdateLang();
  }
}

void MainScene::Register(SceneManager& scenes, TemplateRegistry& templates) {
  scenes.Register(Name, BuildScene);
  ContinueDialogManager::Register(scenes);
  SlowDownView::Register(templates);
  ItemPanelLooks::Register(templates);
  // The collection browser's way to the shop is the shop button's.
  AvatarDialogManager::openGacha = [] {
    if (GameManager::ExistsInstance()) GameManager::Instance()->OnTransitionGacha();
  };
}

}  // namespace wobu
