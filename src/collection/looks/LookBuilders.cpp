/*
 * Looks up a catalogue row by asset name in the shared LookLibrary and passes the look it finds to
 * the art class that builds it. When the lookup gives null, the builder is not called, the root
 * stays untouched and the result is false. True therefore means that the look was found, not that
 * each piece of its art loaded.
 */
#include "collection/looks/LookBuilders.h"

#include "collection/looks/AvatarRig.h"
#include "collection/looks/LookLibrary.h"
#include "collection/looks/PetArt.h"
#include "collection/looks/StageArt.h"
#include "collection/looks/WobuArt.h"

namespace wobu {

bool BuildAvatarRig(GameObject& root, const std::string& name) {
  const AvatarLook* look = LookLibrary::Shared().Avatar(name);
  if (look) AvatarRig::Build(root, *look);
  return look != nullptr;
}

bool BuildBackdrop(GameObject& root, const std::string& name) {
  const StageLook* look = LookLibrary::Shared().Stage(name);
  if (look) StageArt::BuildBackdrop(root, *look);
  return look != nullptr;
}

bool BuildTable(GameObject& root, const std::string& name) {
  const StageLook* look = LookLibrary::Shared().Stage(name);
  if (look) StageArt::BuildTable(root, *look);
  return look != nullptr;
}

bool BuildStageWobu(GameObject& root, const std::string& name, int index) {
  const StageLook* look = LookLibrary::Shared().Stage(name);
  // A negative index is turned into 0 before the cast, because -1 as a size_t would become a huge
  // number.
  if (look) WobuArt::BuildStageBlock(root, *look, index < 0 ? 0 : static_cast<size_t>(index));
  return look != nullptr;
}

bool BuildPet(GameObject& root, const std::string& name) {
  const PetLook* look = LookLibrary::Shared().Pet(name);
  if (look) PetArt::BuildPet(root, *look);
  return look != nullptr;
}

bool BuildEgg(GameObject& root, const std::string& name) {
  const PetLook* look = LookLibrary::Shared().Pet(name);
  if (look) PetArt::BuildEgg(root, *look);
  return look != nullptr;
}

}  // namespace wobu
