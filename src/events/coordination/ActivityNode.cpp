/*
 * Keeps a reward icon in step with the current skin event. OnEnable compares the shown row's id
 * with the event's and calls Initialize only when they differ; a node with no row yet counts as id
 * 0.
 */
#include "events/coordination/ActivityNode.h"

#include "collection/AvatarDataAssets.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "events/skin/SkinActivityData.h"

namespace wobu {

void ActivityNode::Initialize(const std::shared_ptr<AvatarData>& girlData, const std::shared_ptr<AvatarData>& backData) {
  avatarData = avatarCategory == AvatarCategory::Avatar ? girlData : backData;
  if (!avatarData) {
    Log::Error("ActivityNode: the event has no row to show.");
    return;
  }
  if (!iconPivot) return;
  auto icon = AvatarDataAssets::GetIcon(*avatarData);
  iconPivot->SetSprite(icon);
  iconPivot->SetEnabled(static_cast<bool>(icon));
}

void ActivityNode::OnEnable() {
  SkinActivityData& data = *SkinActivityData::Instance();
  // The data is loaded again when its avatar row is absent or belongs to another event, so
  // Initialize does not get an earlier event's rows.
  if (!data.girl_data || data.girl_data->id != data.GetGirlID()) data.Init();
  const int current = avatarCategory == AvatarCategory::Avatar ? data.GetGirlID() : data.GetBackGroundID();
  if (Id() != current) Initialize(data.girl_data, data.background_data);
}

}  // namespace wobu
