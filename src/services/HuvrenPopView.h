#pragma once
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Text;

// The publisher's message pop-up: a notice with an OK button over everything, kept across scene
// changes. Notices asked for while one is up wait their turn; each one's close action runs when
// the player closes it.
class HuvrenPopView : public Behaviour {
 public:
  static void Show(const std::string& text, std::function<void()> onClosed);
  // The notice on screen, if any.
  static HuvrenPopView* Current();
  static bool IsShowing() { return Current() != nullptr; }

  const std::string& text() const { return text_; }
  // The OK button: closes this notice, runs its action, shows the next one.
  void Close();

 private:
  static void Open(const std::string& text, std::function<void()> onClosed);
  static std::deque<std::pair<std::string, std::function<void()>>>& Waiting();
  static inline Ref<HuvrenPopView> current_;

  std::string text_;
  std::function<void()> onClosed_;
  bool closed_ = false;
};

}  // namespace wobu
