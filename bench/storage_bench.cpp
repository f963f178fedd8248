// Cost of saving and loading the progress record: one SaveAndBackup of a 20 kB text (the
// file replaced atomically with two fsyncs, then the backup committed) and one cold load.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/KemriStorageManager.h"
#include "engine/platform/Paths.h"
#include "engine/storage/PlayerPrefs.h"

namespace wobu {
namespace {

class TempData {
 public:
  TempData() : previous_(Paths::DataDir()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/wobu-bench-XXXXXX";
    dir_ = mkdtemp(pattern.data()) ? pattern : "/tmp/wobu-bench";
    PlayerPrefs::Close();
    Paths::SetDataDir(dir_);
    KemriStorageManager::Reset();
  }
  ~TempData() {
    PlayerPrefs::Close();
    KemriStorageManager::Reset();
    Paths::SetDataDir(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string previous_;
  std::string dir_;
};

std::string Record(int n) {
  std::string s;
  s.reserve(20 * 1024);
  while (s.size() < 20 * 1024) s += "PGdhbWU+" + std::to_string(n++);
  s.resize(20 * 1024);
  return s;
}

void BM_SaveAndBackup20kB(benchmark::State& state) {
  TempData data;
  const std::string record = Record(0);
  KemriStorageManager::SaveAndBackup(KemriStorageFilename::Main_Data, "GameData", record);
  for (auto _ : state) {
    KemriStorageManager::SaveAndBackup(KemriStorageFilename::Main_Data, "GameData", record);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
}
BENCHMARK(BM_SaveAndBackup20kB)->Unit(benchmark::kMillisecond)->UseRealTime();

// A first load in a fresh process: read and parse the file, unwrap the entry.
void BM_Load20kBCold(benchmark::State& state) {
  TempData data;
  const std::string record = Record(0);
  KemriStorageManager::SaveAndBackup(KemriStorageFilename::Main_Data, "GameData", record);
  for (auto _ : state) {
    KemriStorageManager::Reset();
    benchmark::DoNotOptimize(KemriStorageManager::Load<std::string>(KemriStorageFilename::Main_Data, "GameData"));
  }
}
BENCHMARK(BM_Load20kBCold)->Unit(benchmark::kMicrosecond);

// Reading the backup copy through a freshly opened key-value store.
void BM_LoadBackup20kBCold(benchmark::State& state) {
  TempData data;
  KemriStorageManager::SaveBackup(KemriStorageFilename::Main_Data, "GameData", Record(0));
  for (auto _ : state) {
    PlayerPrefs::Close();
    benchmark::DoNotOptimize(KemriStorageManager::LoadBackup(KemriStorageFilename::Main_Data, "GameData"));
  }
}
BENCHMARK(BM_LoadBackup20kBCold)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wobu
