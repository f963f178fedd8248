#pragma once
#include <memory>

#include "data/tables/AvatarData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Image;

// One reward of the current skin event shown as its catalogue icon: the node of category Avatar
// shows the event's avatar, the other its stage. When it becomes active it follows the event
// (a node left showing an earlier event's row takes the current one).
class ActivityNode : public Behaviour {
 public:
  AvatarCategory avatarCategory = AvatarCategory::Avatar;
  Ref<Image> iconPivot;
  std::shared_ptr<AvatarData> avatarData;

  int Id() const { return avatarData ? avatarData->id : 0; }

  void Initialize(const std::shared_ptr<AvatarData>& girlData, const std::shared_ptr<AvatarData>& backData);
  void OnEnable() override;
};

}  // namespace wobu
