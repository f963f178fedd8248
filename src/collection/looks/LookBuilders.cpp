#include "collection/looks/LookBuilders.h"

#include "collection/looks/AvatarRig.h"
#include "collection/looks/LookLibrary.h"

namespace wobu {

bool BuildAvatarRig(GameObject& root, const std::string& assetName) {
  const AvatarLook* look = LookLibrary::Shared().Avatar(assetName);
  if (!look) return false;
  AvatarRig::Build(root, *look);
  return true;
}

}  // namespace wobu
