/*
 * Connects the store interface to the static storage manager: each call is forwarded with one
 * fixed file and one fixed tag, so the caller deals in plain text only. Nothing is caught here, so
 * errors from the storage manager reach the caller.
 */
#include "data/GameDataStore.h"

#include "data/Const.h"
#include "data/KemriStorageManager.h"

namespace wobu {
namespace {

// The main copy is the "GameData" entry of Main_Data; the backup its key in the plain store.
class KemriGameDataStore final : public GameDataStore {
 public:
  bool ExistsMain() override { return KemriStorageManager::Exists(kFile, Const::GameDataTag); }
  std::string LoadMain() override { return KemriStorageManager::Load<std::string>(kFile, Const::GameDataTag); }
  void SaveMain(const std::string& text) override { KemriStorageManager::Save<std::string>(kFile, Const::GameDataTag, text); }
  bool ExistsBackup() override { return KemriStorageManager::ExistsBackup(kFile, Const::GameDataTag); }
  std::string LoadBackup() override { return KemriStorageManager::LoadBackup(kFile, Const::GameDataTag); }
  void SaveBackup(const std::string& text) override { KemriStorageManager::SaveBackup(kFile, Const::GameDataTag, text); }
  // Marks the whole file, not just the one entry. The rename itself waits for the next write of
  // that file.
  void SetMainAside() override { KemriStorageManager::SetAside(kFile); }

 private:
  static constexpr KemriStorageFilename kFile = KemriStorageFilename::Main_Data;
};

}  // namespace

std::unique_ptr<GameDataStore> GameDataStore::CreateKemri() { return std::make_unique<KemriGameDataStore>(); }

}  // namespace wobu
