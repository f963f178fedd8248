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
#include "run/camera/CameraShake.h"
#include "run/controller/FeverBurst.h"
#include "run/controller/LandingLabel.h"
#include "run/controller/RunResultDisplay.h"
#include "run/controller/RunUi.h"
#include "run/controller/OfferIconHint.h"
#include "run/controller/TopBarClearance.h"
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
// How far above a score line its flag and number reach, in world units.
constexpr float kMarkerTop = 0.8f;

int Layer(const char* name) {
  const int layer = LayerMask::NameToLayer(name);
  return layer >= 0 ? layer : LayerMask::Register(name);
}

Camera* BuildCameraRig(CameraPivot*& pivotOut, Transform*& backgroundOut) {
  GameObject* pivotGo = GameObject::Create("CameraPivot");
  pivotGo->transform()->SetPosition({0.0f, MainScene::kCameraRestHeight, 0.0f});
  auto* pivot = pivotGo->AddComponent<CameraPivot>();
  GameObject* cameraGo = GameObject::Create("Camera", pivotGo->transform());
  cameraGo->transform()->SetLocalPosition({0, 0, -10});
  cameraGo->SetTag(Camera::kMainCameraTag);
  auto* camera = cameraGo->AddComponent<Camera>();
  camera->SetOrthographicSize(6.67f);
  camera->SetDepth(0);
  GameObject* background = GameObject::Create("Background", pivotGo->transform());
  background->transform()->SetLocalPosition({0, 0, 5});
  pivot->targetCamera = camera;
  pivot->backgroundTransform = background->transform();
  pivotOut = pivot;
  backgroundOut = background->transform();
  return camera;
}

// The drawn effect of that name, or our plain one.
Template EffectOr(const std::string& name, Template fallback) {
  Template drawn = TemplateRegistry::Current().Find("Effects/" + name);
  return drawn.valid() ? drawn : fallback;
}

// A looping look under the girl, inactive until shown: the drawn one, or our plain one.
GameObject* LoopOr(GameObject& girl, const std::string& name, Vector3 at,
                   GameObject* (*fallback)(GameObject&)) {
  Template drawn = TemplateRegistry::Current().Find("Effects/" + name);
  if (!drawn.valid()) return fallback(girl);
  GameObject* go = drawn.Instantiate(girl.transform());
  go->transform()->SetLocalPosition(at);
  go->SetActive(false);
  return go;
}

Girl* BuildGirl(PetPivot*& petPivotOut) {
  GameObject* go = GameObject::Create("Girl");
  go->SetLayer(Layer("Girl"));
  go->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  auto* body = go->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Dynamic);
  body->SetGravityScale(Girl::kGravityScale);
  body->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
  body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({Girl::kColliderWidth, Girl::kColliderHeight});
  box->SetOffset({0.0f, Girl::kColliderHeight * 0.5f});
  box->SetSharedMaterial({0.0f, 0.0f});
  auto* girl = go->AddComponent<Girl>();
  girl->_rigidbody = body;
  GameObject* pivot = GameObject::Create("AvatarPivot", go->transform());
  girl->avatarPivot = pivot->transform();
  // The drawn effects sit at her feet like her.
  girl->feverEffectArray.push_back(LoopOr(*go, "Fever", {0, 0, 0}, RunEffects::FeverGlow));
  girl->rocketEffect = LoopOr(*go, "Rocket", {0, 0, 0}, RunEffects::RocketFlame);
  girl->shieldEffect = LoopOr(*go, "Shield", {0, 0, 0}, RunEffects::ShieldBubble);
  girl->flashEffect = LoopOr(*go, "Flash", {0, 0, 0}, RunEffects::Flash);
  GameObject* feathers = LoopOr(*go, "AngelJump", {0, 0, 0}, RunEffects::AngelFeathers);
  girl->angelJumpEffect = feathers->GetComponentInChildren<ParticleSystem>(true);
  girl->landingCenterEffectTemplate = EffectOr("JustLanding", RunEffects::LandingJust());
  girl->landingEffectTemplate = EffectOr("Landing", RunEffects::Landing());
  girl->hitEffectTemplate = EffectOr("Hit", RunEffects::Hit());
  girl->rocketEndEffectTemplate = EffectOr("RocketEnd", RunEffects::RocketEnd());
  girl->shieldBreakEffectTemplate = EffectOr("ShieldBreak", RunEffects::ShieldBreak());
  GameObject* side = GameObject::Create("GirlSidePetPivot", go->transform());
  side->transform()->SetLocalPosition({-0.95f, 0.0f, 0.0f});
  girl->girlSidePetPivot = side->transform();

  // The pet's carrier: a body of its own beside her, without a collider (see PetPivot).
  GameObject* carrier = GameObject::Create("PetPivot");
  carrier->SetLayer(Layer("Pet"));
  carrier->transform()->SetPosition({-0.95f, 0.0f, 0.0f});
  auto* petBody = carrier->AddComponent<Rigidbody2D>();
  petBody->SetBodyType(RigidbodyType2D::Dynamic);
  petBody->SetGravityScale(Girl::kGravityScale);
  petBody->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
  auto* petPivot = carrier->AddComponent<PetPivot>();
  petPivot->_rigidbody = petBody;
  girl->petPivot = petPivot;
  petPivotOut = petPivot;
  return girl;
}

