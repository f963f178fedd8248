/*
 * Passes the click on to the shared MarReceive instance.
 */
#include "services/links/MoreGame.h"

#include "services/ads/MarReceive.h"

namespace wobu {

void MoreGame::OpenMoreGame() { MarReceive::GetInstance().OpenMoreGame(); }

}  // namespace wobu
