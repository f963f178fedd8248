#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace wobu {

// The prints of garments (stripes, dots, stars ...) as SVG elements inside convex areas: band
// prints are clipped to each area, motifs are placed where they fit whole. Areas are polygons
// of x, y pairs in the art's own frame (SVG pixels, y down).
class SvgPrint {
 public:
  static const std::vector<std::string>& Kinds();
  static bool IsKnown(std::string_view kind);
  // Elements for the print; empty for "plain" and for a kind it does not know.
  static std::string Make(std::string_view kind, const std::string& colorHex,
                          const std::vector<std::vector<float>>& areas, float scale = 1.0f);

  // The part of polygon `subject` inside the convex polygon `clip` (x, y pairs); empty when
  // they do not meet.
  static std::vector<float> Clip(const std::vector<float>& subject, const std::vector<float>& clip);
  // Whether a disc lies wholly inside a convex polygon.
  static bool DiscInside(float cx, float cy, float r, const std::vector<float>& poly);
};

}  // namespace wobu
