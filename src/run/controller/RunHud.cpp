/*
 * Builds the score, coin and fever parts of a run's screen and hands each to the object that
 * drives it, by writing pointers into ScoreManager, PointManager and Girl. Nothing here updates a
 * display afterwards: the score, the pops and the banner start inactive and wait for their owner
 * to switch them on.
 */
#include "run/controller/RunHud.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/text/TextWithCountUpInt.h"
#include "run/camera/CameraShake.h"
#include "run/controller/FeverBurst.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"
#include "run/girl/Girl.h"
#include "run/score/PointManager.h"
#include "run/score/ScoreLineLooks.h"
#include "run/score/ScoreManager.h"

namespace wobu {

Text* RunHud::PopLabel(Transform* parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size, int fontSize,
                       Color color) {
  Text* t = RunUi::Label(name, parent, anchor, at, size, "", fontSize, color, true, 5.0f, kOutline);
  // The animation comes with the object itself, so an owner only has to activate the label to play
  // its pop.
  t->gameObject()->AddComponent<Animator>()->SetController(ScoreLineLooks::PopController());
  t->gameObject()->SetActive(false);
  return t;
}

void RunHud::ScoreDisplays(Transform* ui, ScoreManager& score) {
  // Positions are those of the box's centre, so the centre lies 255 - 75 = 180 below the top and
  // the lower half of the 150 high box reaches down to 255. The 75 must stay half of that height.
  Text* scoreText = RunUi::Label("ScoreText", ui, {0.5f, 1.0f}, {0, -(RunUi::kTopBarHeight - 75)}, {500, 150}, "0", 140,
                                 Color::white(), true, 8.0f, kOutline);
  scoreText->gameObject()->SetActive(false);
  score.scoreText = scoreText;
  Text* bonus = PopLabel(ui, "BonusScore", {0.5f, 1.0f}, {0, -292}, {300, 76}, 64, kGold);
  score.bonusScoreText = bonus;
  // PopLabel has already added this Animator, so the lookup finds the one that carries the pop
  // controller.
  score.bonusScoreAnimator = bonus->GetComponent<Animator>();
  Text* newBest = PopLabel(ui, "NewBest", {0.5f, 1.0f}, {0, -378}, {600, 86}, 64, Color::FromHex("#FF8FA3"));
  newBest->SetText(RunWords::UI(10105, "New Best!"));
  score.highScoreLineEffectUI = newBest->gameObject();
}

PointManager* RunHud::Coins(Transform* ui, Transform* host) {
  // The panel is 240 wide and centred 140 in from the right, which leaves 140 - 120 = 20 units to
  // the screen's edge.
  Image* coinPanel = RunUi::Panel("PointPanel", ui, {1.0f, 1.0f}, {-140, -60}, {240, 76}, Color(0, 0, 0, 0.28f));
  Image* coin = RunUi::Panel("Coin", coinPanel->transform(), {0.0f, 0.5f}, {40, 0}, {58, 58}, Color::white(), false);
  coin->SetSprite(Resources::LoadSprite("UI/Icons/Coin"));
  coin->preserveAspect = true;
  auto* countUp = RunUi::LabelAs<TextWithCountUpInt>("PointText", coinPanel->transform(), {0.5f, 0.5f}, {24, 0},
                                                     {160, 64}, "0", 44, Color::white(), true, 4.0f, kOutline,
                                                     TextAnchor::MiddleRight);
  auto* points = host->gameObject()->AddComponent<PointManager>();
  points->panel = coinPanel->gameObject();
  points->pointText = countUp;
  return points;
}

void RunHud::FeverDisplays(Transform* ui, Girl& girl, Camera& camera) {
  Text* fever = RunUi::Label("FeverBanner", ui, {0.5f, 1.0f}, {0, -478}, {600, 110}, RunWords::UI(10108, "FEVER!"), 100,
                             Color::FromHex("#FFE27A"), true, 8.0f, Color::FromHex("#D9480F"));
  fever->gameObject()->SetActive(false);
  // A girl built by RunWorld already has her glow in this array, so the banner and the burst are
  // appended beside it. Each call appends another pair, so call this once for a girl.
  girl.feverEffectArray.push_back(fever->gameObject());
  auto* shake = camera.gameObject()->AddComponent<CameraShake>();
  girl.feverEffectArray.push_back(FeverBurst::Build(ui, shake)->gameObject());
}

}  // namespace wobu
