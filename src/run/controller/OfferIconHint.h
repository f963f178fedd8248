#pragma once
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;

// The first time the corner icon shows a gift or an egg, a one-line hint says what it means
// ("Gift! Open it when the run ends"), with the same icon in front, low on the screen where
// nothing of the run's own is (the top has the score and its pops). Each hint is shown once per
// player (kept in the encrypted store), for a few seconds of real time, and catches no taps.
class OfferIconHint : public Behaviour {
 public:
  static inline const std::string GiftShownKey = "SpecialIconHintGift";
  static inline const std::string EggShownKey = "SpecialIconHintEgg";
  static constexpr int kGiftWordId = 10135;
  static constexpr int kEggWordId = 10136;
  static constexpr float kSeconds = 3.5f;

  // Builds the hint under the run's canvas, hidden.
  static OfferIconHint* Build(Transform* ui);

  Ref<RectTransform> pill;
  Ref<Image> icon;
  Ref<Text> text;

  // The corner icon now shows `sprite`, the gift (index 0) or the egg (index 5); other indices
  // are not hinted.
  void OnIconShown(int index, std::shared_ptr<Sprite> sprite);
  bool IsShowing() const;

  void Update() override;

 private:
  double since_ = -1.0;
};

}  // namespace wobu
