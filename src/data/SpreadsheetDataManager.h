#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "data/JsonHelper.h"

namespace wobu {

// A table resource that is missing or does not decipher.
class TableResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Loads the data tables on first request and hands out lists of their records. Each table
// is read and deciphered once; later requests copy only the list of shared records.
class SpreadsheetDataManager : public SceneSingleton<SpreadsheetDataManager> {
 public:
  // The resource holding the tables' export date.
  static inline const std::string DownloadDateAssetName = "DownloadDate";

  std::map<std::string, JsonHelper::RecordList> dataDictionary;
  std::string downloadDate;

  void Awake() override;

  // A new list of the table's records, loading the table first when needed. The list is the
  // caller's; the records are shared with every caller. Throws when the table cannot be read
  // (nothing is cached then, so the next request tries again).
  template <class T>
  std::vector<std::shared_ptr<T>> GetBaseDataList(const std::string& worksheetName) {
    if (!ExistsDataList(worksheetName)) LoadAndCache<T>(worksheetName);
    return dataDictionary.at(worksheetName).As<T>();
  }

  template <class T>
  bool LoadAndCache(const std::string& worksheetName) {
    JsonHelper::RecordList list = JsonHelper::GetJsonArray(LoadData(worksheetName), T::TypeName);
    dataDictionary[worksheetName] = std::move(list);
    return true;
  }

  // Replaces the cached records of `worksheetName` by those of the table `new_worksheetName`.
  template <class T>
  std::vector<std::shared_ptr<T>> ResetBaseDataList(const std::string& worksheetName,
                                                    const std::string& new_worksheetName) {
    JsonHelper::RecordList list = JsonHelper::GetJsonArray(LoadData(new_worksheetName), T::TypeName);
    dataDictionary[worksheetName] = std::move(list);
    return dataDictionary.at(worksheetName).As<T>();
  }

  bool ExistsDataList(const std::string& worksheetName) const { return dataDictionary.count(worksheetName) > 0; }

  const std::string& DownloadDateString() const { return downloadDate; }

  // The deciphered text of the resource "Data/" + assetName. Throws TableResourceError.
  static std::string LoadData(const std::string& assetName);
  // The plain table "DecryptData/" + assetName (its .json file), enciphered: the step that
  // makes the shipped "Data/" resources. Throws TableResourceError.
  static std::string LoadDecryptData(const std::string& assetName);
};

}  // namespace wobu
