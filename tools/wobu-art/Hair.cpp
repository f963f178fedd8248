// Hair: a back mass (behind the head) by style, and a front cap with its fringe by bangs,
// plus the style's front strands.
#include <cmath>

#include "Art.h"

namespace wobu::art {
namespace {

constexpr float kPi = 3.14159265f;

// Base style for hair. The highlight is off because Front strokes its own shine band; thin locks
// take a copy with a narrower shade band.
BlobStyle Mass() {
  BlobStyle b;
  b.highlight = false;
  b.shadeBand = 6;
  return b;
}

// A scalloped outline around an ellipse (for curls): `n` bumps bulging outwards.
std::string Cloud(float cx, float cy, float rx, float ry, int n, float bump, float a0 = 0, float a1 = 360) {
  std::string d;
  // The small tolerance lets a full turn count as closed despite float rounding.
  const bool closed = a1 - a0 >= 359.9f;
  // A closed ring needs n points, since the last arc returns to the first; an open run needs n + 1
  // to land on a1. With n = 16 over 360 degrees the points are 22.5 apart and the last is at
  // 337.5.
  const int count = closed ? n : n + 1;
  for (int i = 0; i < count; ++i) {
    // The float product comes first, so the division by n is not an integer one. n must be at
    // least 1.
    const float a = (a0 + (a1 - a0) * i / n) * kPi / 180.0f;
    const float x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
    if (i == 0) {
      d += "M" + F(x) + " " + F(y);
    } else {
      // Angles grow clockwise on screen and the sweep flag is 1, so the arcs bulge outwards. SVG
      // enlarges a radius shorter than half the gap between two points, so bump has little effect
      // below that.
      d += " A" + F(bump) + " " + F(bump) + " 0 0 1 " + F(x) + " " + F(y);
    }
  }
  if (closed) {
    const float x = cx + rx * std::cos(a0 * kPi / 180.0f), y = cy + ry * std::sin(a0 * kPi / 180.0f);
    d += " A" + F(bump) + " " + F(bump) + " 0 0 1 " + F(x) + " " + F(y) + " Z";
  }
  return d;
}

// Deliberately left open at (41, -108): Fringe continues from there and closes the path.
const char* kTop = "M-41 -108 C-45 -142 -26 -167 0 -167 C26 -167 45 -142 41 -108";

// The colour is literal, so the tie does not follow the hair colour.
void Tie(Svg& s, float x, float y) {
  BlobStyle t;
  t.outlineWidth = 3.0f;
  t.highlight = false;
  s.Blob(E(x, y, 5.5f, 4.5f), "#FF6B8A", t);
}

// sway shifts the outer points but not the root near x = 26, so the tail bends instead of moving:
// a sway of 4 takes the tip from x = 64 to 68. Mirroring comes afterwards, so a positive sway
// points away from the head on either side.
void Tail(Svg& s, bool left, float sway) {
  // A tail of hair from the side of the head, swinging out and down.
  std::string d = "M26 -146 C52 -152 " + F(64 + sway) + " -128 " + F(58 + sway) + " -104 C" + F(53 + sway) + " -90 " +
                  F(58 + sway) + " -80 " + F(64 + sway) + " -72 C" + F(46 + sway) + " -74 " + F(40 + sway * 0.5f) +
                  " -92 42 -108 C43 -122 38 -130 28 -134 Z";
  Shape sh = P(d);
  if (left) sh = Mirrored(sh);
  BlobStyle b = Mass();
  b.ax = left ? 0.6f : 0.2f;
  s.Blob(sh, "hair", b);
  Shape strand = P("M34 -138 C48 -130 " + F(50 + sway) + " -108 " + F(52 + sway) + " -94");
  if (left) strand = Mirrored(strand);
  s.Line(strand, "hair.s", 2.5f);
  // Drawn last to cover the root of the tail.
  Tie(s, left ? -30 : 30, -142);
}

// Picks the mass behind the head by style name. A style with no branch still gets a file, but with
// no hair in it.
void Back(const std::string& root, const std::string& style) {
  Svg s;
  BlobStyle m = Mass();
  // Shared by the short, tied, braided and bun styles, which differ only in what is added before
  // or after it.
  const std::string base = "M-43 -124 C-47 -160 -22 -169 0 -169 C22 -169 47 -160 43 -124 C45 -108 42 -96 36 -92 "
                           "L-36 -92 C-42 -96 -45 -108 -43 -124 Z";
  if (style == "bob") {
    s.Blob(P("M-44 -126 C-47 -162 -22 -170 0 -170 C22 -170 47 -162 44 -126 L46 -100 Q47 -88 38 -88 Q30 -89 31 -98 "
             "L-31 -98 Q-30 -89 -38 -88 Q-47 -88 -46 -100 Z"),
           "hair", m);
  } else if (style == "long" || style == "wavy") {
    if (style == "long") {
      s.Blob(P("M-44 -126 C-47 -162 -22 -170 0 -170 C22 -170 47 -162 44 -126 C47 -100 51 -78 49 -56 Q34 -50 24 -60 "
               "L-24 -60 Q-34 -50 -49 -56 C-51 -78 -47 -100 -44 -126 Z"),
             "hair", m);
    } else {
      s.Blob(P("M-44 -126 C-47 -162 -22 -170 0 -170 C22 -170 47 -162 44 -126 C52 -112 40 -100 48 -88 C56 -76 44 -68 "
               "50 -56 Q36 -48 26 -60 L-26 -60 Q-36 -48 -50 -56 C-44 -68 -56 -76 -48 -88 C-40 -100 -52 -112 -44 -126 Z"),
             "hair", m);
    }
    s.Line(P("M-40 -100 C-42 -86 -40 -72 -44 -62 M40 -100 C42 -86 40 -72 44 -62"), "hair.s", 2.5f);
  } else if (style == "short") {
    s.Blob(P(base), "hair", m);
  } else if (style == "pixie") {
    s.Blob(P("M-43 -124 C-47 -160 -22 -170 0 -170 C22 -170 47 -160 43 -124 L46 -112 L40 -110 L43 -100 L35 -100 "
             "L-35 -100 L-43 -100 L-40 -110 L-46 -112 Z"),
           "hair", m);
  } else if (style == "ponytail") {
    s.Blob(P(base), "hair", m);
    Tail(s, false, 0);
  } else if (style == "twintails") {
    s.Blob(P(base), "hair", m);
    Tail(s, false, 0);
    Tail(s, true, 0);
  } else if (style == "sidetail") {
    s.Blob(P(base), "hair", m);
    Tail(s, true, 4);
  } else if (style == "braid") {
    // Just the base here; the braid itself hangs in front of the shoulder and is drawn by Front.
    s.Blob(P(base), "hair", m);
  } else if (style == "bun") {
    // The bun goes before the base, which hides its lower half: the disc spans y -183 to -153 and
    // the base peaks at -169.
    s.Blob(C(0, -168, 15), "hair", m);
    s.Line(P("M-9 -170 Q0 -160 9 -170"), "hair.s", 2.4f);
    s.Blob(P(base), "hair", m);
  } else if (style == "doubleBuns") {
    s.Blob(C(-29, -160, 13.5f), "hair", m);
    s.Blob(C(29, -160, 13.5f), "hair", m);
    s.Blob(P(base), "hair", m);
  } else if (style == "curly") {
    s.Blob(P(Cloud(0, -122, 46, 40, 16, 9)), "hair", m);
  }
  s.Write(root, "Art/Girl/Hair/Back_" + style + ".svg");
}

// The fringe edge from the right lock back to the left one, by bangs style.
std::string Fringe(const std::string& bangs, const std::string& style) {
  // Curly hair ignores the bangs, so its three front files share this fringe and differ only by
  // the parting strokes in Front.
  if (style == "curly") {
    // Curls along the forehead.
    return " L38 -102 Q35 -114 31 -122 A6 6 0 0 1 20 -126 A6 6 0 0 1 8 -128 A6 6 0 0 1 -4 -128 A6 6 0 0 1 -16 -127 "
           "A6 6 0 0 1 -28 -124 Q-34 -114 -38 -102 Z";
  }
  // Each fringe starts with a space and an L because it is appended to kTop. It runs from right to
  // left, and its Z joins (-38, -100) to kTop's start.
  if (bangs == "side") {
    return " L38 -100 Q34 -118 29 -129 Q24 -141 16 -149 Q10 -132 -4 -126 Q-16 -121 -28 -118 Q-34 -112 -38 -100 Z";
  }
  if (bangs == "parted") {
    return " L38 -100 Q34 -122 21 -135 Q10 -142 2 -151 Q-9 -142 -21 -135 Q-34 -122 -38 -100 Z";
  }
  // straight: rounded clumps across the forehead.
  return " L38 -100 Q35 -114 31 -124 Q27 -120 22 -128 Q17 -119 11 -128 Q5 -119 0 -128 Q-5 -119 -11 -128 Q-17 -119 "
         "-22 -128 Q-27 -120 -31 -124 Q-35 -114 -38 -100 Z";
}

// Side locks come first so the cap covers their roots; shine, strands and the braid follow on top.
void Front(const std::string& root, const std::string& style, const std::string& bangs) {
  Svg s;
  BlobStyle cap = Mass();
  cap.shadeBand = 4;
  cap.ax = 0.3f;
  cap.ay = 0.1f;
  // Strands in front of the shoulders for long hair.
  if (style == "long" || style == "wavy") {
    const std::string lock = style == "long"
                                 ? "M30 -118 C42 -110 44 -92 42 -76 Q40 -70 35 -72 C36 -88 34 -102 28 -112 Z"
                                 : "M30 -118 C44 -110 38 -98 44 -88 C48 -80 40 -72 36 -74 C38 -82 32 -92 34 -100 "
                                   "C35 -106 32 -110 28 -112 Z";
    BlobStyle l = Mass();
    l.shadeBand = 3;
    s.Blob(P(lock), "hair", l);
    s.Blob(Mirrored(P(lock)), "hair", l);
  }
  if (style == "bob" || style == "curly") {
    // Rounded ends framing the cheeks.
    const std::string end = "M30 -120 C40 -116 44 -104 42 -96 Q38 -90 33 -93 C34 -100 32 -108 27 -112 Z";
    BlobStyle l = Mass();
    l.shadeBand = 3;
    s.Blob(P(end), "hair", l);
    s.Blob(Mirrored(P(end)), "hair", l);
  }
  std::string top = kTop;
  if (style == "pixie") top = "M-41 -108 C-45 -142 -26 -167 0 -167 C26 -167 45 -142 41 -108";
  s.Blob(P(top + Fringe(bangs, style)), "hair", cap);
  // A soft shine band across the crown, and a couple of strand lines.
  s.Line(P("M-25 -150 Q-8 -160 10 -157"), "hair.h", 4.5f);
  s.Line(P("M16 -156 Q20 -155 24 -152"), "hair.h", 4.5f);
  if (bangs == "side") s.Line(P("M14 -146 Q6 -132 -8 -127"), "hair.s", 2.2f);
  if (bangs == "parted") s.Line(P("M2 -160 L2 -151"), "hair.s", 2.2f);
  if (style == "pixie") {
    s.Blob(P("M-36 -150 L-46 -158 L-38 -140 Z"), "hair", Mass());
    s.Blob(P("M36 -150 L46 -158 L38 -140 Z"), "hair", Mass());
  }
  if (style == "braid") {
    // A braid over the right shoulder.
    BlobStyle b = Mass();
    b.shadeBand = 2.5f;
    // Five ellipses 8.5 apart, from y = -108 to -74, drift right and shrink from 7 to 5.8 in half
    // width. Their half height of 6 makes neighbours overlap, and the alternating tilt gives the
    // plaited look.
    for (int i = 0; i < 5; ++i) {
      const float y = -108 + i * 8.5f;
      const float x = 33 + i * 0.8f;
      s.Blob(E(x, y, 7.0f - i * 0.3f, 6.0f, i % 2 ? 20.0f : -20.0f), "hair", b);
    }
    // Sits where the last ellipse ends, so it closes the gap to the loose tip below.
    Tie(s, 37, -66);
    s.Blob(P("M33 -63 Q37 -52 34 -46 Q40 -52 41 -63 Z"), "hair", b);
  }
  s.Write(root, "Art/Girl/Hair/Front_" + style + "_" + bangs + ".svg");
}

}  // namespace

// Twelve styles give 12 back files and 36 front files. A new style needs a branch in Back; Front
// and Fringe cope without one and draw the plain cap.
void WriteHair(const std::string& root) {
  for (const char* style : {"bob", "braid", "bun", "curly", "doubleBuns", "long", "pixie", "ponytail", "short",
                            "sidetail", "twintails", "wavy"}) {
    Back(root, style);
    for (const char* bangs : {"straight", "side", "parted"}) Front(root, style, bangs);
  }
}

}  // namespace wobu::art
