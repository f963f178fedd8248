// The data tables' JSON read into each record type (the first byte picks the type): a row the
// type cannot read is an error, never a crash.
#include <exception>

#include "FuzzSupport.h"
#include "data/JsonHelper.h"

using namespace wobu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const std::vector<std::string> types = JsonHelper::RecordTypeNames();
  if (types.empty()) fuzz::Broken("no record types");
  const std::string& type = types[data[0] % types.size()];
  try {
    JsonHelper::RecordList list = JsonHelper::GetJsonArray(fuzz::Text(data + 1, size - 1), type);
    (void)list.records.size();
  } catch (const std::exception&) {
  }
  return 0;
}
