/*
 * Handles SVG by text search instead of parsing. RootTag finds the root's start tag as a view into
 * the caller's text, and the attribute, frame and body readers all start from it. Input that does
 * not fit gives an empty result or nullopt, and the public methods return copies that outlive
 * their input.
 */
#include "collection/looks/SvgText.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace wobu {
namespace {

// The tag ends at the first '>', so no root attribute may hold that character in its value.
std::string_view RootTag(std::string_view svg) {
  const size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return {};
  const size_t close = svg.find('>', open);
  if (close == std::string_view::npos) return {};
  return svg.substr(open, close - open + 1);
}

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

std::optional<std::string> SvgText::RootAttribute(std::string_view svg, std::string_view name) {
  const std::string_view tag = RootTag(svg);
  // The leading space makes the whole name match: "width" is not found inside "stroke-width".
  const std::string key = " " + std::string(name) + "=\"";
  const size_t at = tag.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const size_t start = at + key.size();
  const size_t end = tag.find('"', start);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(tag.substr(start, end - start));
}

std::optional<Rect> SvgText::ViewBox(std::string_view svg) {
  const auto box = RootAttribute(svg, "viewBox");
  if (!box) return std::nullopt;
  float v[4];
  const char* p = box->c_str();
  for (float& f : v) {
    char* end = nullptr;
    f = std::strtof(p, &end);
    // No progress means no number, so a box with fewer than four values is refused.
    if (end == p) return std::nullopt;
    p = end;
    while (*p == ' ' || *p == ',') ++p;
  }
  // Written as a negated test so that NaN sizes are refused along with zero and negative ones.
  if (!(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
  return Rect{v[0], v[1], v[2], v[3]};
}

std::string SvgText::Body(std::string_view svg) {
  const std::string_view tag = RootTag(svg);
  if (tag.empty()) return {};
  // The tag is a view into `svg`, so the difference of the two pointers is its offset.
  const size_t start = static_cast<size_t>(tag.data() - svg.data()) + tag.size();
  const size_t end = svg.rfind("</svg>");
  if (end == std::string_view::npos || end < start) return {};
  return std::string(svg.substr(start, end - start));
}

std::string SvgText::InsertPrint(std::string_view svg, std::string_view extra) {
  std::string out(svg);
  if (extra.empty()) return out;
  // The text goes in before the marker, which stays, so a second print lands after the first and
  // is drawn over it.
  size_t at = out.find("<!--pattern-->");
  if (at == std::string::npos) at = out.rfind("</svg>");
  if (at == std::string::npos) return out;
  out.insert(at, extra);
  return out;
}

std::string SvgText::Document(const Rect& viewBox, std::string_view body, std::string_view rootAttributes) {
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(viewBox.width) + "\" height=\"" +
                    Num(viewBox.height) + "\" viewBox=\"" + Num(viewBox.x) + " " + Num(viewBox.y) + " " +
                    Num(viewBox.width) + " " + Num(viewBox.height) + "\"";
  if (!rootAttributes.empty()) {
    out += " ";
    out += rootAttributes;
  }
  out += ">\n";
  out += body;
  out += "</svg>\n";
  return out;
}

std::vector<std::vector<float>> SvgText::Areas(std::string_view text) {
  std::vector<std::vector<float>> areas;
  std::vector<float> current;
  // strtof needs a terminating zero, which a string_view does not promise.
  std::string s(text);
  const char* p = s.c_str();
  while (*p) {
    if (*p == '|') {
      // Three points are the least that make a polygon: "0,0 9,0 9,9|5,5" gives one area and drops
      // the lone point.
      if (current.size() >= 6) areas.push_back(current);
      current.clear();
      ++p;
      continue;
    }
    if (*p == ' ' || *p == ',') {
      ++p;
      continue;
    }
    char* end = nullptr;
    const float v = std::strtof(p, &end);
    if (end == p) {
      // Steps over a character that starts no number, so the loop moves on whatever the text
      // holds.
      ++p;
      continue;
    }
    current.push_back(v);
    p = end;
  }
  if (current.size() >= 6) areas.push_back(current);
  return areas;
}

}  // namespace wobu
