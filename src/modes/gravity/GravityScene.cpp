#include "modes/gravity/GravityScene.h"

#include "collection/PetDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/SafeArea.h"
#include "framework/settings/WobuSettings.h"
#include "framework/widgets/DialogStyle.h"
#include "modes/ModeGauge.h"
#include "modes/ModeRun.h"
#include "modes/gravity/GravityGameOverPanel.h"
#include "modes/gravity/GravityModeManager.h"
#include "run/controller/LandingLabel.h"
#include "run/controller/MainScene.h"
#include "run/controller/RunHud.h"
#include "run/controller/RunResultDisplay.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWorld.h"
#include "run/controller/RunWords.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/TimeManager.h"
#include "run/girl/RunEffects.h"
#include "collection/BackgroundManager.h"
#include "run/girl/Girl.h"
#include "run/score/PointManager.h"
#include "run/score/ScoreManager.h"
#include "run/spawner/WobuManager.h"
#include "run/widgets/GaugeX.h"

namespace wobu {
namespace {

// Low on the screen, over the tower's lower part and above the card's "Tap to continue": the
// end-of-run card (RunResultDisplay) has the sky, and the top of the tower stays in sight.
constexpr float kPanelBottom = 280.0f;
constexpr float kPanelHeight = 200.0f;

// The mode's next reward at the end of a run: its icon, what earns it, and how far the player
// is, with a gauge from where the run began to where it ended.
GravityGameOverPanel* BuildGameOverPanel(Transform* ui, GameObject& cameraRig) {
  Image* back = RunUi::Panel("GravityGameOverPanel", ui, {0.5f, 0.0f}, {0, kPanelBottom + kPanelHeight * 0.5f},
                             {600, kPanelHeight}, Color(0.1f, 0.06f, 0.2f, 0.55f));
  auto* panel = back->gameObject()->AddComponent<GravityGameOverPanel>();
  Transform* p = back->transform();
  RectTransform* reward = RunUi::Rect("Reward", p, {0.5f, 0.5f}, {0, 0}, {600, kPanelHeight});
  panel->rewardObject = reward->gameObject();
  Image* iconBack = RunUi::Panel("IconBack", reward, {0.0f, 0.5f}, {96, 0}, {150, 150}, Color(1, 1, 1, 0.9f));
  Image* icon = RunUi::Panel("Icon", iconBack->transform(), {0.5f, 0.5f}, {0, 0}, {128, 128}, Color::white(), false);
  icon->preserveAspect = true;
  panel->achievementIcon = icon;
  // Right of the icon, from x 190 to 570: what earns it, the gauge, and the count.
  Text* condition = RunUi::Label("Condition", reward, {0.0f, 0.5f}, {380, 46}, {380, 60}, "", 32, Color::white(), true,
                                 3.0f, RunHud::kOutline, TextAnchor::MiddleLeft);
  condition->resizeTextForBestFit = true;
  condition->resizeTextMinSize = 22;
  condition->resizeTextMaxSize = 32;
  panel->conditionText = condition;
  ModeGauge gauge = ModeGauge::Build("Gauge", reward, {0.0f, 0.5f}, {380, -6}, {380, 34}, Color(0, 0, 0, 0.45f),
                                     DialogStyle::kAccent);
  panel->gaugeObject = gauge.track->gameObject();
  panel->gauge = gauge.gauge;
  panel->progressText = RunUi::Label("Progress", reward, {0.0f, 0.5f}, {380, -52}, {380, 46}, "", 30, Color::white(),
                                     true, 3.0f, RunHud::kOutline, TextAnchor::MiddleRight);
  // A new best celebrates in the sky, wherever the camera is; the card above says "New Best!".
  GameObject* effect = RunEffects::Celebration(cameraRig, "GravityBestEffect");
  effect->transform()->SetLocalPosition({0, 3.0f, 10});
  effect->SetActive(false);
  panel->effectObject = effect;
  back->gameObject()->SetActive(false);
  return panel;
}

void BuildScene(Scene&) {
  // Started straight (a preview) or through the scene switcher: the blocks follow this mode.
  WobuSettings::Instance()->gameModel = GameModel::Gravity;
  MainScene::RegisterLayers();
  MainScene::EnsureServices();
  TimeManager::Instance();
  PetDataManager::Instance();
  RunWorld run = RunWorld::Build();
  run.score->gravity = true;

  Canvas* canvas = RunUi::MakeCanvas("GravityCanvas", 0);
  run.KeepLinesClearOf(canvas, RunUi::kTopBarHeight);
  // Everything of the screen's UI keeps clear of a phone's notch and home bar.
  Transform* ui = SafeArea::Create(canvas->transform());
  auto* manager = GameObject::Create("GravityModeManager")->AddComponent<GravityModeManager>();

  RunHud::ScoreDisplays(ui, *run.score);
  // The mode's best, top left, for the whole run.
  RectTransform* best = RunUi::Rect("HighScore", ui, {0.0f, 1.0f}, {170, -60}, {300, 76});
  RunUi::Panel("Back", best, {0.5f, 0.5f}, {0, 0}, {300, 76}, Color(0, 0, 0, 0.28f));
  Text* bestLabel = RunUi::Label("BestLabel", best, {0.0f, 0.5f}, {80, 0}, {140, 60}, RunWords::UI(10003, "Best"), 36,
                                 RunHud::kGold, true, 3.0f, RunHud::kOutline, TextAnchor::MiddleLeft);
  bestLabel->resizeTextForBestFit = true;
  bestLabel->resizeTextMinSize = 24;
  bestLabel->resizeTextMaxSize = 36;
  Text* bestNumber = RunUi::Label("BestNumber", best, {1.0f, 0.5f}, {-75, 0}, {130, 60}, "0", 40, Color::white(), true,
                                  4.0f, RunHud::kOutline, TextAnchor::MiddleRight);
  run.score->highScoreObject = best->gameObject();
  run.score->gravityHighScoreText = bestNumber;
  best->gameObject()->SetActive(false);
  RunHud::FeverDisplays(ui, *run.girl, *run.camera);

  manager->pointManager = RunHud::Coins(ui, ui);
  manager->gravityGameOverPanel = BuildGameOverPanel(ui, *run.pivot->gameObject());
  manager->resultDisplay = RunResultDisplay::Build(ui);
  manager->resultDisplay->tapCheck = [] { return ModeRun::TappedField(); };
  manager->landingLabel = LandingLabel::Build(ui);
  manager->backgroundManager = run.stage;
  manager->scoreManager = run.score;
  manager->wobuManager = run.wobuManager;
  manager->cameraPivot = run.pivot;
  manager->girl = run.girl;
}

}  // namespace

void GravityScene::Register(SceneManager& scenes) { scenes.Register(Name, BuildScene); }

}  // namespace wobu
