/*
 * Makes the notice from its template and runs a coroutine that rewrites the text frame by frame.
 * The coroutine starts on enable and measures real time from that moment, so the dots begin again
 * at one whenever the view is switched on. It holds the view by a Ref and ends by itself once the
 * view is gone.
 */
#include "framework/widgets/loading/LoadingView.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/widgets/UiWords.h"

namespace wobu {

LoadingView* LoadingView::Show() {
  Template t = Resources::LoadTemplate(ResourcePath);
  if (!t) return nullptr;
  GameObject* go = t.Instantiate();
  go->transform()->SetLocalScale({1, 1, 1});
  return go->GetComponent<LoadingView>();
}

void LoadingView::Hide() {
  // Switched off first, so the notice leaves the screen at once, whenever the object itself is
  // freed.
  gameObject()->SetActive(false);
  Destroy(gameObject());
}

std::string LoadingView::TextAt(const std::string& word, double seconds) {
  // Negative time counts as zero. 2.5 seconds give 2 steps and so 3 dots; 6 seconds give 6 % 6 + 1
  // = 1 dot.
  const long steps = seconds > 0 ? static_cast<long>(std::floor(seconds)) : 0;
  return word + std::string(static_cast<size_t>(steps % 6 + 1), '.');
}

void LoadingView::OnEnable() {
  cycleSequence_.Stop();
  cycleSequence_ = StartSequence(Cycle(this));
}

Sequence LoadingView::Cycle(Ref<LoadingView> self) {
  const double start = Time::realtimeSinceStartupAsDouble();
  // The word in the player's language ("Loading" in English).
  const std::string word = UiWords::Get(10905);
  for (;;) {
    if (!self) co_return;
    if (self->_loadingText) {
      // The dots still to come are there but clear, so the centred word does not wander.
      const std::string shown = TextAt(word, Time::realtimeSinceStartupAsDouble() - start);
      const size_t dots = shown.size() - word.size();
      self->_loadingText->SetText(shown + "<color=#00000000>" + std::string(6 - dots, '.') + "</color>");
    }
    co_await NextFrame();
  }
}

}  // namespace wobu
