/*
 * Fills a mission row; members absent from the JSON keep their defaults.
 */
#include "data/tables/MissionData.h"

#include "data/tables/RecordJson.h"

namespace wobu {

void from_json(const nlohmann::json& j, MissionData& r) { RecordJson::ReadRecord(j, r); }

}  // namespace wobu
