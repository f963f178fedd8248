/*
 * Turns shapes into SVG text and writes it to disk. Shape helpers pair an element's attributes
 * with its box; Svg appends painted elements to a body and grows its own box, from which Text
 * takes the canvas unless a view was fixed. Later calls paint over earlier ones. A tone is either
 * a # colour, shaded here by arithmetic, or a name, which stays in the output as a {name}
 * placeholder.
 */
#include "Svg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace wobu::art {
namespace {

// The first counts each call to WriteText, the second only those that replaced or created a file.
int g_written = 0;
int g_changed = 0;

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

bool IsLiteral(const std::string& tone) { return !tone.empty() && tone[0] == '#'; }

// Needs # followed by six digits, because it reads positions 1 to 6 directly; the short three
// digit form does not fit.
void Rgb(const std::string& hex, float& r, float& g, float& b) {
  r = (Hex(hex[1]) * 16 + Hex(hex[2])) / 255.0f;
  g = (Hex(hex[3]) * 16 + Hex(hex[4])) / 255.0f;
  b = (Hex(hex[5]) * 16 + Hex(hex[6])) / 255.0f;
}

std::string HexOf(float r, float g, float b) {
  char out[8];
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(r), byte(g), byte(b));
  return out;
}

// A name only gets the suffix, as in {side.o}, and must come without braces or they would be
// nested. A # colour is computed at once: #FFFFFF with 0.15 towards black gives 0.85 * 255,
// rounded to 217, so #D9D9D9.
std::string Derived(const std::string& tone, const char* suffix, float towardsBlack, float towardsWhite) {
  if (!IsLiteral(tone)) return "{" + tone + "." + suffix + "}";
  float r, g, b;
  Rgb(tone, r, g, b);
  if (towardsBlack > 0) return HexOf(r * (1 - towardsBlack), g * (1 - towardsBlack), b * (1 - towardsBlack));
  return HexOf(r + (1 - r) * towardsWhite, g + (1 - g) * towardsWhite, b + (1 - b) * towardsWhite);
}

// Numbers of a path, with the commands that own them.
struct PathReader {
  // Held by reference, so the path text must outlive the reader.
  const std::string& d;
  size_t i = 0;
  explicit PathReader(const std::string& text) : d(text) {}
  void Skip() {
    while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
  }
  bool AtNumber() {
    Skip();
    return i < d.size() && (std::isdigit(static_cast<unsigned char>(d[i])) || d[i] == '-' || d[i] == '+' || d[i] == '.');
  }
  float Number() {
    Skip();
    const char* start = d.c_str() + i;
    char* end = nullptr;
    // strtof stops at the first character that cannot continue the number, so "10-5" reads as 10
    // and then -5. If there is no number it returns 0 and the position stays put.
    const float v = std::strtof(start, &end);
    i += static_cast<size_t>(end - start);
    return v;
  }
};

}  // namespace

void Box::Add(float x, float y) {
  x0 = std::min(x0, x);
  y0 = std::min(y0, y);
  x1 = std::max(x1, x);
  y1 = std::max(y1, y);
}

void Box::Add(const Box& b) {
  // An empty box is skipped so that its limits cannot stretch this one.
  if (b.empty()) return;
  Add(b.x0, b.y0);
  Add(b.x1, b.y1);
}

