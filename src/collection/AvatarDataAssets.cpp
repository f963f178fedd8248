/*
 * Finds what belongs to a catalogue row. Most templates are looked up in the current registry
 * under a folder joined with the row's asset name, while icons and block templates are left to
 * LookIcons and WobuTemplates. Find searches the rows that Catalogue returns, so when the data
 * cannot be read it finds nothing.
 */
#include "collection/AvatarDataAssets.h"

#include "collection/looks/LookIcons.h"
#include "data/Const.h"
#include "data/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "run/blocks/WobuTemplates.h"

namespace wobu {

Template AvatarDataAssets::GetRig(const AvatarData& row) {
  return TemplateRegistry::Current().Find(AvatarsFolder + row.assetName);
}

std::string AvatarDataAssets::IconPath(const AvatarData& row) {
  switch (row.Category()) {
    case AvatarCategory::Avatar: return AvatarIconsFolder + row.assetName;
    case AvatarCategory::Background: return BackgroundIconsFolder + row.assetName;
    case AvatarCategory::Pet: return PetIconsFolder + row.assetName;
  }
  // A category outside the three has no icon folder; GetIcon takes the empty path as a sign to
  // return null.
  return {};
}

std::shared_ptr<Sprite> AvatarDataAssets::GetIcon(const AvatarData& row) {
  if (IconPath(row).empty()) return nullptr;
  return LookIcons::Icon(row.category, row.assetName);
}

std::vector<Template> AvatarDataAssets::GetWobuTemplates(const AvatarData& row) {
  return WobuTemplates::GetWobuTemplates(row);
}

Template AvatarDataAssets::GetBackdrop(const AvatarData& row) {
  return TemplateRegistry::Current().Find(BackgroundsFolder + row.assetName);
}

Template AvatarDataAssets::GetTable(const AvatarData& row) {
  return TemplateRegistry::Current().Find(TablesFolder + row.assetName);
}

Template AvatarDataAssets::GetPetTemplate(const AvatarData& row) {
  return TemplateRegistry::Current().Find(PetsFolder + row.assetName);
}

std::vector<std::shared_ptr<AvatarData>> AvatarDataAssets::Catalogue() {
  if (!SpreadsheetDataManager::ExistsInstance()) {
    Log::Error("SpreadsheetDataManager is nothing.");
    return {};
  }
  // An unreadable sheet is logged and treated as an empty catalogue, so callers need no handler
  // for it.
  try {
    return SpreadsheetDataManager::Instance()->GetBaseDataList<AvatarData>(Const::AvatarDataSheet);
  } catch (const std::exception& e) {
    Log::Error(std::string("The catalogue cannot be read: ") + e.what());
    return {};
  }
}

std::shared_ptr<AvatarData> AvatarDataAssets::Find(int id) {
  // Asks for the list on each call and skips null rows; of two rows with one id, the first wins.
  for (auto& row : Catalogue())
    if (row && row->id == id) return row;
  return nullptr;
}

}  // namespace wobu
