/*
 * Pops a word, and for a perfect chain a combo line, on the run's screen. Build makes a hidden
 * root with two texts; Show fills and colours them, stamps the start time and activates the
 * object; Update then derives the pose from the time since that stamp and hides the object when
 * the pop is over. A negative stamp means no pop is running. Calling Show during a pop restarts it
 * with the new word.
 */
#include "run/controller/LandingLabel.h"

#include <algorithm>

#include "core/StringFormat.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"

namespace wobu {
namespace {

// Just above the girl's head, under the stack that hangs from the score (the bonus, "New Best!",
// the fever banner); from the screen's middle.
constexpr float kAt = 22.0f;

struct Look {
  Color fill;
  Color outline;
  float size;  // of the word, relative to its font size
};

Look LookFor(LandingType type) {
  switch (type) {
    case LandingType::Just: return {Color::FromHex("#FFE27A"), Color::FromHex("#D9480F"), 1.0f};
    case LandingType::Center: return {Color::FromHex("#9BF0FF"), Color::FromHex("#1C5D99"), 0.85f};
    default: return {Color::white(), Color(0.16f, 0.1f, 0.2f, 0.75f), 0.72f};
  }
}

}  // namespace

std::string LandingLabel::WordFor(LandingType type) {
  switch (type) {
    case LandingType::Just: return RunWords::UI(kPerfectWordId, "Perfect!");
    case LandingType::Center: return RunWords::UI(kGreatWordId, "Great!");
    default: return RunWords::UI(kGoodWordId, "Good");
  }
}

// A chain of 1 gives an empty string, which Show takes as the sign to switch the combo line off.
std::string LandingLabel::ComboFor(int chain) {
  if (chain < 2) return "";
  return Format(RunWords::UI(kComboWordId, "{0} Combo!"), std::to_string(chain));
}

LandingLabel* LandingLabel::Build(Transform* ui) {
  RectTransform* rt = RunUi::Rect("LandingLabel", ui, {0.5f, 0.5f}, {0, kAt}, {640, 180});
  auto* label = rt->gameObject()->AddComponent<LandingLabel>();
  label->root = rt;
  label->word = RunUi::Label("Word", rt, {0.5f, 1.0f}, {0, -45}, {640, 90}, "", 76, Color::white(), true, 6.0f);
  label->combo = RunUi::Label("Combo", rt, {0.5f, 1.0f}, {0, -130}, {640, 64}, "", 48, Color::white(), true, 4.0f,
                              Color(0.16f, 0.1f, 0.2f, 0.75f));
  rt->gameObject()->SetActive(false);
  return label;
}

void LandingLabel::Show(LandingType type, int chain) {
  const Look look = LookFor(type);
  if (word) {
    word->SetText(WordFor(type));
    word->SetColor(look.fill);
    if (auto* o = word->GetComponent<Outline>()) o->effectColor = look.outline;
    // This multiplies with the root's scale from Update: a "Good" peaks at 0.72 * 1.2 = 0.864.
    word->transform()->SetLocalScale({look.size, look.size, 1});
  }
  const std::string line = type == LandingType::Just ? ComboFor(chain) : std::string();
  if (combo) {
    combo->SetText(line);
    combo->gameObject()->SetActive(!line.empty());
    // A longer chain warms from white to gold.
    const float heat = Mathf::Clamp01((static_cast<float>(chain) - 2.0f) / 9.0f);
    // Heat is 0 at a chain of 2 and reaches 1 at 11; a chain of 5 gives 3 / 9, a third of the way
    // to gold.
    combo->SetColor(Color::Lerp(Color::white(), Color::FromHex("#FFB23F"), heat));
  }
  shownAt_ = Time::realtimeSinceStartupAsDouble();
  gameObject()->SetActive(true);
  // Poses the first frame now, so the label does not appear with the scale, height and alpha the
  // last pop left.
  Update();
}

bool LandingLabel::IsShowing() const { return shownAt_ >= 0.0 && gameObject()->activeSelf(); }

void LandingLabel::Update() {
  if (shownAt_ < 0.0 || !root) return;
  const float t = static_cast<float>(Time::realtimeSinceStartupAsDouble() - shownAt_);
  if (t >= kPopSeconds) {
    shownAt_ = -1.0;
    gameObject()->SetActive(false);
    return;
  }
  // Grows in past its size, settles, then rises a little and fades.
  float s = 1.0f;
  if (t < 0.1f) s = Mathf::Lerp(0.4f, 1.2f, t / 0.1f);
  else if (t < 0.18f) s = Mathf::Lerp(1.2f, 1.0f, (t - 0.1f) / 0.08f);
  root->SetLocalScale({s, s, 1});
  // Stays 1 until 0.5 s, then falls to 0 at 0.75 s; at 0.625 s it is 0.5.
  const float fade = Mathf::Clamp01((kPopSeconds - t) / 0.25f);
  // The rise runs from 0.4 s to the end, from 22 to 52 above the middle.
  root->SetAnchoredPosition({0, kAt + 30.0f * Mathf::Clamp01((t - 0.4f) / 0.35f)});
  for (Text* text : {word.Get(), combo.Get()}) {
    if (!text) continue;
    Color c = text->color();
    c.a = fade;
    text->SetColor(c);
  }
}

}  // namespace wobu
