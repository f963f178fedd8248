/*
 * Fills a block row; a member of the wrong kind throws TableFormatError.
 */
#include "data/tables/SpawnData.h"

#include "data/tables/RecordJson.h"

namespace wobu {

void from_json(const nlohmann::json& j, SpawnData& r) { RecordJson::ReadRecord(j, r); }

}  // namespace wobu
