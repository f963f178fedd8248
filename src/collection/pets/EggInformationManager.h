#pragma once
#include "core/ActionExtensions.h"
#include "core/SceneSingleton.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Text.h"

namespace wobu {

// The main screen's egg button: shown while an egg incubates, with the time left until it can be
// opened, and a badge when the egg is ready or new eggs have not been looked at yet. A tap opens
// the collection on the incubating pet's page.
class EggInformationManager : public SceneSingleton<EggInformationManager> {
 public:
  Ref<GameObject> eggButton;
  Ref<Text> countDownText;
  Ref<GameObject> badge;
  SequenceHandle countDownSequence;
  // What the main screen does before the collection opens (hides its canvas, lowers the camera).
  Action openAvatarDialog = ActionExtensions::EmptyAction();

  void Start() override;
  void UpdateInformation();
  // The button's click.
  void OnClick();
  // Refreshes the button of the loaded main screen, if there is one (any change of an egg).
  static void Refresh();
};

}  // namespace wobu
