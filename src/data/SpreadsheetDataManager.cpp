/*
 * Turns a resource name into text: the name is resolved to a path, the file is read whole and its
 * contents deciphered. An unknown name, a failed read or text that does not decipher ends in a
 * TableResourceError. Awake takes this path for the export date and the header's templates take it
 * for the tables, while LoadDecryptData goes the other way.
 */
#include "data/SpreadsheetDataManager.h"


#include "engine/base/Log.h"
#include "engine/crypto/StringCipher.h"
#include "engine/files/SafeFile.h"
#include "engine/platform/Paths.h"

namespace wobu {
namespace {

std::string ReadWhole(const std::string& path) {
  try {
    return SafeFile::ReadAll(path, SafeFile::MaxAssetSize);
  } catch (const std::system_error& e) {
    throw TableResourceError(std::string("cannot read ") + e.what());
  }
}

}  // namespace

void SpreadsheetDataManager::Awake() {
  if (CheckInstance()) return;
  try {
    downloadDate = LoadData(DownloadDateAssetName);
    // The export may write the date as a JSON string; the game wants the date itself.
    const nlohmann::json parsed = nlohmann::json::parse(downloadDate, nullptr, false);
    // The parse is told not to throw, so text that is not JSON gives a discarded value and the raw
    // text stays.
    if (parsed.is_string()) downloadDate = parsed.get<std::string>();
  } catch (const std::exception& e) {
    Log::Error(std::string("The tables' export date cannot be read: ") + e.what());
  }
}

std::string SpreadsheetDataManager::LoadData(const std::string& assetName) {
  const std::string path = Paths::FindAsset("Data/" + assetName);
  if (path.empty()) throw TableResourceError("no table resource Data/" + assetName);
  std::optional<std::string> plain = StringCipher::Decrypt(ReadWhole(path));
  if (!plain) throw TableResourceError("the table resource Data/" + assetName + " does not decipher");
  return *plain;
}

std::string SpreadsheetDataManager::LoadDecryptData(const std::string& assetName) {
  std::string path = Paths::FindAsset("DecryptData/" + assetName + ".json");
  // The bare name is only a fallback for when no .json file is found.
  if (path.empty()) path = Paths::FindAsset("DecryptData/" + assetName);
  if (path.empty()) throw TableResourceError("no plain table DecryptData/" + assetName);
  return StringCipher::Encrypt(ReadWhole(path));
}

}  // namespace wobu
