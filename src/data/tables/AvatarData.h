#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/ChooseData.h"
#include "engine/math/Color.h"

namespace wobu {

enum class AvatarCategory : int32_t { Avatar = 1, Background = 2, Pet = 3 };

enum class AcquisitionCondition : int32_t {
  Default = 1,
  Gacha = 2,
  PlayDays = 3,
  HighScore = 4,
  TotalScore = 5,
  PlayCount = 6,
  GachaCount = 7,
  AdCount = 8,
  AdRewardWobu = 9,
  OwnedFromStart = 10,
  Mission = 11,
  LimitActivityTotalScore = 12,
  LimitActivityVideoCount = 13,
  GravityPlayCount = 14,
  PetEgg = 15,
  EnglishDefault = 16,
  NotAvailable = 17,
};

// One row of the catalogue "AvatarData": an avatar, a background (a whole stage) or a pet.
struct AvatarData : ChooseData {
  static constexpr const char* TypeName = "AvatarData";

  // Base of the UI word ids of the condition texts (3001 ... 3017).
  static constexpr int32_t AcquisitionConditionTextFormatId = 3000;
  // Id ranges: avatars below 1000, backgrounds 1001-1999, pets above 2000.
  static constexpr int32_t backgroundIdMin = 1000;
  static constexpr int32_t petIdMin = 2000;
  static constexpr int32_t DefaultAvatarId = 1;
  static constexpr int32_t DefaultBackgroundId = 1001;
  static constexpr int32_t DefaultPetId = 2001;
  static constexpr int32_t videoGetWobuId = 1002;
  static constexpr int32_t DogAvatarId = 2002;
  static constexpr int32_t play10TimeRewardAvatarId = 68;

  int32_t id = 0;
  int32_t nameId = 0;
  int32_t category = 0;
  std::string assetName;
  int32_t acquisitionCondition = 0;
  int32_t value = 0;
  std::string defaultCameraColor;
  std::string feverCameraColor;
  std::string defaultSpriteColor;
  std::string feverSpriteColor;
  bool silhouette = false;

  AvatarCategory Category() const { return static_cast<AvatarCategory>(category); }
  wobu::AcquisitionCondition AcquisitionCondition() const {
    return static_cast<wobu::AcquisitionCondition>(acquisitionCondition);
  }
  bool IsAngel() const { return assetName.find("engel") != std::string::npos; }

  // The colour strings as HTML-style colours; white when a string does not parse.
  Color DefaultCameraColor() const { return ParseHtmlColorOrWhite(defaultCameraColor); }
  Color FeverCameraColor() const { return ParseHtmlColorOrWhite(feverCameraColor); }
  Color DefaultSpriteColor() const { return ParseHtmlColorOrWhite(defaultSpriteColor); }
  Color FeverSpriteColor() const { return ParseHtmlColorOrWhite(feverSpriteColor); }

  // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white" ...).
  static std::optional<Color> ParseHtmlColor(const std::string& text);
  static Color ParseHtmlColorOrWhite(const std::string& text) { return ParseHtmlColor(text).value_or(Color::white()); }

  // Every serialized member, by its table name, in declaration order (base first).
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& visit) {
    visit("ratio", self.ratio);
    visit("id", self.id);
    visit("nameId", self.nameId);
    visit("category", self.category);
    visit("assetName", self.assetName);
    visit("acquisitionCondition", self.acquisitionCondition);
    visit("value", self.value);
    visit("defaultCameraColor", self.defaultCameraColor);
    visit("feverCameraColor", self.feverCameraColor);
    visit("defaultSpriteColor", self.defaultSpriteColor);
    visit("feverSpriteColor", self.feverSpriteColor);
    visit("silhouette", self.silhouette);
  }
};

void from_json(const nlohmann::json& j, AvatarData& r);

}  // namespace wobu
