#pragma once
#include <memory>
#include <string>

namespace wobu {

// The two places the progress record's text lives: the main copy (the "GameData" entry of
// Main_Data) and the backup copy (its backup key in the plain key-value store). Every
// operation may throw; GameDataManager turns each error into a load or save state.
class GameDataStore {
 public:
  virtual ~GameDataStore() = default;
  virtual bool ExistsMain() = 0;
  virtual std::string LoadMain() = 0;
  virtual void SaveMain(const std::string& text) = 0;
  virtual bool ExistsBackup() = 0;
  virtual std::string LoadBackup() = 0;
  // Written and flushed at once.
  virtual void SaveBackup(const std::string& text) = 0;
  // The main copy was read but is damaged: keep it aside (".broken") when it is next written.
  virtual void SetMainAside() = 0;

  // The game's own: KemriStorageManager with file Main_Data and tag "GameData".
  static std::unique_ptr<GameDataStore> CreateKemri();
};

}  // namespace wobu
