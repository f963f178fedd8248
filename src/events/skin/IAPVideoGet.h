#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/AvatarData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Button;
class GameObject;
class GaugeX;
class Text;

// The collection detail page's video panel for a skin event row whose event is over: the row
// is had for videos (4 for an event dress, 6 for an event stage), counted per row in the
// encrypted store.
class IAPVideoGet : public Behaviour {
 public:
  static inline const std::string ShowAdCountKeyPrefix = "IAPVideoGetShowAdCount_";
  static constexpr const char* AdPlace = "actvity_skin";

  std::shared_ptr<AvatarData> avatarData;
  Ref<Button> videoButton;
  Ref<Text> progressText;
  Ref<GaugeX> progressGauge;
  Ref<Text> desText;
  Ref<GameObject> getText;

  // Videos needed for `row`.
  static int32_t GetValue(const AvatarData& row);
  int32_t VideoCount() const;
  void SetVideoCount(int32_t value);

  void Awake() override;
  void Initialize(std::shared_ptr<AvatarData> row);
  void UpdateUI(bool animate);
  void VideoButtonOnClick();
  void OnVideoSuccess();

 private:
  bool EventRow() const;
};

}  // namespace wobu
