#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace wobu {

// Small edits of our own SVG art as text: its frame, its body, inserts and compositions. The art
// files are written by tools/wobu-art in one plain shape, so no general XML reader is needed.
class SvgText {
 public:
  // The root's viewBox (x, y of the top-left corner in SVG pixels, y down; width, height).
  static std::optional<Rect> ViewBox(std::string_view svg);
  // The value of an attribute of the root element.
  static std::optional<std::string> RootAttribute(std::string_view svg, std::string_view name);
  // What lies between the root's start and end tags.
  static std::string Body(std::string_view svg);
  // `extra` placed at the print marker (<!--pattern-->) when there is one, else before </svg>.
  static std::string InsertPrint(std::string_view svg, std::string_view extra);
  // A document of the given frame around a body.
  static std::string Document(const Rect& viewBox, std::string_view body, std::string_view rootAttributes = {});
  // Convex polygons from "x,y x,y ...|x,y ..." (data-pattern-area).
  static std::vector<std::vector<float>> Areas(std::string_view text);
};

}  // namespace wobu
