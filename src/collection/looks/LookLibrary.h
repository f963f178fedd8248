#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "collection/looks/AvatarLook.h"
#include "collection/looks/PetLook.h"
#include "collection/looks/StageLook.h"

namespace wobu {

// Reads the look files (assets/Looks/{Avatars,Backgrounds,Pets}/<assetName>.json) once and keeps
// them. A missing or broken file gives nothing and one error line; a bad colour in a file logs
// one error and keeps the member's default, so a look never stops a rig from building.
class LookLibrary {
 public:
  static LookLibrary& Shared();

  const AvatarLook* Avatar(const std::string& assetName);
  const StageLook* Stage(const std::string& assetName);
  const PetLook* Pet(const std::string& assetName);
  // Whether the file is there (no log line).
  static bool HasAvatar(const std::string& assetName);
  static bool HasStage(const std::string& assetName);
  static bool HasPet(const std::string& assetName);

  // The asset names of the catalogue's rows of a category (1 avatars, 2 stages, 3 pets), in the
  // sheet's order, from the shipped table Data/AvatarData.
  static std::vector<std::string> CatalogueNames(int category);

  void Clear();

 private:
  template <typename T>
  const T* Get(std::map<std::string, std::unique_ptr<T>>& cache, const std::string& folder, const std::string& name);
  std::map<std::string, std::unique_ptr<AvatarLook>> avatars_;
  std::map<std::string, std::unique_ptr<StageLook>> stages_;
  std::map<std::string, std::unique_ptr<PetLook>> pets_;
  std::set<std::string> failed_;
  std::vector<std::string> roots_;
};

}  // namespace wobu
