/*
 * Assembles the objects of a run in code: the camera rig, the background and table, the spawner,
 * the girl with her pet carrier, and the score with its lines. Build makes them in turn, wires
 * them together through public fields and returns the pointers in a RunWorld. Looks are taken from
 * the template registry when one is there, else from plain ones built in code. KeepLinesClearOf is
 * a second step for screens with a top bar; it uses the camera, score and line holder that Build
 * stored.
 */
#include "run/controller/RunWorld.h"

#include "collection/BackgroundManager.h"
#include "collection/PetDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/MainScene.h"
#include "run/controller/RunWords.h"
#include "run/controller/TopBarClearance.h"
#include "run/girl/Girl.h"
#include "run/girl/RunEffects.h"
#include "run/pet/PetPivot.h"
#include "run/pet/PetSkillManager.h"
#include "run/score/ScoreLineLooks.h"
#include "run/score/ScoreManager.h"
#include "run/spawner/WobuManager.h"

namespace wobu {
namespace {

// How far above a score line its flag and number reach, in world units.
constexpr float kMarkerTop = 0.8f;

// A negative index means the name is not known yet, so the first build registers the layer and
// later ones reuse it.
int Layer(const char* name) {
  const int layer = LayerMask::NameToLayer(name);
  return layer >= 0 ? layer : LayerMask::Register(name);
}

Camera* BuildCameraRig(CameraPivot*& pivotOut, Transform*& backgroundOut) {
  GameObject* pivotGo = GameObject::Create("CameraPivot");
  // The pivot carries both the camera and the background, so moving it moves the view and its
  // backdrop together, and the children only need local offsets.
  pivotGo->transform()->SetPosition({0.0f, MainScene::kCameraRestHeight, 0.0f});
  auto* pivot = pivotGo->AddComponent<CameraPivot>();
  GameObject* cameraGo = GameObject::Create("Camera", pivotGo->transform());
  cameraGo->transform()->SetLocalPosition({0, 0, -10});
  cameraGo->SetTag(Camera::kMainCameraTag);
  auto* camera = cameraGo->AddComponent<Camera>();
  camera->SetOrthographicSize(6.67f);
  camera->SetDepth(0);
  GameObject* background = GameObject::Create("Background", pivotGo->transform());
  // The camera sits at -10 and the background at 5 along the same axis, which keeps it 15 units in
  // front of the camera wherever the pivot goes.
  background->transform()->SetLocalPosition({0, 0, 5});
  pivot->targetCamera = camera;
  pivot->backgroundTransform = background->transform();
  pivotOut = pivot;
  backgroundOut = background->transform();
  return camera;
}

// The drawn effect of that name, or our plain one.
Template EffectOr(const std::string& name, Template fallback) {
  // Returns a template and makes no object. The fallback is an argument, so it is built by the
  // caller even when a drawn effect is found.
  Template drawn = TemplateRegistry::Current().Find("Effects/" + name);
  return drawn.valid() ? drawn : fallback;
}

// A looping look under the girl, inactive until shown: the drawn one, or our plain one.
GameObject* LoopOr(GameObject& girl, const std::string& name, Vector3 at,
                   GameObject* (*fallback)(GameObject&)) {
  Template drawn = TemplateRegistry::Current().Find("Effects/" + name);
  // Here the fallback is a function, called only when no drawn look exists. It gets neither the
  // position nor the switch-off below, so it has to place and hide its own object.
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
  // She moves only up and down: physics can neither push her sideways nor tip her over.
  body->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
  body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({Girl::kColliderWidth, Girl::kColliderHeight});
  // Raising the box by half its height puts its lower edge at the object's origin, so the girl's
  // position is that of her feet.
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
  // The feathers are inactive at this point, and the true makes the search include inactive
  // objects. The result of LoopOr is used without a test, so the plain version must return an
  // object as well.
  girl->angelJumpEffect = feathers->GetComponentInChildren<ParticleSystem>(true);
  // These five are kept as templates, unlike the looping looks above, which are single objects
  // under the girl that are switched on and off.
  girl->landingCenterEffectTemplate = EffectOr("JustLanding", RunEffects::LandingJust());
  girl->landingEffectTemplate = EffectOr("Landing", RunEffects::Landing());
  girl->hitEffectTemplate = EffectOr("Hit", RunEffects::Hit());
  girl->rocketEndEffectTemplate = EffectOr("RocketEnd", RunEffects::RocketEnd());
  girl->shieldBreakEffectTemplate = EffectOr("ShieldBreak", RunEffects::ShieldBreak());
  GameObject* side = GameObject::Create("GirlSidePetPivot", go->transform());
  // The same offset as the carrier's start below. The girl starts at the origin, so the two points
  // coincide at first, though this one moves with her and the carrier does not.
  side->transform()->SetLocalPosition({-0.95f, 0.0f, 0.0f});
  girl->girlSidePetPivot = side->transform();

  // The pet's carrier: a body of its own beside her, without a collider (see PetPivot).
  GameObject* carrier = GameObject::Create("PetPivot");
  carrier->SetLayer(Layer("Pet"));
  carrier->transform()->SetPosition({-0.95f, 0.0f, 0.0f});
  auto* petBody = carrier->AddComponent<Rigidbody2D>();
  petBody->SetBodyType(RigidbodyType2D::Dynamic);
  // Gravity and constraints match the girl's, so under gravity alone the pet falls as she does and
  // also keeps its column.
  petBody->SetGravityScale(Girl::kGravityScale);
  petBody->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
  auto* petPivot = carrier->AddComponent<PetPivot>();
  petPivot->_rigidbody = petBody;
  girl->petPivot = petPivot;
  petPivotOut = petPivot;
  return girl;
}

}  // namespace

RunWorld RunWorld::Build() {
  // The rig comes first because the stage, the score and the line burst all need its camera or
  // pivot.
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

  // Only the score manager, its lines and the record effect go under this object. The camera rig,
  // table, stage, spawner, girl and pet carrier are made without a parent, so removing this one
  // does not remove them.
  GameObject* world = GameObject::Create("RunWorld");
  auto* score = GameObject::Create("ScoreManager", world->transform())->AddComponent<ScoreManager>();
  score->wobuManager = wobuManager;
  score->cameraPivot = pivot;
  score->lineParent = world->transform();
  // The drawn markers when there are, else our plain ones.
  TemplateRegistry& templates = TemplateRegistry::Current();
  Template scoreLine = templates.Find("Displays/ScoreLine");
  if (!scoreLine.valid()) scoreLine = ScoreLineLooks::ScoreLine();
  score->scoreLineTemplate = scoreLine;
  // The best-score line sits in a holder that can keep it out of a top bar (KeepLinesClearOf).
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
    // Placed under the camera's pivot and not in the world, so the burst keeps its place on the
    // screen while the view climbs.
    lineBurst = clear.Instantiate(pivot->transform());
    lineBurst->SetActive(false);
  } else {
    lineBurst = RunEffects::Celebration(*pivot->gameObject(), "ScoreLineBurst");
  }
  lineBurst->transform()->SetLocalPosition({0, 3.0f, 10});
  score->scoreLineEffectArray.push_back(lineBurst);

