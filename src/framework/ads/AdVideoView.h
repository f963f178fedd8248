#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Image;
class RectTransform;
class Text;
class Transform;

// The rewarded video of the advertising stand-in: a full-screen "sponsored" film (jelly blocks
// dropping onto a stack under a turning sun), the seconds left on a ring, a progress bar and
// a skip button (the video then answers CANCEL). It catches every tap while it shows.
class AdVideoView : public Behaviour {
 public:
  static AdVideoView* Build(Transform* parent);

  // One frame of the film: `elapsed` real seconds since the video began, `remaining` left of
  // `length`.
  void Tick(float elapsed, float remaining, float length);
  void Skip();

  // The seconds shown on the ring (the remaining time rounded up).
  int shownSeconds() const { return shownSeconds_; }

  Ref<RectTransform> sun;
  std::vector<Ref<RectTransform>> clouds;
  std::vector<Ref<RectTransform>> blocks;
  Ref<RectTransform> title;
  Ref<Image> ring;
  Ref<Text> seconds;
  Ref<Text> rewardLine;
  Ref<Image> progress;

 private:
  int shownSeconds_ = -1;
};

}  // namespace wobu
