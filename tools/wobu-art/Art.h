#pragma once
#include <string>
#include <vector>

#include "Svg.h"

namespace wobu::art {

// The girl is drawn in one frame for every part: SVG pixels, origin between her feet, y down,
// 100 px to the unit. The game places each part's sprite at its joint, so parts turn there.
namespace rig {
inline constexpr float kHipY = -44;
inline constexpr float kNeckY = -88;
inline constexpr float kShoulderX = 19, kShoulderY = -82;
inline constexpr float kLegX = 9;
inline constexpr float kHandX = 26.7f, kHandY = -55.1f;
inline constexpr float kHeadCY = -122, kHeadRX = 37, kHeadRY = 33;
inline constexpr float kEyeX = 14, kEyeY = -113;
inline constexpr float kMouthY = -100;
}  // namespace rig

inline constexpr const char* kInk = "#3B2A33";     // eyelashes, brows, mouth lines
inline constexpr const char* kMouth = "#C2455A";   // inside of an open mouth
inline constexpr const char* kWhite = "#FFFFFF";

// Each writer puts its files under `root` (the assets folder).
void WriteGirlBase(const std::string& root);
void WriteHair(const std::string& root);
void WriteOutfits(const std::string& root);
void WriteAccessories(const std::string& root);
void WriteBlocks(const std::string& root);
void WriteStages(const std::string& root);
void WritePets(const std::string& root);
void WriteEffects(const std::string& root);
void WriteDisplays(const std::string& root);
void WriteAnimations(const std::string& root);

// Small shared drawings.
// A five-pointed star centred at (cx, cy) of outer radius r.
Shape Star(float cx, float cy, float r, float inner = 0.45f, float turn = 0);
// A heart centred at (cx, cy), about `size` across.
Shape Heart(float cx, float cy, float size);
// A four-pointed sparkle.
Shape Sparkle(float cx, float cy, float r);
// A five-petal flower as one outline.
Shape Flower(float cx, float cy, float r);
// A rounded rectangle rotated about a point.
Shape RotRect(float x, float y, float w, float h, float radius, float degrees, float px, float py);

}  // namespace wobu::art