  // The spawner's callbacks hold Refs and test them at every call, so with the score manager gone
  // they answer 0 and with the stage gone they answer null. The two pet questions look up their
  // manager each time.
  Ref<ScoreManager> scoreRef = score;
  Ref<BackgroundManager> stageRef = stage;
  wobuManager->scoreSource = [scoreRef] { return scoreRef ? scoreRef->Score() : 0; };
  wobuManager->canDrawPet = [] { return PetDataManager::Instance()->CanDrawRandom(); };
  wobuManager->rocketSkillActive = [] { return PetSkillManager::Instance()->RocketFlg(); };
  wobuManager->defaultWobuSource = [stageRef] { return stageRef ? stageRef->DefaultWobu() : nullptr; };

  RunWorld out;
  out.camera = camera;
  out.pivot = pivot;
  out.stage = stage;
  out.wobuManager = wobuManager;
  out.girl = girl;
  out.petPivot = petPivot;
  out.score = score;
  out.world = world;
  // The bare look is kept beside the one in the score manager, because KeepLinesClearOf replaces
  // the latter with a wrapped version.
  out.scoreLineLook = scoreLine;
  out.highLineHolder = highLineHolder;
  return out;
}

// Call it once, after Build, and before score lines are made: it swaps the template, and a line
// already made from the old one stays as it was.
void RunWorld::KeepLinesClearOf(Canvas* canvas, float barHeight) {
  score->scoreLineTemplate = TopBarClearance::Wrap(scoreLineLook, camera, canvas, barHeight, kMarkerTop);
  // The record line exists already, so its holder gets the component directly, with the same bar
  // height and marker reach as the wrapped template. Both kinds of line then keep the same
  // distance from the bar.
  auto* clearance = highLineHolder->AddComponent<TopBarClearance>();
  clearance->camera = camera;
  clearance->canvas = canvas;
  clearance->barHeight = barHeight;
  clearance->markerTop = kMarkerTop;
}

}  // namespace wobu
