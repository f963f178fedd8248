/*
 * Turns a print's name, colour and areas into SVG elements. Make takes the bounding box of each
 * area, lays rows from its top left corner, and then either cuts bands and squares to the area
 * with Clip or keeps the motifs that DiscInside accepts. Both helpers read the winding from
 * SignedArea, so an area may run either way round, but it has to be convex. The pieces are joined
 * as text in drawing order, so later ones lie on top.
 */
#include "collection/looks/SvgPrint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wobu {
namespace {

constexpr float kPi = 3.14159265f;

// One decimal keeps the text short: 3.27 is written as 3.3, a tenth of a pixel being the finest
// step.
std::string N(float v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// Shoelace sum, with the last point joined back to the first. The sign tells the winding: (0,0)
// (1,0) (1,1) (0,1) gives +1, and the same points in reverse give -1.
float SignedArea(const std::vector<float>& p) {
  float a = 0;
  const size_t n = p.size() / 2;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    a += p[2 * i] * p[2 * j + 1] - p[2 * j] * p[2 * i + 1];
  }
  return a * 0.5f;
}

std::string Polygon(const std::vector<float>& p, const std::string& fill, float opacity = 1.0f) {
  // Fewer than three points draw nothing, so callers can append the result of Clip without testing
  // it for empty.
  if (p.size() < 6) return {};
  std::string out = "<polygon points=\"";
  for (size_t i = 0; i + 1 < p.size(); i += 2) out += (i ? " " : "") + N(p[i]) + "," + N(p[i + 1]);
  out += "\" fill=\"" + fill + "\"";
  if (opacity < 1.0f) out += " opacity=\"" + N(opacity) + "\"";
  return out + "/>\n";
}

void Bounds(const std::vector<float>& p, float& x0, float& y0, float& x1, float& y1) {
  // An area without points keeps these reversed limits, so the loops in Make, which run from low
  // to high, never start.
  x0 = y0 = 1e9f;
  x1 = y1 = -1e9f;
  for (size_t i = 0; i + 1 < p.size(); i += 2) {
    x0 = std::min(x0, p[i]);
    x1 = std::max(x1, p[i]);
    y0 = std::min(y0, p[i + 1]);
    y1 = std::max(y1, p[i + 1]);
  }
}

// A motif centred at (x, y) of radius r.
std::string Motif(std::string_view kind, float x, float y, float r, const std::string& c) {
  if (kind == "dots") return "<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"" + N(r * 0.7f) + "\" fill=\"" + c + "\"/>\n";
  if (kind == "hearts") {
    const float h = r;
    return "<path d=\"M" + N(x) + " " + N(y + h * 0.85f) + " C" + N(x - h * 1.1f) + " " + N(y + h * 0.1f) + " " +
           N(x - h * 1.05f) + " " + N(y - h * 0.95f) + " " + N(x) + " " + N(y - h * 0.4f) + " C" + N(x + h * 1.05f) +
           " " + N(y - h * 0.95f) + " " + N(x + h * 1.1f) + " " + N(y + h * 0.1f) + " " + N(x) + " " +
           N(y + h * 0.85f) + " Z\" fill=\"" + c + "\"/>\n";
  }
  if (kind == "stars") {
    std::string d;
    for (int i = 0; i < 10; ++i) {
      // Ten corners 36 degrees apart, the first straight up because y points down; even ones lie
      // on the full radius and odd ones on 0.45 of it.
      const float a = (-90.0f + i * 36.0f) * kPi / 180.0f;
      const float rr = i % 2 == 0 ? r : r * 0.45f;
      d += (i ? " L" : "M") + N(x + rr * std::cos(a)) + " " + N(y + rr * std::sin(a));
    }
    return "<path d=\"" + d + " Z\" fill=\"" + c + "\"/>\n";
  }
  if (kind == "sparkles") {
    // The control points sit a quarter of the radius from the centre, which pulls the four sides
    // inward between the tips.
    const float k = r * 0.25f;
    return "<path d=\"M" + N(x) + " " + N(y - r) + " Q" + N(x + k) + " " + N(y - k) + " " + N(x + r) + " " + N(y) +
           " Q" + N(x + k) + " " + N(y + k) + " " + N(x) + " " + N(y + r) + " Q" + N(x - k) + " " + N(y + k) + " " +
           N(x - r) + " " + N(y) + " Q" + N(x - k) + " " + N(y - k) + " " + N(x) + " " + N(y - r) + " Z\" fill=\"" + c +
           "\"/>\n";
  }
  if (kind == "flowers") {
    std::string out;
    for (int i = 0; i < 5; ++i) {
      // Petal centres at 0.55 r with radius 0.45 r reach exactly r, so the flower fills the same
      // circle as a star.
      const float a = (-90.0f + i * 72.0f) * kPi / 180.0f;
      out += "<circle cx=\"" + N(x + r * 0.55f * std::cos(a)) + "\" cy=\"" + N(y + r * 0.55f * std::sin(a)) +
             "\" r=\"" + N(r * 0.45f) + "\" fill=\"" + c + "\"/>\n";
    }
    // The heart of the flower comes last to cover the petals' inner edges, and keeps its own
    // yellow whatever the print's colour.
    return out + "<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"" + N(r * 0.3f) + "\" fill=\"#FFE27A\"/>\n";
  }
  if (kind == "snowflakes") {
    std::string d;
    // Each stroke runs right through the centre, so three of them 60 degrees apart make six arms.
    for (int i = 0; i < 3; ++i) {
      const float a = i * 60.0f * kPi / 180.0f;
      d += "M" + N(x - r * std::cos(a)) + " " + N(y - r * std::sin(a)) + " L" + N(x + r * std::cos(a)) + " " +
           N(y + r * std::sin(a)) + " ";
    }
    return "<path d=\"" + d + "\" stroke=\"" + c + "\" stroke-width=\"" + N(std::max(1.0f, r * 0.32f)) +
           "\" stroke-linecap=\"round\" fill=\"none\"/>\n";
  }
  if (kind == "scales") {
    return "<path d=\"M" + N(x - r) + " " + N(y - r * 0.3f) + " Q" + N(x) + " " + N(y + r * 1.1f) + " " + N(x + r) +
           " " + N(y - r * 0.3f) + "\" stroke=\"" + c + "\" stroke-width=\"" + N(std::max(1.0f, r * 0.3f)) +
           "\" stroke-linecap=\"round\" fill=\"none\"/>\n";
  }
  return {};
}

// Has to list the same kinds as the branches of Motif: one that is missing here goes on to the
// band prints in Make and draws nothing.
bool IsMotif(std::string_view kind) {
  return kind == "dots" || kind == "hearts" || kind == "stars" || kind == "sparkles" || kind == "flowers" ||
         kind == "snowflakes" || kind == "scales";
}

}  // namespace

