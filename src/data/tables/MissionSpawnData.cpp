/*
 * Fills a mission block, the shared spawn members before its own.
 */
#include "data/tables/MissionSpawnData.h"

#include "data/tables/RecordJson.h"

namespace wobu {

void from_json(const nlohmann::json& j, MissionSpawnData& r) { RecordJson::ReadRecord(j, r); }

}  // namespace wobu
