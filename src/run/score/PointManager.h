#pragma once
#include <string>

#include "core/SceneSingleton.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"
#include "framework/widgets/text/TextWithCountUpInt.h"

namespace wobu {

// The coin balance and its display. The balance lives in the process (`ownPoint`) and is written
// into the record when the screen saves; the display counts up to it.
class PointManager : public SceneSingleton<PointManager> {
 public:
  static constexpr int PointTextFormatId = 2001;
  static inline int ownPoint = 0;

  float duration = 0.5f;
  Ref<GameObject> panel;
  Ref<TextWithCountUpInt> pointText;
  UIEvent<int> onUpdatePoint;
  UIEvent<int> onAddPoint;
  UIEvent<int> onSubPoint;
  std::string pointTextFormat = "{0}";
  int increase = 0;
  int beginIncrease = 0;

  int OwnPoint() const { return ownPoint; }
  UIEvent<int>& OnUpdatePoint() { return onUpdatePoint; }

  void Awake() override;

  void ChangePoint(int p);
  void AddPoint(int n);
  void AddPoint();
  void AddBonusPoint(int n) { AddPoint(n); }
  void SubPoint(int n);
  void Show();
  void Hide();
  void BeginIncrease();
  int EndIncrease();
};

}  // namespace wobu
