/*
 * Changes the shared coin balance, refreshes its display and tells the listeners. The balance is
 * written before any event is raised, and the events carry the new total, not the amount added or
 * taken.
 */
#include "run/score/PointManager.h"
#include "core/Saturating.h"

#include "data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "run/controller/RunWords.h"

namespace wobu {

void PointManager::Awake() {
  if (CheckInstance()) return;
  pointTextFormat = RunWords::UI(PointTextFormatId, "{0}");
}

void PointManager::ChangePoint(int p) {
  ownPoint = p;
  if (pointText) pointText->ChangeValue(pointTextFormat, p);
  onUpdatePoint.Invoke(p);
}

void PointManager::AddPoint(int n) {
  Saturating::Raise(ownPoint, n);
  if (pointText) pointText->CountUpAnimation(pointTextFormat, ownPoint, duration);
  onUpdatePoint.Invoke(ownPoint);
  onAddPoint.Invoke(ownPoint);
}

void PointManager::AddPoint() {
  Saturating::Raise(ownPoint);
  if (pointText) pointText->ChangeValue(pointTextFormat, ownPoint);
  onUpdatePoint.Invoke(ownPoint);
  onAddPoint.Invoke(ownPoint);
}

void PointManager::SubPoint(int n) {
  ownPoint = Saturating::Sub(ownPoint, n);
  if (pointText) {
    // The count-up is used only while the text is active in the hierarchy; otherwise the final
    // number is set directly.
    if (pointText->gameObject()->activeInHierarchy()) pointText->CountUpAnimation(pointTextFormat, ownPoint, duration);
    else pointText->ChangeValue(pointTextFormat, ownPoint);
  }
  onUpdatePoint.Invoke(ownPoint);
  onSubPoint.Invoke(ownPoint);
}

void PointManager::Show() {
  if (panel) panel->SetActive(true);
}
void PointManager::Hide() {
  if (panel) panel->SetActive(false);
}

void PointManager::BeginIncrease() {
  // Both ends are read from the record, not from ownPoint, so the increase covers only what was
  // written there in between: 120 at the start and 150 at the end give 30.
  beginIncrease = GameDataManager::GameData().point;
  increase = 0;
}

int PointManager::EndIncrease() {
  increase = GameDataManager::GameData().point - beginIncrease;
  return increase;
}

}  // namespace wobu