// Two decimals, then trailing zeros go: 12.50 becomes 12.5 and 3.00 becomes 3. The dot stops the
// stripping, so 100.00 keeps its whole part. Tiny negatives such as -0.001 end as "-0" and are
// turned into 0.
std::string F(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

// Walks the path and boxes end points along with the control points it reads. A Bezier curve stays
// within its points, so the box can be roomier than the curve: M0 0 Q50 -100 100 0 peaks at -50,
// but the box reaches -100.
Box PathBox(const std::string& d) {
  Box box;
  PathReader r(d);
  float x = 0, y = 0, sx = 0, sy = 0;
  char cmd = 'M';
  while (true) {
    r.Skip();
    if (r.i >= d.size()) break;
    if (std::isalpha(static_cast<unsigned char>(d[r.i]))) {
      cmd = d[r.i++];
      // Closing takes no numbers and moves the current point back to the subpath's start, which a
      // following relative command depends on.
      if (cmd == 'Z' || cmd == 'z') {
        x = sx;
        y = sy;
        continue;
      }
    }
    if (!r.AtNumber()) {
      // Stepping over a character that cannot start a number keeps the loop moving.
      ++r.i;
      continue;
    }
    const bool rel = std::islower(static_cast<unsigned char>(cmd));
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    // Relative pairs are measured from the point where the command began. x and y therefore change
    // only after all pairs of a curve are read.
    auto point = [&](float px, float py) {
      if (rel) {
        px += x;
        py += y;
      }
      box.Add(px, py);
      return std::pair<float, float>(px, py);
    };
    switch (up) {
      case 'M': case 'L': case 'T': {
        const float px = r.Number(), py = r.Number();
        auto [ax, ay] = point(px, py);
        x = ax;
        y = ay;
        if (up == 'M') {
          sx = x;
          sy = y;
          // In SVG, further pairs after a move are lines. For other commands cmd stays as it is,
          // so repeated arguments repeat the command.
          cmd = rel ? 'l' : 'L';
        }
        break;
      }
      case 'H': {
        float px = r.Number();
        if (rel) px += x;
        x = px;
        box.Add(x, y);
        break;
      }
      case 'V': {
        float py = r.Number();
        if (rel) py += y;
        y = py;
        box.Add(x, y);
        break;
      }
      case 'C': {
        float v[6];
        for (float& f : v) f = r.Number();
        point(v[0], v[1]);
        point(v[2], v[3]);
        auto [ax, ay] = point(v[4], v[5]);
        x = ax;
        y = ay;
        break;
      }
      case 'S': case 'Q': {
        float v[4];
        for (float& f : v) f = r.Number();
        point(v[0], v[1]);
        auto [ax, ay] = point(v[2], v[3]);
        x = ax;
        y = ay;
        break;
      }
      case 'A': {
        const float rx = r.Number(), ry = r.Number();
        // The rotation and both flags are read only to keep the following numbers in step. The arc
        // is then boxed by its ends and a square of the larger radius around their midpoint.
        r.Number();
        r.Number();
        r.Number();
        const float px = r.Number(), py = r.Number();
        const float ex = rel ? x + px : px, ey = rel ? y + py : py;
        // The arc stays within its radii of either end.
        const float rr = std::max(rx, ry);
        box.Add(std::min(x, ex) - rr * 0.0f, std::min(y, ey));
        box.Add(ex, ey);
        const float mx = (x + ex) / 2, my = (y + ey) / 2;
        box.Add(mx - rr, my - rr);
        box.Add(mx + rr, my + rr);
        x = ex;
        y = ey;
        break;
      }
      default: r.Number(); break;
    }
  }
  return box;
}

Shape P(const std::string& d) { return {"path", "d=\"" + d + "\"", "", PathBox(d)}; }

Shape C(float cx, float cy, float r) {
  return {"circle", "cx=\"" + F(cx) + "\" cy=\"" + F(cy) + "\" r=\"" + F(r) + "\"", "", {cx - r, cy - r, cx + r, cy + r}};
}

Shape E(float cx, float cy, float rx, float ry, float degrees) {
  Shape s{"ellipse", "cx=\"" + F(cx) + "\" cy=\"" + F(cy) + "\" rx=\"" + F(rx) + "\" ry=\"" + F(ry) + "\"", "", {}};
  if (std::fabs(degrees) > 0.01f) {
    s.transform = "rotate(" + F(degrees) + " " + F(cx) + " " + F(cy) + ")";
    const float a = degrees * 3.14159265f / 180.0f;
    // The exact half extents of a turned ellipse. At 90 degrees the radii swap: 14 by 7 becomes 7
    // wide and 14 high on each side of the centre.
    const float hx = std::sqrt(rx * rx * std::cos(a) * std::cos(a) + ry * ry * std::sin(a) * std::sin(a));
    const float hy = std::sqrt(rx * rx * std::sin(a) * std::sin(a) + ry * ry * std::cos(a) * std::cos(a));
    s.box = {cx - hx, cy - hy, cx + hx, cy + hy};
  } else {
    s.box = {cx - rx, cy - ry, cx + rx, cy + ry};
  }
  return s;
}

Shape R(float x, float y, float w, float h, float radius) {
  std::string g = "x=\"" + F(x) + "\" y=\"" + F(y) + "\" width=\"" + F(w) + "\" height=\"" + F(h) + "\"";
  // SVG uses rx for ry too when ry is absent.
  if (radius > 0) g += " rx=\"" + F(radius) + "\"";
  return {"rect", g, "", {x, y, x + w, y + h}};
}

Shape Poly(const std::vector<float>& xy) {
  std::string pts;
  Box b;
  // A coordinate left over without a partner is ignored.
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    if (!pts.empty()) pts += ' ';
    pts += F(xy[i]) + "," + F(xy[i + 1]);
    b.Add(xy[i], xy[i + 1]);
  }
  return {"polygon", "points=\"" + pts + "\"", "", b};
}

