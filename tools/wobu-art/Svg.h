#pragma once
#include <string>
#include <vector>

namespace wobu::art {

// A box in SVG pixels (y down), grown by what is added to it.
struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool empty() const { return x1 < x0; }
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
  float cx() const { return (x0 + x1) * 0.5f; }
  float cy() const { return (y0 + y1) * 0.5f; }
  void Add(float x, float y);
  void Add(const Box& b);
  Box Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

// One drawable outline: the element's tag with its geometry attributes, and its box.
struct Shape {
  std::string tag;   // "path", "circle", "ellipse", "rect", "polygon"
  std::string geom;  // d="..." or cx=".." ...
  std::string transform;  // an own transform, or empty
  Box box;
};

// Geometry helpers (SVG pixels, y down).
Shape P(const std::string& d);
Shape C(float cx, float cy, float r);
Shape E(float cx, float cy, float rx, float ry, float degrees = 0);
Shape R(float x, float y, float w, float h, float radius = 0);
Shape Poly(const std::vector<float>& xy);
// A shape moved and mirrored: `mirror` flips x about 0 (for left/right pairs).
Shape Mirrored(const Shape& s);
// The box of a path's points (control points included, so it may be a little generous).
Box PathBox(const std::string& d);
std::string F(float v);  // compact number text

// A tone is a palette token ("hair", "outfit") that the game fills in from a look, or a
// literal "#RRGGBB". Its derived tones: outline (35 % to black), shadow (15 % to black),
// highlight (25 % to white).
std::string Fill(const std::string& tone);
std::string Outline(const std::string& tone);
std::string Shadow(const std::string& tone);
std::string Highlight(const std::string& tone);
std::string Mix(const std::string& hex, const std::string& other, float t);

struct BlobStyle {
  bool shade = true;      // the lower-right shadow band
  bool highlight = true;  // the upper-left gloss
  bool outline = true;
  float outlineWidth = 5.0f;
  float shadeBand = -1.0f;  // pixels; negative picks one from the size
  // Where the highlight goes, relative to the box (0..1), and its size relative to the box.
  float hx = 0.3f, hy = 0.24f, hw = 0.2f, hh = 0.11f, hRotate = -30.0f;
  // Where the shading scales towards: relative to the box; must lie inside the shape.
  float ax = 0.22f, ay = 0.2f;
  float opacity = 1.0f;
  // A tile that meets its neighbours at its left and right edges: the shading keeps the full
  // width (it scales in height only), or a strip of the shadow tone shows at each seam.
  bool tileSideways = false;
};

// An SVG document being written: elements in drawing order with their box, and metadata for
// the root. The viewBox hugs what was drawn (plus the outline) unless one is set.
class Svg {
 public:
  // The standard flat-vector part: shadow tone under, main tone scaled in from the lower
  // right, a gloss at the upper left, and the darker outline on top.
  void Blob(const Shape& s, const std::string& tone, const BlobStyle& style = {});
  // A shape filled flat (no outline); `opacity` < 1 for glows.
  void Flat(const Shape& s, const std::string& color, float opacity = 1.0f);
  // Only the outline of a shape, or a line: `width` wide, round caps and joins.
  void Line(const Shape& s, const std::string& color, float width, float opacity = 1.0f);
  // A line drawn as an outlined stroke: the outline tone under, the tone on top.
  void Rod(const Shape& s, const std::string& tone, float width);
  // Anything else, with the box it covers.
  void Raw(const std::string& element, const Box& box);
  void Defs(const std::string& defs) { defs_ += defs; }
  // Blobs of this tone mark where a look's print goes: after the last of them.
  void SetPatternTone(std::string tone) { patternTone_ = std::move(tone); }

  void SetViewBox(Box box) { fixed_ = true; view_ = box; }
  void Attribute(const std::string& name, const std::string& value);
  bool empty() const { return body_.empty(); }
  const Box& box() const { return box_; }

  // The drawing flipped about x = 0 (for the other one of a pair).
  Svg Mirrored() const;

  std::string Text() const;
  // Writes the file under `root` (folders made), replacing it only when it changed.
  void Write(const std::string& root, const std::string& relative) const;

 private:
  std::string body_;
  std::string defs_;
  std::string attrs_;
  Box box_;
  Box view_;
  bool fixed_ = false;
  std::string patternTone_;
  size_t markAt_ = std::string::npos;
};

// Writes text to root/relative when it differs from what is there; counts the files.
void WriteText(const std::string& root, const std::string& relative, const std::string& text);
int writtenFiles();
int changedFiles();

}  // namespace wobu::art
