#pragma once
#include <array>
#include <cstdint>

#include "core/PersistentSingleton.h"
#include "engine/time/DateTime.h"

namespace wobu {

// Which of the two limited-time events comes first when both run: the one that ends sooner
// (equal ends put the skin event first). The main screen shows the first one's button; each
// event screen links to the other through its left or right button.
class ActivityManager : public PersistentSingleton<ActivityManager> {
 public:
  enum class Type : int32_t { Pet = 0, Skin = 1, None = 2 };
  static constexpr int32_t TypeMax = 2;

  std::array<Type, TypeMax> types{Type::None, Type::None};
  // The pet event's end at 0, the skin event's at 1 (the minimum while that event is not running).
  std::array<DateTime, TypeMax> times_{DateTime::MinValue(), DateTime::MinValue()};

  void Start() override;
  void Init();
  void UpdateStatus();
  void SetType();
  const std::array<Type, TypeMax>& Types();
  Type GetFirstType();
  // The event the screen of `type` links to on that side; None when there is none.
  Type LeftType(Type type);
  Type RightType(Type type);

 private:
  bool initialised_ = false;
};

}  // namespace wobu
