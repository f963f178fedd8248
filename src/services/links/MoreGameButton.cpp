/*
 * Shows the button by a remote switch, hides its badge and sends clicks to the OPPO game centre.
 */
#include "services/links/MoreGameButton.h"

#include "engine/object/GameObject.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

bool MoreGameButton::Visible() const { return HuvrenUtils::OnlineParametersBoolByHuvrenSDK(StaticOnlineParams::BoolOppo); }

void MoreGameButton::Start() {
  if (Visible() && red) red->SetActive(false);
  // The base start must still run: it binds the click or hides the object.
  LinkButton::Start();
}

void MoreGameButton::OnClick() { HuvrenUtils::openOppoGameCenter(); }

}  // namespace wobu
