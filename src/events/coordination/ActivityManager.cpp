/*
 * Orders the pet and skin events by their end times. The queries for types and neighbours go
 * through SetType, which first runs UpdateStatus, so a status change is seen at the next question
 * without any notice.
 */
#include "events/coordination/ActivityManager.h"

#include "engine/base/Log.h"
#include "events/pet/PetActivityData.h"
#include "events/skin/SkinActivityData.h"

namespace wobu {

void ActivityManager::Start() { Init(); }

void ActivityManager::Init() {
  if (initialised_) return;
  // Set before UpdateStatus is called, because UpdateStatus calls Init while the flag is false;
  // set later, the two would call each other without end.
  initialised_ = true;
  PetActivityData::Instance()->Init();
  types = {Type::None, Type::None};
  UpdateStatus();
}

void ActivityManager::UpdateStatus() {
  if (!initialised_) Init();
  PetActivityData::Instance()->UpdateActivityStatus();
  times_ = {DateTime::MinValue(), DateTime::MinValue()};
  if (PetActivityData::ActivityStatus() == PetActivityData::Status::on_current)
    times_[0] = PetActivityData::ActivityEndTime();
  if (SkinActivityData::Instance()->GetActivityStatus() == SkinActivityData::Status::on_current)
    times_[1] = SkinActivityData::ActivityEndTime();
}

void ActivityManager::SetType() {
  UpdateStatus();
  const bool pet = PetActivityData::ActivityStatus() == PetActivityData::Status::on_current;
  const bool skin = SkinActivityData::Instance()->GetActivityStatus() == SkinActivityData::Status::on_current;
  if (pet && skin) {
    // If the pet event ends at 10:00 and the skin event at 12:00, the order is Pet, Skin.
    types = times_[1] > times_[0] ? std::array<Type, TypeMax>{Type::Pet, Type::Skin}
                                  : std::array<Type, TypeMax>{Type::Skin, Type::Pet};
    return;
  }
  types[0] = pet ? Type::Pet : skin ? Type::Skin : Type::None;
  types[1] = Type::None;
}

const std::array<ActivityManager::Type, ActivityManager::TypeMax>& ActivityManager::Types() {
  SetType();
  return types;
}

ActivityManager::Type ActivityManager::GetFirstType() {
  SetType();
  return types[0];
}

ActivityManager::Type ActivityManager::LeftType(Type type) {
  SetType();
  // With only the skin event running, types is Skin, None; without this check, asking for None
  // would match the empty second slot and return Skin.
  if (type == Type::None) return Type::None;
  return types[1] == type ? types[0] : Type::None;
}

ActivityManager::Type ActivityManager::RightType(Type type) {
  SetType();
  if (type == Type::None) return Type::None;
  return types[0] == type ? types[1] : Type::None;
}

}  // namespace wobu
