#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace wobu {

class TemplateRegistry;

// The slow-down offer for players whose best is still low: page one offers slower blocks until
// the best reaches "SpeedABTest_Score", page two says the help has ended. Every button closes it
// and loads the next title screen.
class SlowDownView : public Behaviour {
 public:
  static inline const std::string ResourcePath = "Huvren/SlowDownView";

  Ref<GameObject> panel1;
  Ref<GameObject> panel2;
  Ref<Text> content1;
  Ref<Text> content2;
  static inline Ref<SlowDownView> s_popup;

  static void ShowPanel1();
  static void ShowPanel2();
  static void Register(TemplateRegistry& templates);

  void OnOK();
  void OnNO();
  void OnOverOK();

 private:
  static SlowDownView* Make();
  static void ChannelRule();
  void Close();
  bool closing_ = false;
};

}  // namespace wobu
