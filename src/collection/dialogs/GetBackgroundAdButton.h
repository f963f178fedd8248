#pragma once
#include "collection/dialogs/GetAvatarAdButton.h"

namespace wobu {

// The video button of the get-background dialog: as the avatar's, except that a failed video
// shows "AD/BREAK" and the large native ad is left to the dialog's close.
class GetBackgroundAdButton : public GetAvatarAdButton {
 protected:
  bool NoticeOnFail() const override { return true; }
  bool EndsBigNative() const override { return false; }
};

}  // namespace wobu
