#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class Text;

// The full-screen "Loading" notice over a screen that waits (a purchase, a video, a slow load): a
// dim that catches every tap, a spinner and the word with 1 to 6 dots, one more each second of
// real time. Show() puts a fresh one over the scene; Hide() removes it.
//
//   LoadingView* loading = LoadingView::Show();
//   ... later: if (loading) loading->Hide();
class LoadingView : public Behaviour {
 public:
  static inline const std::string ResourcePath = "Huvren/LoadingView";

  Ref<Text> _loadingText;

  // A new view from the resource, at scale 1; nothing (logged) when the resource is missing.
  static LoadingView* Show();
  void Hide();

  // The text after `seconds` of being shown: the word with 1, 2, ... 6 dots, then 1 again.
  static std::string TextAt(const std::string& word, double seconds);

  void OnEnable() override;

 private:
  static Sequence Cycle(Ref<LoadingView> self);
  SequenceHandle cycleSequence_;
  std::string word_;
};

}  // namespace wobu
