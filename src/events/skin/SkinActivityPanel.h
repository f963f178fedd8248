#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "events/EventPanel.h"

namespace wobu {

class GameObject;
class Image;
class Text;

// The skin event's pop-up panel, on the main screen: the event's announcement (once a day, on a
// launch after the first), and the forenotice of the next event with its countdown. Its look is
// the resource "Huvren/SkinActivityPanel"; the picture at its top is "ActivityPopBacks/" + the
// event's name.
class SkinActivityPanel : public EventPanel<SkinActivityPanel> {
 public:
  static inline const std::string ResourcePath = "Huvren/SkinActivityPanel";
  static inline const std::string PopBacksFolder = "ActivityPopBacks/";

  Ref<Image> back;
  Ref<GameObject> popPanel;
  Ref<GameObject> forenoticePanel;
  Ref<Text> forenoticeTime;
  // The announcement's title and the forenotice's next event: the event's name.
  Ref<Text> popTitle;
  Ref<Text> forenoticeName;

  // The main screen's event pop-up: opens the announcement when the event runs and it has not
  // been shown today; true when it did.
  static bool TryOpenDailyPop();

  void OnEnable() override;
  void Update() override;

  void OnOpenPopPanel();
  void OnOpenForenoticePanel();
  void OnActivityPopOnOK();

 protected:
  void HidePages() override;

 private:
  void Show(GameObject* page);
  // The picture and names of the current event.
  void Refresh();
};

}  // namespace wobu
