/*
 * Builds outlines for stars, hearts, sparkles and flowers as SVG path text around a given centre,
 * then hands the text to P, which also measures its box. Y grows downwards as in SVG, so an angle
 * of -90 degrees points up. RotRect instead keeps a plain rectangle, adds a rotate transform and
 * works out the turned box itself.
 */
#include <cmath>

#include "Art.h"

namespace wobu::art {
namespace {
constexpr float kPi = 3.14159265f;
}

Shape Star(float cx, float cy, float r, float inner, float turn) {
  std::vector<float> xy;
  for (int i = 0; i < 10; ++i) {
    // Ten vertices lie 36 degrees apart, starting at the top when turn is 0. Even ones sit at r
    // and odd ones at r * inner, which makes five points.
    const float a = (-90.0f + turn + i * 36.0f) * kPi / 180.0f;
    const float rr = (i % 2 == 0) ? r : r * inner;
    xy.push_back(cx + rr * std::cos(a));
    xy.push_back(cy + rr * std::sin(a));
  }
  // Rounded points read friendlier than sharp ones: a path with short curves at each tip.
  std::string d;
  for (int i = 0; i < 10; ++i) {
    const float x = xy[2 * i], y = xy[2 * i + 1];
    d += (i == 0 ? "M" : "L") + F(x) + " " + F(y) + " ";
  }
  d += "Z";
  return P(d);
}

Shape Heart(float cx, float cy, float s) {
  const float h = s / 2;
  const std::string d = "M" + F(cx) + " " + F(cy + h * 0.85f) + " C" + F(cx - h * 1.1f) + " " + F(cy + h * 0.1f) + " " +
                        F(cx - h * 1.05f) + " " + F(cy - h * 0.95f) + " " + F(cx) + " " + F(cy - h * 0.4f) + " C" +
                        F(cx + h * 1.05f) + " " + F(cy - h * 0.95f) + " " + F(cx + h * 1.1f) + " " + F(cy + h * 0.1f) +
                        " " + F(cx) + " " + F(cy + h * 0.85f) + " Z";
  return P(d);
}

Shape Sparkle(float cx, float cy, float r) {
  // The curve controls sit close to the centre, so the four sides bend inwards between the tips.
  const float k = r * 0.22f;
  const std::string d = "M" + F(cx) + " " + F(cy - r) + " Q" + F(cx + k) + " " + F(cy - k) + " " + F(cx + r) + " " +
                        F(cy) + " Q" + F(cx + k) + " " + F(cy + k) + " " + F(cx) + " " + F(cy + r) + " Q" + F(cx - k) +
                        " " + F(cy + k) + " " + F(cx - r) + " " + F(cy) + " Q" + F(cx - k) + " " + F(cy - k) + " " +
                        F(cx) + " " + F(cy - r) + " Z";
  return P(d);
}

Shape Flower(float cx, float cy, float r) {
  std::string d;
  const float pr = r * 0.42f;
  for (int i = 0; i < 5; ++i) {
    const float a0 = (-90.0f + i * 72.0f - 30.0f) * kPi / 180.0f;
    const float a1 = (-90.0f + i * 72.0f + 30.0f) * kPi / 180.0f;
    const float am = (-90.0f + i * 72.0f) * kPi / 180.0f;
    const float x0 = cx + pr * std::cos(a0), y0 = cy + pr * std::sin(a0);
    const float x1 = cx + pr * std::cos(a1), y1 = cy + pr * std::sin(a1);
    // A quadratic curve only goes part of the way to its control point: with 1.25 r here, the
    // petal tip ends near 0.81 r.
    const float qx = cx + r * 1.25f * std::cos(am), qy = cy + r * 1.25f * std::sin(am);
    d += (i == 0 ? "M" : "L") + F(x0) + " " + F(y0) + " Q" + F(qx) + " " + F(qy) + " " + F(x1) + " " + F(y1) + " ";
  }
  d += "Z";
  return P(d);
}

Shape RotRect(float x, float y, float w, float h, float radius, float degrees, float px, float py) {
  Shape s = R(x, y, w, h, radius);
  s.transform = "rotate(" + F(degrees) + " " + F(px) + " " + F(py) + ")";
  const float a = degrees * kPi / 180.0f;
  const float c = std::cos(a), sn = std::sin(a);
  // R's box ignores the transform, so the four turned corners are boxed instead. A 10 by 4
  // rectangle at the origin turned 90 degrees about it spans x -4 to 0 and y 0 to 10.
  Box b;
  const float xs[2] = {x, x + w}, ys[2] = {y, y + h};
  for (float cx : xs)
    for (float cy : ys) {
      const float dx = cx - px, dy = cy - py;
      b.Add(px + dx * c - dy * sn, py + dx * sn + dy * c);
    }
  s.box = b;
  return s;
}

}  // namespace wobu::art
