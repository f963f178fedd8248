// The storage files' JSON (Main_Data, Settings_Data) on a file system held in memory: reads,
// typed loads and a save over whatever the bytes were; never a crash, and a saved value reads back.
#include <map>
#include <memory>

#include "FuzzSupport.h"
#include "data/KemriStorageManager.h"
#include "engine/platform/Paths.h"

using namespace wobu;

namespace {

// Feeds each input to the storage manager as the content of both storage files, with a map from
// path to bytes in place of the disk. The manager and the target share that map: the target plants
// the bytes in it directly, lists the entries, loads each tag as four types, then saves one value
// and reads it back. Syncing and creating directories do nothing, since the map needs neither.
class MemoryFileSystem final : public StorageFileSystem {
 public:
  std::map<std::string, std::string> files;

  bool Exists(const std::string& path) override { return files.count(path) > 0; }
  std::string ReadAll(const std::string& path, std::size_t maxBytes) override {
    auto it = files.find(path);
    if (it == files.end()) throw std::system_error(ENOENT, std::generic_category(), path);
    if (it->second.size() > maxBytes) throw std::system_error(EFBIG, std::generic_category(), path);
    return it->second;
  }
  TemporaryFile CreateTemporary(const std::string& path) override {
    return {std::make_unique<File>(files[path + ".tmp"]), path + ".tmp"};
  }
  void Rename(const std::string& from, const std::string& to) override {
    files[to] = files[from];
    files.erase(from);
  }
  void Remove(const std::string& path) override { files.erase(path); }
  void SyncDirectory(const std::string&) override {}
  void CreateDirectories(const std::string&) override {}

 private:
  class File final : public WritableFile {
   public:
    // Writes go straight into the map's own string. Inserting other files leaves the reference
    // valid, but the handle must not be written to once Rename or Remove has erased its entry.
    explicit File(std::string& bytes) : bytes_(bytes) { bytes_.clear(); }
    void Write(std::string_view bytes) override { bytes_.append(bytes); }
    void Sync() override {}
    void Close() override {}

   private:
    std::string& bytes_;
  };
};

std::shared_ptr<MemoryFileSystem>& Fs() {
  static auto fs = std::make_shared<MemoryFileSystem>();
  return fs;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  Paths::SetDataDir("/fuzz-data");
  KemriStorageManager::SetFileSystem(Fs());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using K = KemriStorageManager;
  const std::string bytes = fuzz::Text(data, size);
  Fs()->files.clear();
  for (auto file : {KemriStorageFilename::Main_Data, KemriStorageFilename::Settings_Data}) {
    Fs()->files[K::FilePath(file)] = bytes;
    K::Reset();
    std::vector<DataSet> entries;
    // A file that cannot be read leaves the list empty, and the save below is still tried over the
    // same bytes.
    try {
      entries = K::Entries(file);
    } catch (const StorageException&) {
    }
    for (const DataSet& entry : entries) {
      (void)K::LoadOrDefault<bool>(file, entry.tag, false);
      (void)K::LoadOrDefault<int32_t>(file, entry.tag, 0);
      (void)K::LoadOrDefault<float>(file, entry.tag, 0.0f);
      (void)K::LoadOrDefault<std::string>(file, entry.tag, "");
    }
    try {
      K::Save(file, "GameData", std::string("saved"));
    } catch (const StorageException&) {
      continue;  // a tag from the file that is not UTF-8 text, say
    }
    // Without this the load could be answered from memory instead of the stored file. It runs
    // outside the try blocks, so an exception from it ends the run too.
    K::Reset();
    if (K::Load<std::string>(file, "GameData") != "saved") fuzz::Broken("a saved value does not read back");
  }
  return 0;
}
