#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class GetItemDialog;

// The video button of the get-avatar dialog. When it shows, the decline button follows after
// 2 s (at once on channel "1007"); a click plays the rewarded video at "getgift2" (missions'
// avatars at "challenge_skin"), whose success grants the row. A failed video shows no notice
// here; a skipped one shows "AD/BREAK".
class GetAvatarAdButton : public Behaviour {
 public:
  static constexpr float kDeclineDelaySeconds = 2.0f;

  Ref<GetItemDialog> dialog;
  SequenceHandle nothanksSequence;
  std::string placeName;

  void OnEnable() override;
  void Onclick();

 protected:
  // The background button differs in these.
  virtual bool NoticeOnFail() const { return false; }
  virtual bool EndsBigNative() const { return true; }

 private:
  void OnVideo(bool success);
};

}  // namespace wobu
