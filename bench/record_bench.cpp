// Costs of the progress record and the data tables: one save (XML, cipher, file, backup
// commit), one load of a record with 300 owned ids, and reading every shipped table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/GameReferences.h"
#include "data/KemriStorageManager.h"
#include "data/SpreadsheetDataManager.h"
#include "data/tables/AvatarData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionSpawnData.h"
#include "data/tables/PetData.h"
#include "data/tables/SpawnData.h"
#include "data/tables/SpawnSetData.h"
#include "engine/crypto/StringCipher.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Paths.h"
#include "engine/storage/PlayerPrefs.h"

namespace wobu {
namespace {

// A data folder and an asset folder of the benchmark's own, with a small catalogue so the
// load's repair step reads a real table.
class RecordFixture {
 public:
  RecordFixture() : previousData_(Paths::DataDir()), previousRoots_(Paths::AssetRoots()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "wobu-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(root_ / "assets/Data");
    std::ofstream(root_ / "assets/Data/AvatarData")
        << StringCipher::Encrypt(R"([{"id":1,"category":1,"acquisitionCondition":1,"assetName":"a"}])");
    std::ofstream(root_ / "assets/Data/DownloadDate") << StringCipher::Encrypt("2026-06-01");
    PlayerPrefs::Close();
    Paths::SetDataDir((root_ / "data").string());
    Paths::SetAssetRoots({(root_ / "assets").string()});
    KemriStorageManager::Reset();
    GameDataManager::Reset();
    GameDataManager::SetStore(nullptr);
    GameObject::Create("Tables")->AddComponent<SpreadsheetDataManager>();
    harness_.Frame();

    GameData& d = GameDataManager::GameData();
    for (int32_t i = 0; i < 300; ++i) d.avatarIdList.push_back(i < 100 ? i + 2 : i < 200 ? 1002 + i - 100 : 2002 + i - 200);
    d.newAvatarIdList.assign(d.avatarIdList.begin(), d.avatarIdList.begin() + 20);
    d.avatarIdListShowed = d.newAvatarIdList;
    for (int m = 1; m <= 10; ++m) d.AddMissionFailedCount(m, 3);
    GameDataManager::SaveGameData();
  }
  ~RecordFixture() {
    GameDataManager::Reset();
    KemriStorageManager::Reset();
    PlayerPrefs::Close();
    Paths::SetDataDir(previousData_);
    Paths::SetAssetRoots(previousRoots_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  Harness harness_;
  std::string previousData_;
  std::vector<std::string> previousRoots_;
  std::filesystem::path root_;
};

void BM_RecordSave300OwnedIds(benchmark::State& state) {
  RecordFixture fixture;
  for (auto _ : state) {
    GameDataManager::GameData().point += 1;
    GameDataManager::SaveGameData();
  }
  state.counters["textBytes"] = static_cast<double>(GameDataManager::GameDataToString(GameDataManager::GameData()).size());
}
BENCHMARK(BM_RecordSave300OwnedIds)->Unit(benchmark::kMillisecond);

// As at the first access in a new process: both copies read, deciphered and parsed.
void BM_RecordLoad300OwnedIds(benchmark::State& state) {
  RecordFixture fixture;
  for (auto _ : state) {
    GameDataManager::Reset();
    KemriStorageManager::Reset();
    benchmark::DoNotOptimize(GameDataManager::GameData().avatarIdList.size());
  }
}
BENCHMARK(BM_RecordLoad300OwnedIds)->Unit(benchmark::kMillisecond);

// Every shipped table ("Data/" in the build's assets), read and deciphered into records, as a
// fresh SpreadsheetDataManager does on the first requests.
void BM_LoadAllTables(benchmark::State& state) {
  Harness h;
  if (Paths::FindAsset("Data/" + Const::AvatarDataSheet).empty()) {
    state.SkipWithError("no shipped tables in the build's assets (build the content first)");
    return;
  }
  size_t rows = 0;
  for (auto _ : state) {
    SpreadsheetDataManager tables;
    rows = tables.GetBaseDataList<AvatarData>(Const::AvatarDataSheet).size();
    rows += tables.GetBaseDataList<SpawnSetData>(Const::SpawnSetDataSheet).size();
    rows += tables.GetBaseDataList<SpawnData>(Const::SpawnDataSheet).size();
    rows += tables.GetBaseDataList<MissionData>(Const::MissionDataSheet).size();
    rows += tables.GetBaseDataList<MissionSpawnData>(Const::MissionSpawnDataSheet).size();
    rows += tables.GetBaseDataList<PetData>(Const::PetDataSheet).size();
    for (const auto& [content, ui] : GameReferences::WordTables()) {
      rows += tables.GetBaseDataList<LanguageData>(content).size();
      rows += tables.GetBaseDataList<LanguageData>(ui).size();
    }
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wobu
