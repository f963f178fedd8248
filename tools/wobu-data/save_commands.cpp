/*
 * Prints a player's progress record as XML, or puts one given as XML back into a data folder. Dump
 * reads one copy in read-only mode and shows it only after it has parsed as a record. Restore goes
 * the other way in a fixed order: parse and check the record, make the folder, take its lock, open
 * the store, then save both copies. The checks come first, so a bad record is turned away before
 * the data folder is touched.
 */
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "DataCommands.h"
#include "data/GameDataLimits.h"
#include "data/GameDataManager.h"
#include "data/GameDataStore.h"
#include "engine/Engine.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/Paths.h"
#include "engine/storage/PlayerPrefs.h"

namespace wobu::tools {
namespace {

// Filled by the option parser for both sub-commands: Dump reads backup, Restore reads file, and
// both read dataDir.
struct SaveOptions {
  std::string dataDir;
  std::string file;
  bool backup = false;
};

int Dump(const SaveOptions& o) {
  std::error_code ec;
  // Checked first, so that a mistyped path gets its own message instead of one about a missing
  // copy.
  if (!std::filesystem::is_directory(o.dataDir, ec)) {
    std::cerr << "wobu-data save dump: " << o.dataDir << " is not a folder\n";
    return 1;
  }
  Paths::SetDataDir(o.dataDir);
  PlayerPrefs::SetReadOnly(true);  // looking never creates or changes the player's store
  Engine engine;
  const char* copy = o.backup ? "backup copy" : "main copy";
  try {
    std::unique_ptr<GameDataStore> store = GameDataStore::CreateKemri();
    const bool exists = o.backup ? store->ExistsBackup() : store->ExistsMain();
    if (!exists) {
      std::cerr << "wobu-data save dump: no " << copy << " of the progress in " << o.dataDir << "\n";
      return 1;
    }
    const std::string xml = GameDataManager::StoredTextToXml(o.backup ? store->LoadBackup() : store->LoadMain());
    // The parsed record is dropped; the call is there for its exception, which skips the print and
    // leads to the message below.
    GameDataManager::XmlToGameData(xml);  // only a record is shown as one
    std::cout << xml << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "wobu-data save dump: the " << copy << " cannot be read: " << e.what() << "\n";
    return 1;
  }
}

// Returns 0 only when both copies were written. Failures before the saves return at once, while a
// failed save is noted in status and the work goes on.
int Restore(const SaveOptions& o) {
  std::string xml;
  GameData record{GameData::ZeroTag{}};
  std::string text;
  try {
    xml = ReadFile(o.file);
    record = GameDataManager::XmlToGameData(xml);
    // The stored text is made from the parsed record, not from the file's own bytes, so what gets
    // saved is what the checks below looked at.
    text = GameDataManager::StoredTextOf(record);
  } catch (const std::exception& e) {
    std::cerr << "wobu-data save restore: refused, nothing written: " << e.what() << "\n";
    return 1;
  }
  // Only what the game itself could have saved, and would read back.
  const std::vector<std::string> problems = GameDataLimits::Problems(record);
  // Each problem is listed before the refusal, so the file can be corrected in one go.
  for (const std::string& p : problems) std::cerr << "wobu-data save restore: " << p << "\n";
  if (!problems.empty()) {
    std::cerr << "wobu-data save restore: refused, nothing written: the record holds values the game never saves\n";
    return 1;
  }
  // The limit applies to the text as stored, not to the XML; a text of exactly the maximum size
  // passes.
  if (text.size() > GameDataManager::MaxStoredTextSize) {
    std::cerr << "wobu-data save restore: refused, nothing written: the record is larger than the game reads\n";
    return 1;
  }
  Paths::SetDataDir(o.dataDir);
  // The folder has to exist before its lock is taken, and is made only once the record has passed.
  if (!Paths::EnsureDataDir()) {
    std::cerr << "wobu-data save restore: cannot make " << o.dataDir << "\n";
    return 1;
  }
  // A running game would write its own record over this one: not while it holds the folder.
  DataDirLock lock;
  std::string problem;
  if (lock.Acquire(o.dataDir, &problem) == DataDirLock::Result::HeldElsewhere) {
    std::cerr << "wobu-data save restore: refused, nothing written: the game is running with " << o.dataDir
              << "; close it first\n";
    return 1;
  }
  Engine engine;
  // Declared outside the try block because the saves further down use it too.
  std::unique_ptr<GameDataStore> store;
  try {
    store = GameDataStore::CreateKemri();
  } catch (const std::exception& e) {
    std::cerr << "wobu-data save restore: " << e.what() << "\n";
    return 1;
  }
  try {
    // The answer does not matter here; the call is made for the exception an unreadable old copy
    // raises, which is reported without stopping the restore.
    store->ExistsMain();
  } catch (const std::exception& e) {
    // An unreadable old file reports once; it is kept aside when the new one replaces it.
    std::cerr << "wobu-data save restore: the old main copy is unreadable and is kept aside: " << e.what() << "\n";
  }
  int status = 0;
  // Both copies, as the game saves: the backup is written even when the main copy fails.
  try {
    store->SaveMain(text);
  } catch (const std::exception& e) {
    std::cerr << "wobu-data save restore: the main copy was not written: " << e.what() << "\n";
    // No return here: the backup still gets its turn, and the status of 1 survives even if that
    // save succeeds.
    status = 1;
  }
  try {
    store->SaveBackup(text);
  } catch (const std::exception& e) {
    std::cerr << "wobu-data save restore: the backup copy was not written: " << e.what() << "\n";
    status = 1;
  }
  if (status == 0) std::cout << "restored the progress record to " << o.dataDir << "\n";
  return status;
}

}  // namespace

// The data folder is a required option for both sub-commands, with no default, so a record is
// never restored to a folder the user did not name.
void AddSaveCommands(CLI::App& app, int& status) {
  auto options = std::make_shared<SaveOptions>();
  auto* save = app.add_subcommand("save", "Show or restore a player's progress record");
  save->require_subcommand(1);

  auto* dump = save->add_subcommand("dump", "Print the progress record's XML");
  dump->add_option("--data-dir", options->dataDir, "The player's data folder")->required();
  dump->add_flag("--backup", options->backup, "Read the backup copy instead of the main copy");
  dump->callback([options, &status] { status = Dump(*options); });

  auto* restore = save->add_subcommand("restore", "Write a record given as XML to both copies, as the game saves");
  restore->add_option("FILE", options->file, "The record's XML (as printed by save dump)")->required();
  restore->add_option("--data-dir", options->dataDir, "The player's data folder")->required();
  restore->callback([options, &status] { status = Restore(*options); });
}

}  // namespace wobu::tools