// Make refuses a kind that is not in this list, so a new print needs an entry here as well as its
// drawing code.
const std::vector<std::string>& SvgPrint::Kinds() {
  static const std::vector<std::string> kinds = {"plain",  "checks",     "dots",     "flowers", "hearts",
                                                 "plaid",  "scales",     "snowflakes", "sparkles", "stars",
                                                 "stripes", "waves",     "zigzag"};
  return kinds;
}

bool SvgPrint::IsKnown(std::string_view kind) {
  for (const auto& k : Kinds())
    if (k == kind) return true;
  return false;
}

// Cuts the subject by one edge of `clip` after another (Sutherland-Hodgman), each pass working on
// what the last one left. Only `clip` must be convex; the subject may be a zigzag band.
std::vector<float> SvgPrint::Clip(const std::vector<float>& subject, const std::vector<float>& clip) {
  std::vector<float> out = subject;
  const size_t n = clip.size() / 2;
  if (n < 3 || subject.size() < 6) return {};
  // Flips the sign for the opposite winding, so that `side` is positive on the inner side either
  // way.
  const float orient = SignedArea(clip) >= 0 ? 1.0f : -1.0f;
  for (size_t e = 0; e < n && out.size() >= 6; ++e) {
    const float ax = clip[2 * e], ay = clip[2 * e + 1];
    const float bx = clip[2 * ((e + 1) % n)], by = clip[2 * ((e + 1) % n) + 1];
    auto side = [&](float x, float y) { return orient * ((bx - ax) * (y - ay) - (by - ay) * (x - ax)); };
    std::vector<float> in = std::move(out);
    out.clear();
    const size_t m = in.size() / 2;
    for (size_t i = 0; i < m; ++i) {
      const float px = in[2 * i], py = in[2 * i + 1];
      const float qx = in[2 * ((i + 1) % m)], qy = in[2 * ((i + 1) % m) + 1];
      const float sp = side(px, py), sq = side(qx, qy);
      // A point exactly on the edge counts as inside and is kept.
      if (sp >= 0) {
        out.push_back(px);
        out.push_back(py);
      }
      if ((sp >= 0) != (sq >= 0)) {
        // One of the two values is negative and the other is not, so the divisor cannot be zero.
        // With sp = 3 and sq = -1, t is 0.75: the cut lies three quarters of the way to q.
        const float t = sp / (sp - sq);
        out.push_back(px + (qx - px) * t);
        out.push_back(py + (qy - py) * t);
      }
    }
  }
  if (out.size() < 6) return {};
  return out;
}

bool SvgPrint::DiscInside(float cx, float cy, float r, const std::vector<float>& poly) {
  const size_t n = poly.size() / 2;
  if (n < 3) return false;
  const float orient = SignedArea(poly) >= 0 ? 1.0f : -1.0f;
  for (size_t e = 0; e < n; ++e) {
    const float ax = poly[2 * e], ay = poly[2 * e + 1];
    const float bx = poly[2 * ((e + 1) % n)], by = poly[2 * ((e + 1) % n) + 1];
    const float len = std::hypot(bx - ax, by - ay);
    // A repeated point makes an edge without direction; skipping it also avoids a division by zero
    // below.
    if (len <= 0) continue;
    // Dividing the cross product by the edge length gives a distance in pixels, negative outside.
    // The disc fits when its centre is at least r inside every edge.
    const float d = orient * ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / len;
    if (d < r) return false;
  }
  return true;
}

