#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace wobu {

// A row of "MissionData": one mission and its numbered stages.
struct MissionData {
  static constexpr const char* TypeName = "MissionData";
  int32_t id = 0;
  int32_t nameId = 0;
  int32_t maxStage = 0;
  int32_t backgroundId = 0;
  float jumpPower = 0;
  float gravity = 0;
  int32_t rewardAvatarId = 0;
  int32_t rewardBackgroundId = 0;
  float firstInterval = 0;

  // The stage that gives the avatar reward (integer division: 9 stages give stage 4).
  int32_t HalfStage() const { return maxStage / 2; }

  // Every serialized member, by its table name, in declaration order (base first).
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& visit) {
    visit("id", self.id);
    visit("nameId", self.nameId);
    visit("maxStage", self.maxStage);
    visit("backgroundId", self.backgroundId);
    visit("jumpPower", self.jumpPower);
    visit("gravity", self.gravity);
    visit("rewardAvatarId", self.rewardAvatarId);
    visit("rewardBackgroundId", self.rewardBackgroundId);
    visit("firstInterval", self.firstInterval);
  }
};

void from_json(const nlohmann::json& j, MissionData& r);

}  // namespace wobu
