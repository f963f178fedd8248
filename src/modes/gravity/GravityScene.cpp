#include "modes/gravity/GravityScene.h"

#include "collection/PetDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/DialogStyle.h"
#include "modes/gravity/GravityGameOverPanel.h"
#include "collection/BackgroundManager.h"
#include "modes/gravity/GravityModeManager.h"
#include "run/camera/CameraPivot.h"
#include "run/spawner/WobuManager.h"
#include "framework/settings/WobuSettings.h"
#include "run/controller/MainScene.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWorld.h"
#include "run/controller/RunWords.h"
#include "run/controller/TimeManager.h"
#include "run/girl/Girl.h"
#include "framework/widgets/text/TextWithCountUpInt.h"
#include "run/score/PointManager.h"
#include "run/score/ScoreLineLooks.h"
#include "run/score/ScoreManager.h"

namespace wobu {
namespace {

const Color kOutline = Color(0.16f, 0.1f, 0.2f, 0.75f);
const Color kGold = Color::FromHex("#FFD166");

Text* PopLabel(Transform* parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size, int fontSize, Color color) {
  Text* t = RunUi::Label(name, parent, anchor, at, size, "", fontSize, color, true, 5.0f, kOutline);
  t->gameObject()->AddComponent<Animator>()->SetController(ScoreLineLooks::PopController());
  t->gameObject()->SetActive(false);
  return t;
}

PointManager* BuildCoins(Transform* ui) {
  Image* coinPanel = RunUi::Panel("PointPanel", ui, {1.0f, 1.0f}, {-140, -60}, {240, 76}, Color(0, 0, 0, 0.28f));
  Image* coin = RunUi::Panel("Coin", coinPanel->transform(), {0.0f, 0.5f}, {40, 0}, {58, 58}, Color::white(), false);
  coin->SetSprite(Resources::LoadSprite("UI/Icons/Coin"));
  coin->preserveAspect = true;
  auto* countUp = RunUi::LabelAs<TextWithCountUpInt>("PointText", coinPanel->transform(), {0.5f, 0.5f}, {24, 0},
                                                     {160, 64}, "0", 44, Color::white(), true, 4.0f, kOutline,
                                                     TextAnchor::MiddleRight);
  auto* points = ui->gameObject()->AddComponent<PointManager>();
  points->panel = coinPanel->gameObject();
  points->pointText = countUp;
  return points;
}

GravityGameOverPanel* BuildGameOverPanel(Transform* ui) {
  Image* back = RunUi::Panel("GravityGameOverPanel", ui, {0.5f, 0.5f}, {0, 150}, {620, 440}, Color(0.12f, 0.08f, 0.2f, 0.55f));
  auto* panel = back->gameObject()->AddComponent<GravityGameOverPanel>();
  Transform* p = back->transform();
  RunUi::Label("Title", p, {0.5f, 1.0f}, {0, -50}, {560, 60}, RunWords::UI(10006, "Gravity"), 40, kGold, true, 3.0f, kOutline);
  panel->scoreText = RunUi::Label("Score", p, {0.5f, 1.0f}, {0, -130}, {560, 110}, "0", 96, Color::white(), true, 6.0f, kOutline);
  panel->newHighScoreText = RunUi::Label("NewBest", p, {0.5f, 1.0f}, {0, -210}, {560, 56}, "", 40,
                                         Color::FromHex("#FF8FA3"), true, 4.0f, kOutline);
  panel->newHighScoreText->gameObject()->SetActive(false);
  // The next reward: its icon, what earns it, and how far the player is.
  RectTransform* reward = RunUi::Rect("Reward", p, {0.5f, 0.0f}, {0, 105}, {560, 170});
  panel->rewardObject = reward->gameObject();
  Image* iconBack = RunUi::Panel("IconBack", reward, {0.0f, 0.5f}, {75, 0}, {140, 140}, Color(1, 1, 1, 0.9f));
  Image* icon = RunUi::Panel("Icon", iconBack->transform(), {0.5f, 0.5f}, {0, 0}, {120, 120}, Color::white(), false);
  icon->preserveAspect = true;
  panel->achievementIcon = icon;
  panel->conditionText = RunUi::Label("Condition", reward, {0.0f, 0.5f}, {330, 40}, {380, 56}, "", 30, Color::white(),
                                      true, 3.0f, kOutline, TextAnchor::MiddleLeft);
  RectTransform* gaugeRoot = RunUi::Rect("Gauge", reward, {0.0f, 0.5f}, {330, -20}, {380, 34});
  panel->gaugeObject = gaugeRoot->gameObject();
  RunUi::Panel("GaugeBack", gaugeRoot, {0.5f, 0.5f}, {0, 0}, {380, 34}, Color(0, 0, 0, 0.45f));
  Image* fill = RunUi::Panel("GaugeFill", gaugeRoot, {0.5f, 0.5f}, {0, 0}, {372, 26}, DialogStyle::kAccent);
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->SetFillAmount(0.0f);
  panel->gauge = fill;
  panel->progressText = RunUi::Label("Progress", reward, {0.0f, 0.5f}, {330, -62}, {380, 44}, "", 28, Color::white(),
                                     true, 3.0f, kOutline, TextAnchor::MiddleRight);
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
  const RunWorld run = RunWorld::Build();
  run.score->gravity = true;

  Canvas* canvas = RunUi::MakeCanvas("GravityCanvas", 0);
  Transform* ui = canvas->transform();
  auto* manager = GameObject::Create("GravityModeManager")->AddComponent<GravityModeManager>();

  Text* scoreText = RunUi::Label("ScoreText", ui, {0.5f, 1.0f}, {0, -170}, {500, 170}, "0", 140, Color::white(), true,
                                 8.0f, kOutline);
  scoreText->gameObject()->SetActive(false);
  run.score->scoreText = scoreText;
  Text* bonus = PopLabel(ui, "BonusScore", {0.5f, 1.0f}, {0, -285}, {300, 80}, 64, kGold);
  run.score->bonusScoreText = bonus;
  run.score->bonusScoreAnimator = bonus->GetComponent<Animator>();
  Text* newBest = PopLabel(ui, "NewBest", {0.5f, 1.0f}, {0, -360}, {600, 100}, 64, Color::FromHex("#FF8FA3"));
  newBest->SetText(RunWords::UI(10105, "New Best!"));
  run.score->highScoreLineEffectUI = newBest->gameObject();

  // The mode's name and best, top left, for the whole run.
  RectTransform* best = RunUi::Rect("HighScore", ui, {0.0f, 1.0f}, {190, -60}, {340, 76});
  RunUi::Panel("Back", best, {0.5f, 0.5f}, {0, 0}, {340, 76}, Color(0, 0, 0, 0.28f));
  RunUi::Label("BestLabel", best, {0.0f, 0.5f}, {85, 0}, {150, 60}, RunWords::UI(10003, "Best"), 36, kGold, true, 3.0f,
               kOutline, TextAnchor::MiddleLeft);
  Text* bestNumber = RunUi::Label("BestNumber", best, {1.0f, 0.5f}, {-85, 0}, {150, 60}, "0", 40, Color::white(), true,
                                  4.0f, kOutline, TextAnchor::MiddleRight);
  run.score->highScoreObject = best->gameObject();
  run.score->gravityHighScoreText = bestNumber;
  best->gameObject()->SetActive(false);

  Text* fever = RunUi::Label("FeverBanner", ui, {0.5f, 1.0f}, {0, -450}, {600, 110}, RunWords::UI(10108, "FEVER!"), 100,
                             Color::FromHex("#FFE27A"), true, 8.0f, Color::FromHex("#D9480F"));
  fever->gameObject()->SetActive(false);
  run.girl->feverEffectArray.push_back(fever->gameObject());

  manager->pointManager = BuildCoins(ui);
  manager->gravityGameOverPanel = BuildGameOverPanel(ui);
  manager->backgroundManager = run.stage;
  manager->scoreManager = run.score;
  manager->wobuManager = run.wobuManager;
  manager->cameraPivot = run.pivot;
  manager->girl = run.girl;
}

}  // namespace

void GravityScene::Register(SceneManager& scenes) { scenes.Register(Name, BuildScene); }

}  // namespace wobu
