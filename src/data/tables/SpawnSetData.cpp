/*
 * Fills a spawn set row, its inherited ratio included, from JSON.
 */
#include "data/tables/SpawnSetData.h"

#include "data/tables/RecordJson.h"

namespace wobu {

void from_json(const nlohmann::json& j, SpawnSetData& r) { RecordJson::ReadRecord(j, r); }

}  // namespace wobu
