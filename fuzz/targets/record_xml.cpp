// The progress record's XML, as wobu-data save restore and the loader read it: never a crash,
// and whatever reads as a record is written back into XML that reads as the same record.
#include "FuzzSupport.h"
#include "data/GameDataManager.h"

using namespace wobu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameData record{GameData::ZeroTag{}};
  try {
    record = GameDataManager::XmlToGameData(fuzz::Text(data, size));
  } catch (const GameDataFormatError&) {
    return 0;
  }
  record.OnDeserialized({});
  const std::string xml = GameDataManager::GameDataToXml(record);
  GameData again{GameData::ZeroTag{}};
  try {
    again = GameDataManager::XmlToGameData(xml);
  } catch (const GameDataFormatError&) {
    fuzz::Broken("a record's own XML does not read back");
  }
  again.OnDeserialized({});
  if (GameDataManager::GameDataToXml(again) != xml) fuzz::Broken("a record changed on its way through XML");
  return 0;
}
