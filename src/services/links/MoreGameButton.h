#pragma once
#include "engine/object/Ref.h"
#include "services/links/LinkButton.h"

namespace wobu {

class GameObject;

// The OPPO store's game centre, only while the remote "BoolOppo" is true (its badge hidden);
// otherwise the button hides itself.
class MoreGameButton : public LinkButton {
 public:
  Ref<GameObject> red;

  void Start() override;
  void OnClick();

 protected:
  bool Visible() const override;
  void Clicked() override { OnClick(); }
};

}  // namespace wobu