Shape Mirrored(const Shape& s) {
  Shape m = s;
  // SVG applies the rightmost transform first, so the shape's own turn happens before the flip.
  // Negating x also swaps the box's sides: 10 to 30 becomes -30 to -10.
  m.transform = "scale(-1 1)" + (s.transform.empty() ? std::string() : " " + s.transform);
  m.box = {-s.box.x1, s.box.y0, -s.box.x0, s.box.y1};
  return m;
}

// Text already in braces passes unchanged, so results of Shadow or Highlight can be handed to Flat
// or Line, which call this again.
std::string Fill(const std::string& tone) {
  if (IsLiteral(tone) || (!tone.empty() && tone[0] == '{')) return tone;
  return "{" + tone + "}";
}
std::string Outline(const std::string& tone) { return Derived(tone, "o", 0.35f, 0); }
std::string Shadow(const std::string& tone) { return Derived(tone, "s", 0.15f, 0); }
std::string Highlight(const std::string& tone) { return Derived(tone, "h", 0, 0.25f); }

// Both colours must be # literals. t = 0 gives the first and t = 1 the second.
std::string Mix(const std::string& hex, const std::string& other, float t) {
  float r, g, b, r2, g2, b2;
  Rgb(hex, r, g, b);
  Rgb(other, r2, g2, b2);
  return HexOf(r + (r2 - r) * t, g + (g2 - g) * t, b + (b2 - b) * t);
}

namespace {

std::string Element(const Shape& s, const std::string& paint, const std::string& extraTransform = {}) {
  std::string t = extraTransform;
  if (!s.transform.empty()) t += (t.empty() ? "" : " ") + s.transform;
  std::string e = "<" + s.tag + " " + s.geom;
  if (!t.empty()) e += " transform=\"" + t + "\"";
  e += " " + paint + "/>\n";
  return e;
}

}  // namespace

