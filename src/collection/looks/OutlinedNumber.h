#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace wobu {

// The big outlined number of the score style, drawn from the digit glyphs (Art/Digits): digits,
// "+" and "x". SetText rebuilds its glyph children (Glyph0, Glyph1 ...); other characters are
// skipped. The text is centred on the object unless aligned otherwise.
class OutlinedNumber : public Behaviour {
 public:
  void SetText(const std::string& text);
  const std::string& text() const { return text_; }
  void SetNumber(long long value) { SetText(std::to_string(value)); }

  // Height of a glyph in units (default 0.64, the glyph's own size).
  void SetHeight(float units);
  float height() const { return height_; }
  // Fill and edge colours (default white on a plum edge).
  void SetColors(Color fill, Color edge);
  // -1 left, 0 centre, 1 right of the object's origin.
  void SetAlignment(int alignment);
  void SetSorting(const std::string& layer, int order);
  // Width of the laid-out text in units.
  float width() const { return width_; }

 private:
  void Rebuild();
  std::string text_;
  float height_ = 0.64f;
  Color fill_ = Color::white();
  Color edge_ = Color::FromBytes(0x4A, 0x2B, 0x4F);
  int alignment_ = 0;
  std::string layer_ = "Default";
  int order_ = 0;
  float width_ = 0;
};

}  // namespace wobu