// `scale` must be above zero, because the loop steps are multiples of it.
std::string SvgPrint::Make(std::string_view kind, const std::string& c, const std::vector<std::vector<float>>& areas,
                           float scale) {
  std::string out;
  if (kind == "plain" || !IsKnown(kind)) return out;
  for (const auto& area : areas) {
    float x0, y0, x1, y1;
    Bounds(area, x0, y0, x1, y1);
    if (IsMotif(kind)) {
      const float step = (kind == "dots" ? 8.0f : 10.0f) * scale;
      const float r = (kind == "dots" ? 2.8f : 3.6f) * scale;
      int row = 0;
      for (float y = y0 + step * 0.5f; y < y1; y += step * 0.85f, ++row) {
        // Odd rows move half a step to stagger the motifs. Dots at scale 1 stand 8 pixels apart in
        // rows 6.8 apart, every second row shifted by 4.
        const float shift = (row % 2) ? step * 0.5f : 0.0f;
        for (float x = x0 + step * 0.35f + shift; x < x1; x += step) {
          // Testing 0.9 r lets the tips of a star pass the outline by up to a tenth of its radius,
          // 0.36 pixels at scale 1.
          if (DiscInside(x, y, r * 0.9f, area)) out += Motif(kind, x, y, r, c);
        }
      }
      continue;
    }
    if (kind == "stripes") {
      const float h = 4.5f * scale, gap = 9.0f * scale;
      // Bands start and end a pixel outside the box, so their ends are shaped by the area's
      // outline alone.
      for (float y = y0 + 2; y < y1; y += gap) out += Polygon(Clip({x0 - 1, y, x1 + 1, y, x1 + 1, y + h, x0 - 1, y + h}, area), c);
    } else if (kind == "checks") {
      const float s = 6.0f * scale;
      int row = 0;
      for (float y = y0; y < y1; y += s, ++row) {
        // Columns advance by two squares and odd rows start one square in, which gives the
        // checkerboard.
        for (float x = x0 + ((row % 2) ? s : 0.0f); x < x1; x += 2 * s)
          out += Polygon(Clip({x, y, x + s, y, x + s, y + s, x, y + s}, area), c);
      }
    } else if (kind == "plaid") {
      const float s = 11.0f * scale, w = 4.0f * scale;
      for (float y = y0 + 3; y < y1; y += s) out += Polygon(Clip({x0 - 1, y, x1 + 1, y, x1 + 1, y + w, x0 - 1, y + w}, area), c, 0.45f);
      for (float x = x0 + 3; x < x1; x += s) out += Polygon(Clip({x, y0 - 1, x + w, y0 - 1, x + w, y1 + 1, x, y1 + 1}, area), c, 0.45f);
      // Thin solid lines over the see-through bands. At scale 1 the first band covers 3 to 7
      // pixels from the top and the first line starts at 8; both repeat every 11.
      for (float y = y0 + 8; y < y1; y += s) out += Polygon(Clip({x0 - 1, y, x1 + 1, y, x1 + 1, y + 1.2f, x0 - 1, y + 1.2f}, area), c);
    } else if (kind == "zigzag" || kind == "waves") {
      const float h = 3.5f * scale, gap = 10.0f * scale, wl = 8.0f * scale, amp = 2.5f * scale;
      // Runs past the bottom by the amplitude, since the crests of a band centred just below the
      // area still reach into it.
      for (float y = y0 + 3; y < y1 + amp; y += gap) {
        std::vector<float> top, poly;
        // A zigzag needs points only at its corners, every half wavelength; a wave takes eight per
        // wavelength to look round.
        for (float x = x0 - wl; x <= x1 + wl; x += (kind == "zigzag" ? wl * 0.5f : wl * 0.125f)) {
          float dy;
          if (kind == "zigzag") {
            // Rounding to a whole corner number keeps the float error of the growing x from
            // upsetting the up and down turns.
            dy = (static_cast<int>(std::lround((x - x0) / (wl * 0.5f))) % 2 == 0) ? -amp : amp;
          } else {
            dy = amp * std::sin((x - x0) / wl * 2 * kPi);
          }
          top.push_back(x);
          top.push_back(y + dy);
        }
        poly = top;
        // Goes back along the same points, moved down by h, to close the band into one ring.
        // Counting i down to 2 keeps the unsigned index from wrapping.
        for (size_t i = top.size(); i >= 2; i -= 2) {
          poly.push_back(top[i - 2]);
          poly.push_back(top[i - 1] + h);
        }
        out += Polygon(Clip(poly, area), c);
      }
    }
  }
  return out;
}

}  // namespace wobu
