#include "run/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "data/GameDataManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "run/blocks/FailObject.h"
#include "run/blocks/Wobu.h"
#include "run/blocks/WobuTemplates.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/RunResultDisplay.h"
#include "run/dialogs/SlowDownView.h"
#include "run/girl/Girl.h"
#include "run/spawner/WobuManager.h"
#include "framework/dialogs/SaveFailedDialogManager.h"
#include "framework/popup/PopView.h"
#include "framework/popup/PopViewPresenter.h"
#include "services/popup/PopViewQueue.h"

namespace wobu {
namespace {

Ref<AutoPlayer> current;
constexpr float kJustSlack = 0.08f;

// Half the girl's collider plus half a block: how far from the axis a block first touches her.
float Reach() { return Girl::kColliderWidth * 0.5f + WobuTemplates::Width * 0.5f; }

}  // namespace

AutoPlayer* AutoPlayer::Create(uint64_t seed, int runs) {
  GameObject* go = GameObject::Create("AutoPlayer");
  DontDestroyOnLoad(go);
  auto* player = go->AddComponent<AutoPlayer>();
  player->random_.Seed(seed ^ 0xA11CE5ULL);
  player->runsToPlay = runs;
  current = player;
  return player;
}

AutoPlayer* AutoPlayer::Current() { return current.Get(); }

float AutoPlayer::HumanError(float secondsAhead) {
  // A sum of uniforms is near enough to a bell curve for a thumb; now and then the player's
  // mind wanders and the tap is far off.
  double sum = 0.0;
  for (int i = 0; i < 4; ++i) sum += random_.NextDouble() - 0.5;
  const bool lapse = random_.NextDouble() < lapseChance;
  const float sigma = lapse ? lapseErrorSeconds : timingErrorSeconds + timingErrorPerSecondAhead * secondsAhead;
  return static_cast<float>(sum * std::sqrt(3.0) * sigma);
}

float AutoPlayer::GuessError() {
  double sum = 0.0;
  for (int i = 0; i < 4; ++i) sum += random_.NextDouble() - 0.5;
  return static_cast<float>(sum * std::sqrt(3.0) * guessErrorSeconds);
}

void AutoPlayer::ClearWindow(float g, float v, float gap, float& t1, float& t2) {
  const float disc = v * v - 2.0f * g * gap;
  if (g <= 0.0f || disc < 0.0f) {
    t1 = t2 = -1.0f;
    return;
  }
  const float root = std::sqrt(disc);
  t1 = (v - root) / g;
  t2 = (v + root) / g;
}

AutoPlayer::Plan AutoPlayer::PlanBlock(float x, float speed, float g, float v, float reach, float justSize) {
  Plan plan;
  float t1 = 0, t2 = 0;
  ClearWindow(g, v, 2.0f, t1, t2);
  if (t1 < 0.0f || speed <= 0.0f) return plan;
  const float distance = std::fabs(x);
  const float toEdge = (distance - reach) / speed;
  const float toAxis = std::max(0.0f, distance - justSize * 0.5f) / speed;
  // Above the block's top when it reaches her, and down only once it stands on the axis.
  const float latest = toEdge - t1;
  const float earliestJust = toAxis - t2;
  // Aim for the stop only when a thumb's error still leaves room; else just clear it.
  if (latest - earliestJust >= kJustSlack) {
    plan.delay = (earliestJust + latest) * 0.5f;
    plan.forJust = true;
  } else {
    // Too slow to land on it stopped: clear it and land where it is.
    plan.delay = latest - std::min(0.1f, (t2 - t1) * 0.3f);
  }
  return plan;
}

AutoPlayer::Plan AutoPlayer::PlanObstacle(float x, float speed, float g, float v, float reach) {
  Plan plan;
  float t1 = 0, t2 = 0;
  ClearWindow(g, v, 2.0f, t1, t2);
  if (t1 < 0.0f || speed <= 0.0f) return plan;
  const float distance = std::fabs(x);
  const float in = (distance - reach) / speed;
  const float out = (distance + reach) / speed;
  plan.delay = (in + out) * 0.5f - (t1 + t2) * 0.5f;
  return plan;
}

void AutoPlayer::QueueTap(float x, float y) {
  Input& input = Input::Current();
  input.Queue({InputEvent::Type::PointerDown, {x, y}, KeyCode::None});
  input.Queue({InputEvent::Type::PointerUp, {x, y}, KeyCode::None});
  tapFrame_ = Time::frameCount();
}

bool AutoPlayer::PressButtonNamed(const std::string& name) {
  // Without drawing nobody has laid the screen out yet this frame.
  Canvas::ForceUpdateCanvases();
  for (Button* b : GameObject::FindObjectsOfType<Button>()) {
    if (b->gameObject()->name() != name || !b->isActiveAndEnabled()) continue;
    const Vector2 p = ScreenPointOf(*b);
    QueueTap(p.x, p.y);
    return true;
  }
  return false;
}

void AutoPlayer::AnswerDialogs() {
  const double now = Time::realtimeSinceStartupAsDouble();
  const bool dialog = PopViewQueue::Current() != nullptr || static_cast<bool>(SlowDownView::s_popup) ||
                      SaveFailedDialogManager::Current() != nullptr;
  if (!dialog) {
    dialogSince_ = -1.0;
    return;
  }
  if (dialogSince_ < 0.0) dialogSince_ = now;
  if (now - dialogSince_ < buttonDelaySeconds) return;
  dialogSince_ = -1.0;
  if (SaveFailedDialogManager* saveFailed = SaveFailedDialogManager::Current()) {
    // Its OK: a failing disk must not stop the runs.
    saveFailed->OnHide();
    return;
  }
  if (PopViewQueue::Current()) {
    // The notice's OK, as a thumb would press it (straight through the queue when nothing draws it).
    PopView* view = PopViewPresenter::ExistsInstance() ? PopViewPresenter::Instance()->current() : nullptr;
    if (view) view->OnOk();
    else PopViewQueue::CloseCurrent();
    return;
  }
  if (SlowDownView* view = SlowDownView::s_popup.Get()) {
    if (view->panel1 && view->panel1->activeSelf()) view->OnNO();
    else view->OnOverOK();
  }
}

void AutoPlayer::Update() {
  if (quit_) return;
  AnswerDialogs();
  if (AnswerCollection() || VisitGacha()) return;
  if (!GameManager::ExistsInstance()) return;
  GameManager& gm = *GameManager::Instance();
  if (gm.state == GameState::Waiting && !gm.isOpening) {
    if (runsToPlay > 0 && static_cast<int>(GameManager::runHistory.size()) >= runsToPlay) {
      quit_ = true;
      Application::Quit();
      return;
    }
    const double now = Time::realtimeSinceStartupAsDouble();
    if (waitingSince_ < 0.0) waitingSince_ = now;
    if (now - waitingSince_ >= buttonDelaySeconds && tapFrame_ != Time::frameCount()) {
      if (PressButtonNamed("StartButton")) waitingSince_ = -1.0;
    }
    return;
  }
  waitingSince_ = -1.0;
  if (gm.state == GameState::Jumping) PlayRun(gm);
  TapThroughResult(gm);
}

void AutoPlayer::TapThroughResult(GameManager& gm) {
  // Like a person, it reads the end-of-run card for a moment and taps on.
  RunResultDisplay* card = gm.resultDisplay.Get();
  if (gm.state != GameState::Result || !card || !card->IsShown() || card->tapped()) {
    resultSince_ = -1.0;
    return;
  }
  const double now = Time::realtimeSinceStartupAsDouble();
  if (resultSince_ < 0.0) resultSince_ = now;
  if (now - resultSince_ < buttonDelaySeconds || tapFrame_ == Time::frameCount()) return;
  QueueTap(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.55f);
  resultSince_ = -1.0;
}

void AutoPlayer::PlayRun(GameManager& gm) {
  Girl* girl = gm.girl.Get();
  WobuManager* wm = gm.wobuManager.Get();
  if (!girl || !wm || girl->IsJumping() || !girl->_rigidbody || !girl->_rigidbody->simulated()) {
    tapAt_ = -1.0;
    return;
  }
  // Wait for the last tap to reach the girl before planning the next one.
  if (Time::frameCount() - tapFrame_ <= 3) return;
  const float g = -Physics2D::gravity().y * girl->_rigidbody->gravityScale();
  const float v = girl->jumpPower;
  const float height = girl->transform()->position().y;
  const float reach = Reach();

  // What is on screen: the view's half width in the world.
  float halfView = 3.75f;
  if (Camera* cam = gm.cameraPivot ? gm.cameraPivot->GetCamera() : nullptr) {
    const float aspect = Screen::width() > 0 && Screen::height() > 0
                             ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                             : 750.0f / 1334.0f;
    halfView = cam->orthographicSize() * aspect;
  }
  // The next thing to meet her: the block on its way, or an obstacle at her level.
  Plan best;
  int64_t target = 0;
  float soonest = 1e9f;
  bool seen = false;
  for (const auto& ref : wm->wobuQueue) {
    Wobu* w = ref.Get();
    if (!w || !w->IsMoving()) continue;
    const float x = w->transform()->position().x;
    if (std::fabs(w->transform()->position().y - height) > 0.5f) continue;
    const float speed = std::fabs(w->velocity.x);
    if (speed <= 0.0f || (x > 0.0f) == (w->velocity.x > 0.0f)) continue;
    const float eta = (std::fabs(x) - reach) / speed;
    if (eta < soonest) {
      soonest = eta;
      best = PlanBlock(x, speed, g, v, reach, wm->wobuJustSize);
      target = w->gameObject()->GetInstanceID();
      seen = std::fabs(x) - WobuTemplates::Width * 0.5f <= halfView;
    }
  }
  // Low obstacles at her level are jumped over; high ones must pass while she is down.
  struct Window {
    float in, out;
  };
  std::vector<Window> high;
  for (const auto& ref : wm->failObjectsQueue) {
    FailObject* f = ref.Get();
    if (!f || !f->rigidbody) continue;
    const float dy = f->transform()->position().y - height;
    const float x = f->transform()->position().x;
    const float vx = f->rigidbody->velocity().x;
    const float speed = std::fabs(vx);
    if (speed <= 0.0f) continue;
    const bool approaching = (x > 0.0f) != (vx > 0.0f);
    const float in = approaching ? (std::fabs(x) - reach) / speed : -1.0f;
    const float out = approaching ? (std::fabs(x) + reach) / speed : (reach - std::fabs(x)) / speed;
    if (out < 0.0f) continue;
    if (std::fabs(dy) < 0.5f) {
      if (approaching && in < soonest) {
        soonest = in;
        best = PlanObstacle(x, speed, g, v, reach);
        target = f->gameObject()->GetInstanceID();
        seen = std::fabs(x) - reach <= halfView;
      }
    } else if (dy > 1.0f) {
      high.push_back({in, out});
    }
  }
  if (best.delay >= 0.0f && !high.empty()) {
    float t1 = 0, t2 = 0;
    ClearWindow(g, v, 2.0f, t1, t2);
    for (const Window& w : high) {
      if (best.delay < w.out && best.delay + t2 > w.in) best.delay = w.out + 0.02f;
    }
  }
  if (best.delay < 0.0f && target == 0) {
    tapAt_ = -1.0;
    return;
  }
  const double now = Time::realtimeSinceStartupAsDouble();
  const float scale = std::max(0.01f, Time::timeScale());
  // The tap reaches the game one frame later and the jump the physics after that.
  const float latency = 1.5f * Time::unscaledDeltaTime();
  const float ahead = std::max(0.0f, best.delay) / scale;
  if (target != planTarget_ || tapAt_ < 0.0) {
    planTarget_ = target;
    planSeen_ = seen;
    tapAt_ = now + ahead - latency + (seen ? HumanError(ahead) : GuessError());
  } else if (seen && !planSeen_) {
    // It has come into view: a look corrects the guess, if there is time to react.
    planSeen_ = true;
    if (tapAt_ - now >= reactionSeconds) tapAt_ = now + ahead - latency + HumanError(ahead);
  }
  if (now + 0.5 * Time::unscaledDeltaTime() >= tapAt_) {
    QueueTap(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.55f);
    tapAt_ = -1.0;
    planTarget_ = 0;
  }
}

std::string AutoPlayer::SummaryJson() {
  nlohmann::json out;
  out["frames"] = Time::frameCount();
  nlohmann::json list = nlohmann::json::array();
  for (const RunRecord& r : GameManager::runHistory)
    list.push_back({{"score", r.score},
                    {"landed", r.landed},
                    {"coinsGained", r.coinsGained},
                    {"seconds", std::round(r.seconds * 1000.0) / 1000.0},
                    {"gachaCount", r.gachaCount}});
  out["runs"] = list;
  const GameData& data = GameDataManager::GameData();
  out["highScore"] = data.highScore;
  out["point"] = data.point;
  out["playCount"] = data.playCount;
  return out.dump();
}

}  // namespace wobu