// A UI text that pops in when it becomes active and switches itself off.
Text* PopLabel(Transform* parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size, int fontSize, Color color) {
  Text* t = RunUi::Label(name, parent, anchor, at, size, "", fontSize, color, true, 5.0f, kOutline);
  t->gameObject()->AddComponent<Animator>()->SetController(ScoreLineLooks::PopController());
  t->gameObject()->SetActive(false);
  return t;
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

  CameraPivot* pivot = nullptr;
  Transform* background = nullptr;
  Camera* camera = BuildCameraRig(pivot, background);

  GameObject* tablePivot = GameObject::Create("TablePivot");
  tablePivot->transform()->SetPosition({0.0f, MainScene::kTableTop, 0.0f});
  auto* stage = GameObject::Create("BackgroundManager")->AddComponent<BackgroundManager>();
  stage->backgroundPivot = background;
  stage->tablePivot = tablePivot->transform();
  stage->targetCamera = camera;

  auto* wobuManager = GameObject::Create("WobuManager")->AddComponent<WobuManager>();
  PetPivot* petPivot = nullptr;
  Girl* girl = BuildGirl(petPivot);

  GameObject* world = GameObject::Create("RunWorld");
  auto* score = GameObject::Create("ScoreManager", world->transform())->AddComponent<ScoreManager>();
  score->wobuManager = wobuManager;
  score->cameraPivot = pivot;
  score->lineParent = world->transform();
  // The drawn markers when there are, else our plain ones.
  TemplateRegistry& templates = TemplateRegistry::Current();
  Template scoreLine = templates.Find("Displays/ScoreLine");
  if (!scoreLine.valid()) scoreLine = ScoreLineLooks::ScoreLine();
  // The best-score line sits in a holder that keeps it out of the top bar (below, with the canvas).
  GameObject* highLineHolder = GameObject::Create("HighScoreLineHolder", world->transform());
  Template highLine = templates.Find("Displays/HighScoreLine");
  if (highLine.valid()) {
    GameObject* line = highLine.Instantiate(highLineHolder->transform());
    line->SetActive(false);
    score->highScoreLine = line;
  } else {
    score->highScoreLine = ScoreLineLooks::HighScoreLine(*highLineHolder, RunWords::UI(10003, "Best"));
  }
  Template pass = templates.Find("Effects/HighScorePass");
  if (pass.valid()) {
    GameObject* effect = pass.Instantiate(world->transform());
    effect->SetActive(false);
    score->highScoreLineEffect = effect;
  } else {
    score->highScoreLineEffect = RunEffects::Celebration(*world, "HighScoreLineEffect");
  }
  Template clear = templates.Find("Effects/ScoreLineClear");
  GameObject* lineBurst = nullptr;
  if (clear.valid()) {
    lineBurst = clear.Instantiate(pivot->transform());
    lineBurst->SetActive(false);
  } else {
    lineBurst = RunEffects::Celebration(*pivot->gameObject(), "ScoreLineBurst");
  }
  lineBurst->transform()->SetLocalPosition({0, 3.0f, 10});
  score->scoreLineEffectArray.push_back(lineBurst);

  Ref<ScoreManager> scoreRef = score;
  Ref<BackgroundManager> stageRef = stage;
  wobuManager->scoreSource = [scoreRef] { return scoreRef ? scoreRef->Score() : 0; };
  wobuManager->canDrawPet = [] { return PetDataManager::Instance()->CanDrawRandom(); };
  wobuManager->rocketSkillActive = [] { return PetSkillManager::Instance()->RocketFlg(); };
  wobuManager->defaultWobuSource = [stageRef] { return stageRef ? stageRef->DefaultWobu() : nullptr; };

  // ---- The screen's UI ----
  Canvas* canvas = RunUi::MakeCanvas("MainCanvas", 0);
  // The lines scroll down with the tower and come out from under the top bar, never across it.
  score->scoreLineTemplate = TopBarClearance::Wrap(scoreLine, camera, canvas, RunUi::kTopBarHeight, kMarkerTop);
  auto* highClearance = highLineHolder->AddComponent<TopBarClearance>();
  highClearance->camera = camera;
  highClearance->canvas = canvas;
  highClearance->barHeight = RunUi::kTopBarHeight;
  highClearance->markerTop = kMarkerTop;
  // Everything of the screen's UI keeps clear of a phone's notch and home bar.
  Transform* ui = SafeArea::Create(canvas->transform());
  auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  Ref<GameManager> gm = manager;

  // Under the coins, its box ending where the top bar does.
  Text* scoreText = RunUi::Label("ScoreText", ui, {0.5f, 1.0f}, {0, -(RunUi::kTopBarHeight - 75)}, {500, 150}, "0", 140,
                                 Color::white(), true, 8.0f, kOutline);
  scoreText->gameObject()->SetActive(false);
  score->scoreText = scoreText;
  Text* bonus = PopLabel(ui, "BonusScore", {0.5f, 1.0f}, {0, -292}, {300, 76}, 64, Color::FromHex("#FFD166"));
  score->bonusScoreText = bonus;
  score->bonusScoreAnimator = bonus->GetComponent<Animator>();

  // Coins, top right, on the title screen and during the run.
  Image* coinPanel = RunUi::Panel("PointPanel", ui, {1.0f, 1.0f}, {-140, -60}, {240, 76}, Color(0, 0, 0, 0.28f));
  Image* coin = RunUi::Panel("Coin", coinPanel->transform(), {0.0f, 0.5f}, {40, 0}, {58, 58}, Color::white(), false);
  coin->SetSprite(Resources::LoadSprite("UI/Icons/Coin"));
  coin->preserveAspect = true;
  auto* countUp = RunUi::LabelAs<TextWithCountUpInt>("PointText", coinPanel->transform(), {0.5f, 0.5f}, {24, 0},
                                                     {160, 64}, "0", 44, Color::white(), true, 4.0f, kOutline,
                                                     TextAnchor::MiddleRight);
  auto* points = canvas->gameObject()->AddComponent<PointManager>();
  points->panel = coinPanel->gameObject();
  points->pointText = countUp;
  Text* lineReward = PopLabel(coinPanel->transform(), "ScoreLineReward", {0.5f, 0.0f}, {0, -40}, {260, 60}, 44,
                              Color::FromHex("#FFD166"));
  score->scoreLineEffectText = lineReward;
  score->scoreLineEffectArray.push_back(lineReward->gameObject());

  Text* newBest = PopLabel(ui, "NewBest", {0.5f, 1.0f}, {0, -378}, {600, 86}, 64, Color::FromHex("#FF8FA3"));
  newBest->SetText(RunWords::UI(10105, "New Best!"));
  score->highScoreLineEffectUI = newBest->gameObject();

  // The fever banner, on while the girl's fever look is.
  Text* fever = RunUi::Label("FeverBanner", ui, {0.5f, 1.0f}, {0, -478}, {600, 110}, RunWords::UI(10108, "FEVER!"), 100,
                             Color::FromHex("#FFE27A"), true, 8.0f, Color::FromHex("#D9480F"));
  fever->gameObject()->SetActive(false);
  girl->feverEffectArray.push_back(fever->gameObject());
  // Fever's start: a warm flash over everything and a jolt of the camera.
  auto* shake = camera->gameObject()->AddComponent<CameraShake>();
  girl->feverEffectArray.push_back(FeverBurst::Build(ui, shake)->gameObject());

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
