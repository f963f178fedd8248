/*
 * Reads the remote switch for visibility and sends clicks to the OPPO game centre, with no badge
 * to handle.
 */
#include "services/links/OppoMoreGameButton.h"

#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

bool OppoMoreGameButton::Visible() const {
  return HuvrenUtils::OnlineParametersBoolByHuvrenSDK(StaticOnlineParams::BoolOppo);
}

void OppoMoreGameButton::OnClick() { HuvrenUtils::openOppoGameCenter(); }

}  // namespace wobu
