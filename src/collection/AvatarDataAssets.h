#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/tables/AvatarData.h"
#include "engine/object/Template.h"

namespace wobu {

class Sprite;

// Where a catalogue row's art comes from: every path is built from the row's asset name, and a
// missing asset reads as nothing (an invalid template, an empty list, no sprite).
class AvatarDataAssets {
 public:
  static inline const std::string AvatarsFolder = "Avatars/";
  static inline const std::string AvatarIconsFolder = "AvatarIcons/";
  static inline const std::string BackgroundIconsFolder = "BackgroundIcons/";
  static inline const std::string PetIconsFolder = "PetIcons/";
  static inline const std::string BackgroundsFolder = "Backgrounds/";
  static inline const std::string TablesFolder = "Tables/";
  static inline const std::string PetsFolder = "Pets/";

  // The girl's animated rig for an avatar row.
  static Template GetRig(const AvatarData& row);
  // The UI icon of the row's category; nothing for a category outside 1..3.
  static std::shared_ptr<Sprite> GetIcon(const AvatarData& row);
  static std::string IconPath(const AvatarData& row);
  // "Wobus/<assetName>/Wobu_1", _2, ... up to the first that does not exist.
  static std::vector<Template> GetWobuTemplates(const AvatarData& row);
  static Template GetBackdrop(const AvatarData& row);
  // The table; its template carries a Table component.
  static Template GetTable(const AvatarData& row);
  static Template GetPetTemplate(const AvatarData& row);

  // The catalogue, in sheet order (empty, with an error line, when it cannot be read).
  static std::vector<std::shared_ptr<AvatarData>> Catalogue();
  // The row with that id, or nothing.
  static std::shared_ptr<AvatarData> Find(int id);
};

}  // namespace wobu
