#pragma once
// The real Main scene with the collection registered: its dialogs, the gacha and the browser
// can load, the run's offers open the real dialogs and the main screen runs the acquisition check.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RunFixture.h"
#include "collection/AvatarDataAssets.h"
#include "collection/CollectionScenes.h"
#include "collection/PetDataManager.h"
#include "collection/acquisition/AcquisitionCheck.h"
#include "data/tables/AvatarData.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/scenes/GameScenes.h"
#include "services/localization/LocalizationManager.h"

namespace wobu::run_test {

class CollectionFixture : public RunFixture {
 public:
  // `prepare` changes the record (or the remote settings) before the main screen starts.
  explicit CollectionFixture(const std::function<void()>& prepare = nullptr, int width = 750, int height = 1334)
      : RunFixture(width, height, 7, [prepare](Engine& engine) {
          DeviceLanguage::SetOverride(SystemLanguage::English);
          LocalizationManager::Reset();
          AcquisitionCheck::ResetForTests();
          RegisterCollectionScenes(engine.scenes(), engine.templates());
          if (prepare) prepare();
        }) {}
  ~CollectionFixture() {
    DeviceLanguage::SetOverride(std::nullopt);
    LocalizationManager::Reset();
  }

  static std::shared_ptr<AvatarData> Row(int id) {
    auto row = AvatarDataAssets::Find(id);
    EXPECT_TRUE(row) << "no catalogue row " << id;
    return row;
  }
  static std::shared_ptr<PetData> Pet(int avatarId) { return PetDataManager::Instance()->GetPetData(avatarId); }
  // An egg got the way every caller gets one: the pet's state first, then the record's egg list.
  static void GetEgg(int avatarId) {
    PetDataManager::Instance()->SetPetState(Pet(avatarId), PetState::Egging);
    GameDataManager::GameData().AddEggsAvatar(*Row(avatarId));
  }
  static bool Loaded(GameScenes scene) { return SceneManager::Instance().GetSceneByName(ToSceneName(scene)) != nullptr; }
  // Runs frames until the scene is loaded (or gone); false when it never happens.
  bool WaitLoaded(GameScenes scene, bool loaded = true, int frames = 1200) {
    return h.RunUntil([scene, loaded] { return Loaded(scene) == loaded; }, frames);
  }
};

}  // namespace wobu::run_test
