/*
 * Fills one word row from JSON through the shared record reader.
 */
#include "data/tables/LanguageData.h"

#include "data/tables/RecordJson.h"

namespace wobu {

void from_json(const nlohmann::json& j, LanguageData& r) { RecordJson::ReadRecord(j, r); }

}  // namespace wobu