// Paints the full shape in the shadow tone, then a copy in the tone itself shrunk towards an
// anchor, which leaves a shaded strip on the far side. With ax 0.2, width 200 and band 8, 160
// units lie right of the anchor; the scale is 1 - 8 / 160 = 0.95 and the right edge moves in by 8.
// Shapes of 6 units or less either way get one flat fill.
void Svg::Blob(const Shape& s, const std::string& tone, const BlobStyle& st) {
  const Box& b = s.box;
  const std::string op = st.opacity < 1.0f ? " opacity=\"" + F(st.opacity) + "\"" : "";
  if (st.shade && b.w() > 6 && b.h() > 6) {
    body_ += Element(s, "fill=\"" + Shadow(tone) + "\"" + op);
    const float band = st.shadeBand >= 0 ? st.shadeBand : std::clamp(0.09f * std::min(b.w(), b.h()), 2.5f, 11.0f);
    const float ax = b.x0 + st.ax * b.w(), ay = b.y0 + st.ay * b.h();
    const float sx = st.tileSideways ? 1.0f : 1.0f - band / std::max(1.0f, (1.0f - st.ax) * b.w());
    const float sy = 1.0f - band / std::max(1.0f, (1.0f - st.ay) * b.h());
    const std::string t = "translate(" + F(ax) + " " + F(ay) + ") scale(" + F(sx) + " " + F(sy) + ") translate(" +
                          F(-ax) + " " + F(-ay) + ")";
    body_ += Element(s, "fill=\"" + Fill(tone) + "\"" + op, t);
  } else {
    body_ += Element(s, "fill=\"" + Fill(tone) + "\"" + op);
  }
  if (st.highlight && b.w() >= 14 && b.h() >= 12) {
    const float hx = b.x0 + st.hx * b.w(), hy = b.y0 + st.hy * b.h();
    const Shape h = E(hx, hy, std::max(1.5f, st.hw * b.w() * 0.5f), std::max(1.2f, st.hh * b.h() * 0.5f), st.hRotate);
    body_ += Element(h, "fill=\"" + Highlight(tone) + "\"" + op);
  }
  if (st.outline) {
    body_ += Element(s, "fill=\"none\" stroke=\"" + Outline(tone) + "\" stroke-width=\"" + F(st.outlineWidth) +
                            "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"" + op);
  }
  // Half of the stroke lies outside the shape, so the box grows by that much plus half a unit to
  // spare.
  box_.Add(b.Grown(st.outline ? st.outlineWidth * 0.5f + 0.5f : 0.5f));
  // A later blob in the same tone overwrites the mark, so the last one counts.
  if (!patternTone_.empty() && tone == patternTone_) markAt_ = body_.size();
}

void Svg::Flat(const Shape& s, const std::string& color, float opacity) {
  std::string paint = "fill=\"" + Fill(color) + "\"";
  if (opacity < 1.0f) paint += " opacity=\"" + F(opacity) + "\"";
  body_ += Element(s, paint);
  box_.Add(s.box.Grown(0.5f));
}

void Svg::Line(const Shape& s, const std::string& color, float width, float opacity) {
  std::string paint = "fill=\"none\" stroke=\"" + Fill(color) + "\" stroke-width=\"" + F(width) +
                      "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
  if (opacity < 1.0f) paint += " opacity=\"" + F(opacity) + "\"";
  body_ += Element(s, paint);
  box_.Add(s.box.Grown(width * 0.5f + 0.5f));
}

void Svg::Rod(const Shape& s, const std::string& tone, float width) {
  // The stroke underneath is 4 wider, which leaves a rim of 2 on each side.
  Line(s, Outline(tone), width + 4.0f);
  Line(s, Fill(tone), width);
}

void Svg::Raw(const std::string& element, const Box& box) {
  body_ += element;
  if (body_.back() != '\n') body_ += '\n';
  box_.Add(box);
}

void Svg::Attribute(const std::string& name, const std::string& value) {
  attrs_ += " " + name + "=\"" + value + "\"";
}

// Rounds the view outwards to whole units: 0.4 to 9.2 becomes x 0 and width 10. An empty drawing
// gets a 1 by 1 canvas, and neither side falls below 1.
std::string Svg::Text() const {
  Box v = fixed_ ? view_ : box_;
  if (v.empty()) v = {0, 0, 1, 1};
  const float x = std::floor(v.x0), y = std::floor(v.y0);
  const float w = std::ceil(v.x1) - x, h = std::ceil(v.y1) - y;
  std::ostringstream out;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << F(std::max(1.0f, w)) << "\" height=\""
      << F(std::max(1.0f, h)) << "\" viewBox=\"" << F(x) << " " << F(y) << " " << F(std::max(1.0f, w)) << " "
      << F(std::max(1.0f, h)) << "\"" << attrs_ << ">\n";
  if (!defs_.empty()) out << "<defs>\n" << defs_ << "</defs>\n";
  if (markAt_ != std::string::npos) {
    out << body_.substr(0, markAt_) << "<!--pattern-->\n" << body_.substr(markAt_);
  } else {
    out << body_;
  }
  out << "</svg>\n";
  return out.str();
}

Svg Svg::Mirrored() const {
  Svg m = *this;
  m.body_ = "<g transform=\"scale(-1 1)\">\n" + body_ + "</g>\n";
  m.box_ = box_.empty() ? box_ : Box{-box_.x1, box_.y0, -box_.x0, box_.y1};
  if (fixed_) m.view_ = Box{-view_.x1, view_.y0, -view_.x0, view_.y1};
  // The added group tag shifts the body, so the recorded offset no longer points to the right
  // place.
  m.markAt_ = std::string::npos;
  return m;
}

void Svg::Write(const std::string& root, const std::string& relative) const { WriteText(root, relative, Text()); }

void WriteText(const std::string& root, const std::string& relative, const std::string& text) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(root) / relative;
  ++g_written;
  {
    std::ifstream in(file, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      // Equal text leaves the file and its time stamp alone; it still counts as written.
      if (old.str() == text) return;
    }
  }
  fs::create_directories(file.parent_path());
  // The text goes to a neighbouring file that is renamed over the target once its stream is
  // closed, so the target is not seen half written.
  const fs::path temp = file.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary);
    out << text;
  }
  fs::rename(temp, file);
  ++g_changed;
}

int writtenFiles() { return g_written; }
int changedFiles() { return g_changed; }

}  // namespace wobu::art
