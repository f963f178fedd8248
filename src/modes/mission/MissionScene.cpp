/*
 * Builds the mission mode's scene in code: it sets the game model, readies layers and services,
 * builds the run world, then creates a MissionManager and hands it the world's parts and the
 * objects made here. The manager's fields are how the controller reaches the goal line, the clear
 * effect and the gauge later on. The goal line and the gauge start switched off. Register ties the
 * builder to the scene's name, so the scene manager can run it for that name.
 */
#include "modes/mission/MissionScene.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/DialogStyle.h"
#include "collection/BackgroundManager.h"
#include "modes/gravity/GravityManager.h"
#include "modes/ModeGauge.h"
#include "run/widgets/GaugeX.h"
#include "modes/mission/MissionManager.h"
#include "run/camera/CameraPivot.h"
#include "run/spawner/WobuManager.h"
#include "framework/settings/WobuSettings.h"
#include "run/controller/MainScene.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWorld.h"
#include "run/controller/RunWords.h"
#include "run/controller/TimeManager.h"
#include "run/girl/Girl.h"
#include "run/girl/RunEffects.h"
#include "run/score/ScoreLineLooks.h"

namespace wobu {
namespace {

void BuildScene(Scene&) {
  // Started straight (a preview) or through the scene switcher: the blocks follow this mode.
  WobuSettings::Instance()->gameModel = GameModel::Mission;
  MainScene::RegisterLayers();
  MainScene::EnsureServices();
  TimeManager::Instance();
  GameObject::Create("GravityManager")->AddComponent<GravityManager>();
  const RunWorld run = RunWorld::Build();
  auto* manager = GameObject::Create("MissionManager")->AddComponent<MissionManager>();
  manager->backgroundManager = run.stage;
  manager->wobuManager = run.wobuManager;
  manager->cameraPivot = run.pivot;
  manager->girl = run.girl;
  manager->flashEffect = run.girl->flashEffect;

  // The line the girl must stand on: the top of the stage's last block.
  GameObject* goal = ScoreLineLooks::HighScoreLine(*run.world, RunWords::UI(10508, "Goal"));
  goal->SetActive(false);
  manager->goalLine = goal;
  GameObject* clear = RunEffects::Celebration(*run.pivot->gameObject(), "ClearEffect");
  // The effect hangs under the camera pivot, so this offset is relative to the pivot and the
  // effect goes along when the pivot moves.
  clear->transform()->SetLocalPosition({0, 2.0f, 10});
  manager->clearEffect = clear;

  Canvas* canvas = RunUi::MakeCanvas("MissionCanvas", 0);
  manager->canvas = canvas;
  Transform* ui = canvas->transform();
  // On a clear: the word, and the gauge towards the mission's next reward.
  RectTransform* progress = RunUi::Rect("StageGauge", ui, {0.5f, 1.0f}, {0, -300}, {560, 200});
  RunUi::Label("Clear", progress, {0.5f, 1.0f}, {0, -50}, {560, 110}, RunWords::UI(10507, "Clear!"), 96,
               Color::FromHex("#FFE27A"), true, 8.0f, Color::FromHex("#D9480F"));
  manager->stageGauge = ModeGauge::Build("Gauge", progress, {0.5f, 0.0f}, {0, 40}, {480, 44}, Color(0, 0, 0, 0.45f),
                                         DialogStyle::kAccent, 5.0f).gauge;
  // The manager gets the parent of both the word and the gauge, so switching this one object shows
  // or hides the two together.
  manager->stageGaugeObject = progress->gameObject();
  progress->gameObject()->SetActive(false);
}

}  // namespace

void MissionScene::Register(SceneManager& scenes) { scenes.Register(Name, BuildScene); }

}  // namespace wobu
