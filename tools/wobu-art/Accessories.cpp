// Accessories of the girl by slot: head, face, neck, back, wings, tail and the item in her hand.
// Painted with the accessory's own colour ("acc") plus fixed or look colours where a thing has
// a colour of its own (a halo's glow, a lollipop's stick).
#include <cmath>
#include <functional>
#include <map>

#include "Art.h"

namespace wobu::art {
namespace {

using namespace rig;
using Draw = std::function<void(Svg&)>;

// The style for an accessory's main pieces: a 4.5 outline and a shade band of 4, with the shade
// and highlight switches left at BlobStyle's defaults. It returns a fresh value, so a caller can
// adjust its copy, while a change here reaches every slot from hats to wings.
BlobStyle A() {
  BlobStyle b;
  b.outlineWidth = 4.5f;
  b.shadeBand = 4;
  b.hw = 0.22f;
  b.hh = 0.12f;
  return b;
}
// The style for trims and small parts: a thinner outline, half the shade band of A and no
// highlight. Bow raises the outline to 3.5 for its loops.
BlobStyle T() {
  BlobStyle b;
  b.outlineWidth = 3.0f;
  b.highlight = false;
  b.shadeBand = 2;
  return b;
}
// Neither shade nor highlight, for details too small to carry them. Callers pass a thinner outline
// for the tiniest ones, down to 1.2 for the sparkle beside the wand.
BlobStyle NoShade(float w = 3.0f) {
  BlobStyle b;
  b.outlineWidth = w;
  b.highlight = false;
  b.shade = false;
  return b;
}

// An ellipse as path text, so it can be joined to another outline in a single path. It starts at
// the left end, arcs to the right end and arcs back; two halves are needed because an SVG arc that
// ends where it starts draws nothing. For (0, -118, 32, 28) it runs from -32 -118 to 32 -118 and
// home again.
std::string EllipsePath(float cx, float cy, float rx, float ry) {
  return "M" + F(cx - rx) + " " + F(cy) + " A" + F(rx) + " " + F(ry) + " 0 1 0 " + F(cx + rx) + " " + F(cy) + " A" +
         F(rx) + " " + F(ry) + " 0 1 0 " + F(cx - rx) + " " + F(cy) + " Z";
}

Shape EvenOdd(const std::string& d) {
  // Under the even-odd rule a region inside two outlines is left empty, so an inner outline
  // becomes a hole whichever way round it is drawn. With SVG's default rule the hole would depend
  // on the two directions being opposite.
  Shape s = P(d);
  s.geom += " fill-rule=\"evenodd\"";
  return s;
}

// A hood framing the face: a ring around the face opening.
const char* kHoodOuter = "M-49 -96 C-60 -132 -44 -179 0 -180 C44 -179 60 -132 49 -96 Q45 -84 28 -86 L-28 -86 "
                         "Q-45 -84 -49 -96 Z ";

// The opening is 64 wide and 56 high, from y -146 down to -90, while the outer edge runs from -180
// to -86. The animal hoods paint ears, eyes, spikes or a fin first and call this afterwards, so
// the ring hides the lower ends of those parts.
void Hood(Svg& s) {
  BlobStyle h = A();
  h.ax = 0.25f;
  h.ay = 0.12f;
  h.hx = 0.28f;
  h.hy = 0.12f;
  h.hw = 0.16f;
  h.hh = 0.06f;
  s.Blob(EvenOdd(kHoodOuter + EllipsePath(0, -118, 32, 28)), "acc", h);
}

// A pair of round ears at x and -x. The inner colour is a little over half the radius and sits 1
// lower: for r = 13 it is 7.15, which leaves a broad rim of the accessory's colour.
void Ears(Svg& s, float x, float y, float r, const std::string& inner) {
  for (float side : {-1.0f, 1.0f}) {
    s.Blob(C(x * side, y, r), "acc", A());
    s.Flat(C(x * side, y + 1, r * 0.55f), inner);
  }
}

// A bow of two loops and a knot at (x, y), `w` across.
void Bow(Svg& s, float x, float y, float w, const std::string& tone, float turn = 0) {
  // Everything scales with w. For w = 34, h is 12.24, the loops end 17 to either side of the
  // centre and the knot has radius 34 * 0.12 + 1.5 = 5.58.
  const float h = w * 0.36f;
  for (float side : {-1.0f, 1.0f}) {
    Shape loop = P("M" + F(x) + " " + F(y) + " C" + F(x + side * w * 0.25f) + " " + F(y - h * 1.6f) + " " +
                   F(x + side * w * 0.55f) + " " + F(y - h * 1.2f) + " " + F(x + side * w * 0.5f) + " " + F(y) + " C" +
                   F(x + side * w * 0.55f) + " " + F(y + h * 1.2f) + " " + F(x + side * w * 0.25f) + " " +
                   F(y + h * 1.6f) + " " + F(x) + " " + F(y) + " Z");
    if (turn != 0) {
      // The turn is about the knot's centre, where both loops start, so they stay joined there.
      // The knot is round and needs no turn.
      loop.transform = "rotate(" + F(turn) + " " + F(x) + " " + F(y) + ")";
    }
    BlobStyle b = T();
    b.outlineWidth = 3.5f;
    s.Blob(loop, tone, b);
  }
  // The knot comes last, to cover the point where the loops meet.
  s.Blob(C(x, y, w * 0.12f + 1.5f), tone, T());
}

// ---- head ----

std::map<std::string, Draw> HeadKinds() {
  // Each key is a kind's name and becomes the file name in WriteKinds, so renaming a key renames
  // the drawing. In all these drawings y grows downwards, as in SVG: the crown of the head is near
  // -180 and the chin near -90. Later calls paint over earlier ones, so the order inside a drawing
  // matters.
  std::map<std::string, Draw> k;
  k["antenna"] = [](Svg& s) {
    s.Rod(P("M0 -164 L0 -188"), "#9AA5B1", 3);
    // The ball hides the rod's upper end, and the base plate painted after it hides the foot.
    s.Blob(C(0, -192, 6), "acc", A());
    s.Blob(R(-8, -170, 16, 7, 3), "#9AA5B1", T());
  };
  k["antennae"] = [](Svg& s) {
    // Pairs are drawn by multiplying each x by side. For side 1 the stalk goes from 10 -162 to 24
    // -190, for side -1 from -10 -162 to -24 -190, and the y values stay the same.
    for (float side : {-1.0f, 1.0f}) {
      s.Rod(P("M" + F(side * 10) + " -162 Q" + F(side * 14) + " -182 " + F(side * 24) + " -190"), "#3B2A33", 2.5f);
      s.Blob(C(side * 25, -192, 5.5f), "acc", A());
    }
  };
  k["aviatorCap"] = [](Svg& s) {
    BlobStyle b = A();
    b.ay = 0.1f;
    // One outline holds both the cap and its ear flaps: it goes over the crown, down to y -104 at
    // the sides, and back along the brow at about -140, which leaves the face free.
    s.Blob(P("M-43 -122 C-46 -156 -24 -172 0 -172 C24 -172 46 -156 43 -122 L44 -104 Q40 -98 35 -102 L33 -124 Q30 -134 "
             "20 -138 Q0 -144 -20 -138 Q-30 -134 -33 -124 L-35 -102 Q-40 -98 -44 -104 Z"),
           "acc", b);
    s.Line(P("M-30 -140 Q0 -152 30 -140"), "acc.s", 2.5f);
    s.Line(P("M0 -170 L0 -146"), "acc.s", 2.2f);
  };
  k["batClip"] = [](Svg& s) {
    s.Blob(P("M22 -152 Q26 -160 30 -152 Q34 -160 38 -152 Q42 -156 46 -160 Q46 -148 38 -146 Q34 -142 30 -146 Q26 -142 22 "
             "-146 Q14 -148 14 -160 Q18 -156 22 -152 Z"),
           "acc", T());
    // The wings reach from x 14 to 46, so eyes at 28 and 32 sit evenly about the middle, 30.
    s.Flat(C(28, -150, 1.1f), "#FF5A5A");
    s.Flat(C(32, -150, 1.1f), "#FF5A5A");
  };
  k["beanie"] = [](Svg& s) {
    BlobStyle b = A();
    b.ay = 0.15f;
    s.Blob(P("M-44 -142 C-44 -176 -22 -186 0 -186 C22 -186 44 -176 44 -142 Z"), "acc", b);
    // The ribs run on to y -146, below the upper edge of the band at -150. The band is painted
    // next and hides their ends.
    s.Line(P("M-20 -180 L-22 -146 M0 -186 L0 -146 M20 -180 L22 -146"), "acc.s", 2.2f);
    s.Blob(R(-47, -150, 94, 13, 6), "acc.s", T());
    s.Blob(C(0, -190, 9), "#FFFFFF", A());
  };
  k["beret"] = [](Svg& s) {
    s.Blob(E(6, -164, 40, 13, -8), "acc", A());
    s.Rod(P("M6 -177 L8 -184"), "acc", 3);
  };
  k["bow"] = [](Svg& s) { Bow(s, 24, -160, 34, "acc", 12); };
  k["bunCovers"] = [](Svg& s) {
    for (float side : {-1.0f, 1.0f}) {
      s.Blob(C(side * 29, -160, 15), "acc", A());
      s.Line(P("M" + F(side * 17) + " -160 Q" + F(side * 29) + " -154 " + F(side * 41) + " -160"), "acc.s", 2.2f);
      // The cords have a fixed red, so they stay the same whatever colour the covers take.
      s.Rod(P("M" + F(side * 40) + " -152 Q" + F(side * 46) + " -140 " + F(side * 44) + " -128"), "#E84A5F", 2.2f);
    }
  };
  k["bunnyEars"] = [](Svg& s) {
    // The same curve is stroked twice, 6 wide and then 3 wide, which leaves a border of 1.5 along
    // each side. Both path texts must stay equal. Other bands, rings and straps below get their
    // borders the same way.
    s.Line(P("M-40 -130 Q0 -182 40 -130"), "acc.o", 6);
    s.Line(P("M-40 -130 Q0 -182 40 -130"), "acc", 3);
    for (float side : {-1.0f, 1.0f}) {
      // The tilt is multiplied by side as well as the position; without that both ears would lean
      // the same way.
      Shape ear = E(side * 17, -190, 9, 26, side * 12);
      s.Blob(ear, "acc", A());
      s.Flat(E(side * 17, -187, 4.5f, 18, side * 12), "#FFB3C6");
    }
  };
  k["bunnyHood"] = [](Svg& s) {
    for (float side : {-1.0f, 1.0f}) {
      s.Blob(E(side * 18, -196, 10, 26, side * 14), "acc", A());
      s.Flat(E(side * 18, -193, 5, 18, side * 14), "#FFB3C6");
    }
    // The hood goes over the roots of the ears, which reach down to about -170, below the hood's
    // top.
    Hood(s);
  };
  k["bearHood"] = [](Svg& s) {
    Ears(s, 34, -166, 13, "acc.h");
    Hood(s);
  };
  k["candyClip"] = [](Svg& s) {
    // The inner points of the wrapper ends, x 18 and 38, lie under the sweet painted after them,
    // so no gap shows between the parts.
    s.Blob(P("M18 -156 L10 -162 L10 -148 Z"), "acc", T());
    s.Blob(P("M38 -150 L46 -144 L46 -158 Z"), "acc", T());
    s.Blob(E(28, -153, 11, 7, -15), "acc", A());
    s.Line(P("M22 -158 Q26 -150 24 -147 M30 -160 Q34 -152 32 -148"), "#FFFFFF", 2);
  };
  k["catEars"] = [](Svg& s) {
    for (float side : {-1.0f, 1.0f}) {
      Shape ear = P("M" + F(side * 14) + " -162 L" + F(side * 30) + " -190 L" + F(side * 40) + " -150 Z");
      s.Blob(ear, "acc", A());
      // The pink triangle stays inside the ear on every side: its tip is at -181 where the ear's
      // is at -190.
      s.Flat(P("M" + F(side * 20) + " -162 L" + F(side * 30) + " -181 L" + F(side * 35) + " -156 Z"), "#FFB3C6");
    }
  };
  k["chefHat"] = [](Svg& s) {
    BlobStyle b = A();
    s.Blob(P("M-30 -150 C-48 -158 -46 -190 -24 -188 C-22 -206 22 -206 24 -188 C46 -190 48 -158 30 -150 Z"), "acc", b);
    // The band covers y -160 to -144 and with it the lower edge of the puffed top, which ends at
    // -150.
    s.Blob(R(-32, -160, 64, 16, 4), "acc", T());
    s.Line(P("M-12 -158 L-14 -178 M12 -158 L14 -178"), "acc.s", 2.2f);
  };
  k["cherryClip"] = [](Svg& s) {
    // Both stems end at 34 -166, where the leaf begins too. The cherries are painted last, over
    // the lower ends of the stems.
    s.Rod(P("M22 -146 Q26 -162 34 -166 M34 -146 Q32 -158 34 -166"), "#4E8B3A", 1.8f);
    s.Blob(P("M34 -166 Q42 -174 48 -166 Q42 -162 34 -166 Z"), "#6BBF59", T());
    s.Blob(C(21, -142, 6.5f), "acc", A());
    s.Blob(C(35, -142, 6.5f), "acc", A());
  };
  k["cowboyHat"] = [](Svg& s) {
    BlobStyle b = A();
    s.Blob(P("M-58 -150 Q-60 -160 -48 -158 Q0 -146 48 -158 Q60 -160 58 -150 Q40 -136 0 -138 Q-40 -136 -58 -150 Z"), "acc",
           b);
    // The crown is painted after the brim, so its lower edge lies on top and the brim seems to
    // pass behind it. The other brimmed hats keep this order.
    s.Blob(P("M-28 -152 C-30 -176 -26 -190 -12 -186 Q0 -178 12 -186 C26 -190 30 -176 28 -152 Q0 -146 -28 -152 Z"), "acc",
           b);
    s.Line(P("M-28 -156 Q0 -150 28 -156"), "#7A4A2A", 4);
  };
  k["crown"] = [](Svg& s) {
    s.Blob(P("M-24 -158 L-28 -186 L-14 -172 L0 -192 L14 -172 L28 -186 L24 -158 Q0 -152 -24 -158 Z"), "acc", A());
    s.Blob(C(0, -166, 4), "#E84A5F", T());
    s.Blob(C(-14, -164, 3), "#4FC3F7", T());
    s.Blob(C(14, -164, 3), "#4FC3F7", T());
    // The balls sit on the three tall points of the crown, the middle one at y -193 because that
    // point is 6 higher than the outer two. The comparison with 0 is exact, as x comes straight
    // from the list.
    for (float x : {-28.0f, 0.0f, 28.0f}) s.Blob(C(x, x == 0 ? -193 : -187, 3), "acc", T());
  };
  k["darkHalo"] = [](Svg& s) {
    // Three strokes on one ring, widest first: a faint glow 10 wide, a border 7 wide and the
    // colour 3.5 wide. The glow shows 1.5 beyond the border on each side. In the reverse order the
    // wide strokes would bury the narrow ones.
    s.Line(E(0, -188, 24, 7), "#7E57C2", 10, 0.35f);
    s.Line(E(0, -188, 24, 7), "acc.o", 7);
    s.Line(E(0, -188, 24, 7), "acc", 3.5f);
    for (float side : {-1.0f, 1.0f})
      s.Blob(P("M" + F(side * 24) + " -156 Q" + F(side * 34) + " -166 " + F(side * 32) + " -176 Q" + F(side * 28) +
               " -166 " + F(side * 18) + " -162 Z"),
             "acc", T());
  };
  k["deerstalker"] = [](Svg& s) {
    BlobStyle b = A();
    s.Blob(P("M-44 -140 C-44 -172 -22 -180 0 -180 C22 -180 44 -172 44 -140 Z"), "acc", b);
    // The peaks at the sides overlap the cap from x 40 to 44, so they stay attached to it.
    s.Blob(P("M-44 -146 Q-56 -146 -58 -138 Q-50 -134 -40 -140 Z"), "acc.s", T());
    s.Blob(P("M44 -146 Q56 -146 58 -138 Q50 -134 40 -140 Z"), "acc.s", T());
    s.Line(P("M-30 -176 L30 -146 M30 -176 L-30 -146 M-40 -160 L40 -160"), "acc.s", 2);
    s.Blob(C(0, -182, 4), "acc.s", T());
  };
  k["dinoHood"] = [](Svg& s) {
    // Four spikes at -150, -120, -90 and -60 degrees, where -90 is straight up because y grows
    // downwards. For i = 2 the base is centred on 0 -178 and the tip is at 0 -196. Hood follows
    // and covers the bases, so only the outer parts of the spikes show.
    for (int i = 0; i < 4; ++i) {
      const float a = (-150.0f + i * 30.0f) * 3.14159265f / 180.0f;
      const float x = 52 * std::cos(a) * 0.95f, y = -128 + 50 * std::sin(a);
      const float tx = 70 * std::cos(a) * 0.95f, ty = -128 + 68 * std::sin(a);
      s.Blob(P("M" + F(x - 9) + " " + F(y + 4) + " L" + F(tx) + " " + F(ty) + " L" + F(x + 9) + " " + F(y + 4) + " Z"),
             "#FFD166", T());
    }
    Hood(s);
  };
  k["fireHelmet"] = [](Svg& s) {
    BlobStyle b = A();
    // The brim reaches further to the right, to x 60 against -56 on the left. The dome is painted
    // over it.
    s.Blob(P("M-56 -142 Q-50 -134 -40 -140 L40 -140 Q54 -132 60 -144 Q50 -152 44 -150 Z"), "acc.s", b);
    s.Blob(P("M-42 -142 C-44 -178 -20 -186 0 -186 C20 -186 44 -178 42 -142 Z"), "acc", b);
    s.Line(P("M0 -186 L0 -144"), "acc.h", 4);
    s.Blob(P("M-10 -160 L10 -160 L12 -146 L-12 -146 Z"), "#FFD54F", T());
  };
  k["flowerCrown"] = [](Svg& s) {
    s.Line(P("M-42 -140 Q0 -172 42 -140"), "#6BBF59", 4);
    // The two arrays are read in step and give five points on an arc that is highest in the
    // middle. A sixth flower needs an entry in both and a higher loop limit.
    const float xs[] = {-36, -19, 0, 19, 36};
    const float ys[] = {-146, -158, -163, -158, -146};
    for (int i = 0; i < 5; ++i) {
      // The odd flowers, second and fourth, take the accessory's colour and the other three are
      // white, so the crown begins and ends with white.
      s.Blob(Flower(xs[i], ys[i], 7), i % 2 ? "acc" : "#FFFFFF", T());
      s.Flat(C(xs[i], ys[i], 2.4f), "#FFD54F");
    }
  };
  k["foxEars"] = [](Svg& s) {
    for (float side : {-1.0f, 1.0f}) {
      s.Blob(P("M" + F(side * 12) + " -162 Q" + F(side * 22) + " -206 " + F(side * 36) + " -196 Q" + F(side * 44) +
               " -172 " + F(side * 40) + " -150 Z"),
             "acc", A());
      // The white inner ear is drawn with the same kind of curve as the outer one, moved inwards,
      // so the rim keeps a similar width all the way up.
      s.Flat(P("M" + F(side * 19) + " -162 Q" + F(side * 25) + " -192 " + F(side * 33) + " -188 Q" + F(side * 37) +
               " -170 " + F(side * 35) + " -156 Z"),
             "#FFFFFF");
    }
  };
  k["frogHood"] = [](Svg& s) {
    for (float side : {-1.0f, 1.0f}) {
      s.Blob(C(side * 22, -178, 13), "acc", A());
      s.Blob(C(side * 22, -179, 8), "#FFFFFF", T());
      s.Flat(C(side * 22, -178, 4.5f), "#2B2B2B");
    }
    // The hood overlaps the lower part of the eyes, so they look set into it.
    Hood(s);
  };
  k["hairclip"] = [](Svg& s) {
    s.Blob(RotRect(16, -146, 20, 6, 3, -25, 26, -143), "acc", T());
    s.Blob(Star(34, -150, 6), "acc", T());
  };
  k["halo"] = [](Svg& s) {
    // The glow is 12 wide and faint, and shows 2.5 beyond the 7 wide border on each side.
    s.Line(E(0, -190, 24, 7), "acc", 12, 0.3f);
    s.Line(E(0, -190, 24, 7), "acc.o", 7);
    s.Line(E(0, -190, 24, 7), "acc", 4);
    s.Line(P("M-14 -195 Q0 -198 10 -196"), "#FFFFFF", 1.8f);
  };
  k["headband"] = [](Svg& s) {
    s.Line(P("M-42 -128 Q0 -150 42 -128"), "acc.o", 11);
    s.Line(P("M-42 -128 Q0 -150 42 -128"), "acc", 7);
    // The two loose ends of the knot are only on the right, so this drawing is not symmetric.
    s.Blob(P("M40 -132 Q52 -126 60 -112 L54 -110 Q48 -120 40 -124 Z"), "acc", T());
    s.Blob(P("M40 -130 Q54 -132 62 -124 L58 -118 Q50 -124 40 -124 Z"), "acc", T());
    s.Blob(C(-2, -140, 5), "#FFFFFF", T());
  };
  k["headdress"] = [](Svg& s) {
    s.Blob(P("M-38 -150 Q0 -186 38 -150 L34 -144 Q0 -174 -34 -144 Z"), "acc", T());
    for (int i = -3; i <= 3; ++i) {
      const float x = i * 10.0f;
      // The frill follows the curve of the band: y is -172 in the middle and -162.4 at i = 3 or
      // -3. The floating-point fabs is used so that the slope of 3.2 applies to both sides alike.
      const float y = -166 + std::fabs(static_cast<float>(i)) * 3.2f - 6;
      s.Blob(C(x, y, 5), "acc", NoShade());
    }
    Bow(s, 34, -150, 16, "#3B2A33");
  };
  k["hibiscus"] = [](Svg& s) {
    // Five petals 72 degrees apart make a full circle around 32 -146. The first is straight up at
    // 32 -155, since sin(-90) is -1.
    for (int i = 0; i < 5; ++i) {
      const float a = (-90.0f + i * 72.0f) * 3.14159265f / 180.0f;
      s.Blob(E(32 + 9 * std::cos(a), -146 + 9 * std::sin(a), 8, 6, i * 72.0f), "acc", T());
    }
    s.Flat(C(32, -146, 4), "acc.s");
    s.Rod(P("M32 -146 L40 -156"), "#FFD54F", 1.5f);
  };
  k["kanzashi"] = [](Svg& s) {
    s.Rod(P("M16 -160 L44 -140"), "#C79A5B", 2.5f);
    s.Blob(Flower(22, -156, 8), "acc", T());
    s.Flat(C(22, -156, 2.5f), "#FFD54F");
    // Three strings 4 apart, each ending 4 lower than the one before: -136, -132 and -128. Each
    // bead sits 2 below the end of its string and so has to move by the same step.
    for (int i = 0; i < 3; ++i) {
      s.Line(P("M" + F(26 + i * 4) + " -150 L" + F(26 + i * 4) + " " + F(-136 + i * 4)), "#C79A5B", 1.4f);
      s.Blob(C(26 + i * 4, -134 + i * 4, 2.6f), "acc", NoShade(1.5f));
    }
  };
  k["knightHelmet"] = [](Svg& s) {
    BlobStyle h = A();
    // The plume is painted before the helmet, which covers its root.
    s.Blob(P("M-8 -178 Q0 -206 26 -214 Q18 -196 14 -178 Z"), "#E84A5F", T());
    // The same construction as the hood, with an opening a little smaller: 60 wide and 52 high,
    // from y -142 to -90. The brow line below stays just above that opening, at -149 in the
    // middle.
    s.Blob(EvenOdd("M-47 -92 C-56 -134 -42 -180 0 -181 C42 -180 56 -134 47 -92 Q24 -86 0 -86 Q-24 -86 -47 -92 Z " +
                   EllipsePath(0, -116, 30, 26)),
           "acc", h);
    s.Line(P("M0 -180 L0 -146"), "acc.s", 3);
    s.Line(P("M-30 -144 Q0 -154 30 -144"), "acc.o", 2.5f);
  };
  k["leafBeret"] = [](Svg& s) {
    // Five leaves at -180, -135, -90, -45 and 0 degrees on a flattened arc: the first is centred
    // on -30 -164, the third on 0 -176. The turn grows by the same 45 degrees, so the leaves fan
    // out.
    for (int i = 0; i < 5; ++i) {
      const float a = (-180.0f + i * 45.0f) * 3.14159265f / 180.0f;
      s.Blob(E(30 * std::cos(a), -160 + 12 * std::sin(a) - 4, 14, 7, i * 45.0f - 180), "acc", T());
    }
    s.Rod(P("M0 -172 Q2 -184 8 -188"), "#6B8E23", 3);
  };
  k["nurseCap"] = [](Svg& s) {
    s.Blob(P("M-24 -156 Q-26 -172 -16 -176 L16 -176 Q26 -172 24 -156 Q0 -150 -24 -156 Z"), "acc", A());
    // The cross fits a square 15 wide, from x -7.5 to 7.5 and y -172 to -157, with arms 5 thick.
    // It is a single outline, so there are no seams where the arms cross.
    s.Blob(P("M-2.5 -172 L2.5 -172 L2.5 -167 L7.5 -167 L7.5 -162 L2.5 -162 L2.5 -157 L-2.5 -157 L-2.5 -162 L-7.5 -162 "
             "L-7.5 -167 L-2.5 -167 Z"),
           "#E84A5F", NoShade(1.5f));
  };
  k["owlEars"] = [](Svg& s) {
    for (float side : {-1.0f, 1.0f}) {
      s.Blob(P("M" + F(side * 16) + " -164 Q" + F(side * 26) + " -196 " + F(side * 42) + " -184 Q" + F(side * 40) +
               " -164 " + F(side * 36) + " -152 Z"),
             "acc", A());
      s.Line(P("M" + F(side * 24) + " -164 L" + F(side * 34) + " -180"), "acc.s", 2);
    }
  };
  k["pandaHood"] = [](Svg& s) {
    Ears(s, 34, -166, 13, "#2B2B2B");
    // The same centres and radius as the ears painted just before, so the ears end up dark
    // throughout and not in the accessory's colour. This has to come before Hood.
    for (float side : {-1.0f, 1.0f}) s.Blob(C(side * 34, -166, 13), "#2B2B2B", A());
    Hood(s);
  };
  k["pizzaCap"] = [](Svg& s) {
    BlobStyle b = A();
    // The peak points to the right and goes first, so the cap's edge lies over the place where
    // they join.
    s.Blob(P("M10 -150 Q40 -156 62 -146 Q58 -138 36 -140 Q20 -140 8 -142 Z"), "acc.s", b);
    s.Blob(P("M-42 -144 C-44 -176 -22 -184 0 -184 C22 -184 44 -176 42 -144 Z"), "acc", b);
    s.Blob(P("M-6 -172 L10 -172 L2 -154 Z"), "#FFD166", T());
    s.Flat(C(2, -167, 2.2f), "#E84A5F");
    s.Blob(C(0, -186, 4), "acc", T());
  };
  k["policeCap"] = [](Svg& s) {
    BlobStyle b = A();
    s.Blob(P("M-36 -150 Q0 -160 36 -150 Q30 -136 0 -138 Q-30 -136 -36 -150 Z"), "#2B2B2B", b);
    s.Blob(P("M-40 -156 C-46 -176 -20 -184 0 -184 C20 -184 46 -176 40 -156 Q0 -148 -40 -156 Z"), "acc", b);
    // The band covers the seam between the crown and the dark peak below it.
    s.Blob(R(-38, -160, 76, 8, 3), "acc.s", T());
    s.Blob(Star(0, -168, 7), "#FFD54F", T());
  };
  k["sailorCap"] = [](Svg& s) {
    BlobStyle b = A();
    s.Blob(P("M-36 -152 C-38 -170 -22 -180 0 -180 C22 -180 38 -170 36 -152 Q0 -144 -36 -152 Z"), "acc", b);
    s.Blob(P("M-40 -156 Q0 -166 40 -156 L38 -148 Q0 -140 -38 -148 Z"), "acc", T());
    s.Line(P("M-37 -152 Q0 -142 37 -152"), "#3D5A80", 3.5f);
  };
  k["santaHat"] = [](Svg& s) {
    BlobStyle b = A();
    s.Blob(P("M-40 -148 C-38 -186 -6 -200 22 -196 Q44 -192 54 -170 Q40 -176 30 -172 Q38 -160 40 -148 Z"), "acc", b);
    // The ball is centred almost on the tip of the hat at 54 -170 and hides it; the fur trim after
    // it hides the hat's lower edge.
    s.Blob(C(55, -166, 9), "#FFFFFF", A());
    s.Blob(R(-46, -156, 92, 15, 7), "#FFFFFF", A());
  };
  k["sharkHood"] = [](Svg& s) {
    s.Blob(P("M-8 -176 Q0 -210 22 -214 Q14 -192 16 -172 Z"), "acc", A());
    Hood(s);
    std::string teeth;
    // Seven teeth from -160 to about -20 degrees, along the upper edge of the face opening. Each
    // is 0.2 radians wide, about 11.5 degrees, in steps of 23.3, so gap and tooth are nearly
    // equal. The base lies on an ellipse of 33 by 29, just outside the opening of 32 by 28, and
    // the tip 6 further in: the fourth goes from y -147 to about -141. They must follow Hood, or
    // the ring would cover their bases.
    for (int i = 0; i < 7; ++i) {
      const float a = (-160.0f + i * 23.3f) * 3.14159265f / 180.0f;
      const float x = 33 * std::cos(a), y = -118 + 29 * std::sin(a);
      const float x2 = 33 * std::cos(a + 0.2f), y2 = -118 + 29 * std::sin(a + 0.2f);
      const float tx = 27 * std::cos(a + 0.1f), ty = -118 + 23 * std::sin(a + 0.1f);
      s.Blob(P("M" + F(x) + " " + F(y) + " L" + F(tx) + " " + F(ty) + " L" + F(x2) + " " + F(y2) + " Z"), "#FFFFFF",
             NoShade(1.5f));
    }
  };
  k["spaceHelmet"] = [](Svg& s) {
    // The glass is a fill at 0.28 opacity, so the face still shows through the helmet.
    s.Flat(C(0, -124, 56), "#BDEBFF", 0.28f);
    s.Line(C(0, -124, 56), "#9AA5B1", 6);
    s.Line(C(0, -124, 56), "#E8F1F8", 2.5f);
    s.Line(P("M-38 -158 Q-26 -172 -8 -176"), "#FFFFFF", 5, 0.85f);
    s.Flat(C(34, -98, 4), "#FFFFFF", 0.8f);
    s.Blob(R(-30, -78, 60, 10, 5), "acc", A());
  };
  k["strawHat"] = [](Svg& s) {
    BlobStyle b = A();
    s.Blob(E(0, -150, 62, 14), "acc", b);
    // The crown covers the middle of the brim, and the ribbon then marks the line where they meet.
    s.Blob(P("M-30 -152 C-32 -178 -16 -186 0 -186 C16 -186 32 -178 30 -152 Q0 -146 -30 -152 Z"), "acc", b);
    s.Line(P("M-30 -156 Q0 -150 30 -156"), "#E84A5F", 5);
    s.Line(P("M-50 -150 Q0 -140 50 -150"), "acc.s", 1.8f);
  };
  k["tiara"] = [](Svg& s) {
    s.Blob(P("M-28 -150 Q0 -164 28 -150 L22 -146 Q0 -156 -22 -146 Z"), "acc", T());
    // The band is already painted, so the feet of the three points lie over it and read as one
    // piece. The gem comes last.
    s.Blob(P("M-10 -156 L0 -176 L10 -156 Z"), "acc", T());
    s.Blob(P("M-26 -152 L-20 -166 L-14 -155 Z"), "acc", T());
    s.Blob(P("M26 -152 L20 -166 L14 -155 Z"), "acc", T());
    s.Blob(C(0, -161, 3.5f), "#E84A5F", NoShade(1.5f));
  };
  k["tricorn"] = [](Svg& s) {
    BlobStyle b = A();
    s.Blob(P("M-58 -160 Q-30 -150 0 -152 Q30 -150 58 -160 Q48 -136 0 -138 Q-48 -136 -58 -160 Z"), "acc", b);
    s.Blob(P("M-34 -152 C-34 -178 -16 -186 0 -186 C16 -186 34 -178 34 -152 Z"), "acc", b);
    s.Line(P("M-56 -158 Q-30 -146 0 -148 Q30 -146 56 -158"), "#FFD54F", 3);
    s.Blob(C(0, -168, 6), "#FFFFFF", T());
    // Two crossed strokes in the white badge; each stays within its radius of 6.
    s.Line(P("M-4 -164 L4 -172 M4 -164 L-4 -172"), "#2B2B2B", 1.6f);
  };
  k["witchHat"] = [](Svg& s) {
    BlobStyle b = A();
    s.Blob(E(0, -152, 58, 13), "acc", b);
    s.Blob(P("M-30 -154 Q-18 -190 -4 -210 Q10 -226 34 -222 Q20 -214 16 -196 Q24 -174 30 -154 Q0 -146 -30 -154 Z"), "acc",
           b);
    // The ribbon follows the lower edge of the cone at a small distance, so both curves need to
    // change together.
    s.Line(P("M-29 -158 Q0 -150 29 -158"), "#B388FF", 5);
    s.Blob(Star(10, -182, 6), "#FFD54F", T());
  };
  return k;
}

// ---- face ----

std::map<std::string, Draw> FaceKinds() {
  // Face pieces use kEyeX and kEyeY where they have to meet the eyes, so these follow if the face
  // is rearranged. Pieces with plain numbers do not.
  std::map<std::string, Draw> k;
  k["eyePatch"] = [](Svg& s) {
    // The strap goes first, so the patch covers the part that passes behind it. It slopes from
    // -132 on the left to -108 on the right, the side of the patch.
    s.Line(P("M-38 -132 Q0 -142 38 -108"), "#2B2B2B", 2.5f);
    s.Blob(E(kEyeX, kEyeY, 10, 9), "acc", A());
    s.Flat(C(kEyeX, kEyeY, 2.5f), "acc.h");
  };
  k["foxMask"] = [](Svg& s) {
    // The mask covers only x -50 to -8, worn on one side of the head, so most of the face stays
    // free.
    s.Blob(P("M-50 -150 L-44 -166 L-36 -154 Q-26 -158 -18 -154 L-10 -166 L-8 -148 Q-10 -130 -30 -126 Q-48 -130 -50 "
             "-150 Z"),
           "acc", A());
    s.Line(P("M-42 -146 L-34 -142 M-18 -146 L-26 -142"), "#E84A5F", 2.5f);
    s.Flat(C(-30, -134, 2.5f), "#2B2B2B");
    s.Line(P("M-46 -152 L-40 -160 M-12 -152 L-14 -160"), "#E84A5F", 2);
  };
  k["goggles"] = [](Svg& s) {
    // Pushed up on the forehead, so the eyes stay free.
    s.Line(P("M-42 -138 Q0 -150 42 -138"), "#5D4037", 5);
    for (float side : {-1.0f, 1.0f}) {
      s.Blob(C(side * 13, -145, 9.5f), "acc", T());
      s.Blob(C(side * 13, -145, 6), "#9FE3FF", NoShade(2));
      // The glint is moved by -2 on both lenses, not mirrored, so the light seems to come from one
      // side.
      s.Flat(C(side * 13 - 2, -147, 1.8f), "#FFFFFF");
    }
  };
  k["heroMask"] = [](Svg& s) {
    // The mask's outline and two eye holes in one path. The holes must lie inside the outline and
    // apart from each other: a part outside it would be painted, and so would a place where both
    // overlap, since it lies inside three outlines.
    s.Blob(EvenOdd("M-32 -118 Q-28 -126 -14 -124 Q0 -122 14 -124 Q28 -126 32 -118 Q30 -104 16 -104 Q6 -106 0 -110 Q-6 "
                   "-106 -16 -104 Q-30 -104 -32 -118 Z " +
                   EllipsePath(-kEyeX, kEyeY, 7, 8.5f) + " " + EllipsePath(kEyeX, kEyeY, 7, 8.5f)),
           "acc", T());
    s.Blob(P("M32 -118 Q44 -124 50 -116 Q42 -112 32 -112 Z"), "acc", T());
  };
  k["mask"] = [](Svg& s) {
    s.Blob(P("M-32 -112 Q0 -106 32 -112 Q34 -96 22 -90 Q0 -84 -22 -90 Q-34 -96 -32 -112 Z"), "acc", A());
    s.Line(P("M-20 -100 Q0 -96 20 -100"), "acc.s", 1.8f);
  };
  k["roundGlasses"] = [](Svg& s) {
    for (float side : {-1.0f, 1.0f}) {
      // The lens is a fill at 0.3 opacity, so the eye behind it stays visible; the frame uses the
      // same centre and radius.
      s.Flat(C(side * kEyeX, kEyeY, 10.5f), "#E8F6FF", 0.3f);
      s.Line(C(side * kEyeX, kEyeY, 10.5f), "acc", 2.6f);
    }
    s.Line(P("M-4 -114 Q0 -117 4 -114"), "acc", 2.4f);
  };
  k["star"] = [](Svg& s) { s.Blob(Star(-24, -103, 6.5f), "acc", T()); };
  k["sunglasses"] = [](Svg& s) {
    s.Line(P("M-25 -118 L25 -118"), "acc.o", 3);
    for (float side : {-1.0f, 1.0f}) {
      // Each lens starts 3 from the middle and reaches out to about 27, which leaves a gap of 6
      // for the bridge, closed by the bar painted first.
      s.Blob(P("M" + F(side * 3) + " -120 L" + F(side * 26) + " -120 Q" + F(side * 27) + " -106 " + F(side * 15) +
               " -105 Q" + F(side * 4) + " -106 " + F(side * 3) + " -120 Z"),
             "acc", T());
      s.Line(P("M" + F(side * 9) + " -116 L" + F(side * 13) + " -112"), "#FFFFFF", 2, 0.8f);
    }
  };
  k["visor"] = [](Svg& s) {
    s.Flat(P("M-36 -124 Q0 -130 36 -124 L34 -104 Q0 -100 -34 -104 Z"), "acc", 0.45f);
    // The same path as the fill above, now as a line: the fill is see-through at 0.45 but the edge
    // stays solid. Both texts have to change together.
    s.Line(P("M-36 -124 Q0 -130 36 -124 L34 -104 Q0 -100 -34 -104 Z"), "acc.o", 3);
    s.Line(P("M-28 -122 L-18 -106"), "#FFFFFF", 3, 0.7f);
  };
  return k;
}

// ---- neck (sits on the collar, y about -88) ----

std::map<std::string, Draw> NeckKinds() {
  std::map<std::string, Draw> k;
  k["bandana"] = [](Svg& s) {
    s.Blob(P("M-14 -92 Q0 -86 14 -92 L4 -70 Q0 -67 -4 -70 Z"), "acc", T());
    s.Flat(C(-3, -84, 1.5f), "#FFFFFF");
    s.Flat(C(4, -80, 1.5f), "#FFFFFF");
    s.Flat(C(0, -75, 1.5f), "#FFFFFF");
  };
  k["bell"] = [](Svg& s) {
    s.Line(P("M-11 -91 Q0 -84 11 -91"), "acc", 4.5f);
    // The collar's curve is lowest at y -87.5, halfway between its ends at -91 and its control
    // point at -84. The bell's top, -82 - 5.5, is the same height, so it hangs from the collar.
    s.Blob(C(0, -82, 5.5f), "#FFD54F", T());
    s.Line(P("M-3 -81 L3 -81"), "#B8860B", 1.4f);
  };
  k["bow"] = [](Svg& s) { Bow(s, 0, -86, 20, "acc"); };
  k["necklace"] = [](Svg& s) {
    s.Line(P("M-12 -90 Q0 -78 12 -90"), "acc", 2.2f);
    // The pendant starts at 0 -84 because the chain's lowest point is there: its ends are at -90
    // and its control point at -78, and such a curve goes halfway to the control point.
    s.Blob(P("M0 -84 L4 -79 L0 -73 L-4 -79 Z"), "#E84A5F", NoShade(1.5f));
  };
  k["ribbon"] = [](Svg& s) {
    s.Blob(P("M-2 -80 L-8 -64 L-3 -66 L0 -60 Z"), "acc", T());
    s.Blob(P("M2 -80 L8 -64 L3 -66 L0 -60 Z"), "acc", T());
    // The bow comes after the tails, and its knot covers their upper ends at y -80.
    Bow(s, 0, -82, 24, "acc");
  };
  k["scarf"] = [](Svg& s) {
    s.Blob(P("M-17 -94 Q0 -86 17 -94 Q20 -88 16 -82 Q0 -76 -16 -82 Q-20 -88 -17 -94 Z"), "acc", A());
    // The hanging end overlaps the wrap around the neck, so the two look like one cloth.
    s.Blob(P("M8 -84 L18 -84 L22 -60 L12 -62 Z"), "acc", T());
    s.Line(P("M13 -64 L13 -60 M17 -63 L18 -59"), "acc.s", 1.6f);
  };
  k["tie"] = [](Svg& s) {
    s.Blob(P("M-3.5 -88 L3.5 -88 L2.5 -84 L5 -64 L0 -58 L-5 -64 L-2.5 -84 Z"), "acc", T());
    s.Line(P("M-3 -76 L3 -80 M-3.5 -69 L3.5 -73"), "acc.s", 1.5f);
  };
  return k;
}

// ---- back (behind the body; a _front piece draws over it) ----

void WriteBack(const std::string& root) {
  {
    // Back pieces are written one by one, because a kind can need two files: this one is drawn
    // behind the body and the _front file over it. Both share the kind's name and the same
    // coordinates, so the parts line up.
    Svg s;
    s.Blob(P("M-20 -90 Q0 -94 20 -90 Q34 -60 38 -20 Q20 -14 0 -16 Q-20 -14 -38 -20 Q-34 -60 -20 -90 Z"), "acc", A());
    s.Line(P("M-10 -80 L-18 -22 M10 -80 L18 -22"), "acc.s", 2.2f);
    s.Write(root, "Art/Girl/Back/cape.svg");
    Svg f;
    f.Blob(P("M-17 -92 L-6 -86 L-10 -80 Z"), "acc", T());
    f.Blob(P("M17 -92 L6 -86 L10 -80 Z"), "acc", T());
    f.Blob(C(0, -86, 4), "#FFD54F", T());
    f.Write(root, "Art/Girl/Back/cape_front.svg");
  }
  {
    Svg s;
    s.Blob(P("M-22 -90 Q0 -94 22 -90 Q36 -60 40 -22 L28 -28 L18 -18 L8 -26 L0 -16 L-8 -26 L-18 -18 L-28 -28 L-40 -22 "
             "Q-36 -60 -22 -90 Z"),
           "acc", A());
    // The red lining goes first and the collar's own colour over it, so red shows only along the
    // inner edge.
    s.Blob(P("M-16 -88 L-44 -134 L-30 -96 Z"), "#B71C3C", T());
    s.Blob(P("M16 -88 L44 -134 L30 -96 Z"), "#B71C3C", T());
    s.Blob(P("M-18 -90 L-50 -140 Q-30 -112 -24 -94 Z"), "acc", T());
    s.Blob(P("M18 -90 L50 -140 Q30 -112 24 -94 Z"), "acc", T());
    s.Write(root, "Art/Girl/Back/highCollarCape.svg");
  }
  {
    Svg s;
    for (float side : {-1.0f, 1.0f}) {
      // Half the width, 9, is taken off after the side is applied, so the tanks cover -31 to -13
      // and 13 to 31, evenly about the middle. The nozzles start 4 above the tanks' lower ends,
      // which leaves no gap.
      s.Blob(R(side * 22 - 9, -96, 18, 44, 9), "acc", A());
      s.Blob(R(side * 22 - 6, -56, 12, 8, 3), "#9AA5B1", T());
    }
    // The middle block covers x -16 to 16 and so overlaps each tank by 3, joining the two.
    s.Blob(R(-16, -92, 32, 30, 6), "acc.s", T());
    s.Write(root, "Art/Girl/Back/jetpack.svg");
  }
  {
    Svg s;
    s.Blob(R(-24, -94, 48, 46, 10), "acc", A());
    s.Line(P("M-18 -60 Q0 -54 18 -60"), "acc.s", 2.2f);
    s.Write(root, "Art/Girl/Back/parachutePack.svg");
    // The straps run over her chest and so belong to the front file. The buckle is painted last,
    // on top of both.
    Svg f;
    f.Line(P("M-13 -90 L-15 -52 M13 -90 L15 -52"), "acc.o", 6);
    f.Line(P("M-13 -90 L-15 -52 M13 -90 L15 -52"), "acc", 3);
    f.Blob(R(-6, -70, 12, 6, 2), "#9AA5B1", T());
    f.Write(root, "Art/Girl/Back/parachutePack_front.svg");
  }
}

// ---- wings (right drawn, left mirrored; rooted at (±5, -78)) ----

void WriteWings(const std::string& root) {
  // Takes the drawing of a right wing and writes two files from it, kind_R and a mirrored kind_L.
  // The shape is drawn only once, so both wings always match, and a change to one is a change to
  // both.
  auto write = [&](const std::string& kind, const Draw& right) {
    Svg r;
    right(r);
    for (bool left : {false, true}) {
      const Svg s = left ? r.Mirrored() : r;
      s.Write(root, "Art/Girl/Wings/" + kind + (left ? "_L.svg" : "_R.svg"));
    }
  };
  write("feather", [](Svg& s) {
    BlobStyle b = A();
    b.hx = 0.45f;
    b.hy = 0.2f;
    // The outline starts and ends at x 6, near the root at the shoulder, and the scalloped lower
    // edge gives the feather tips. The lines inside stop short of the edge.
    s.Blob(P("M6 -84 C20 -110 50 -124 70 -118 C76 -100 70 -84 62 -78 C68 -70 64 -60 54 -56 C56 -48 48 -42 38 -44 C28 "
             "-46 14 -60 6 -72 Z"),
           "acc", b);
    s.Line(P("M20 -86 C34 -92 48 -92 62 -80 M18 -74 C30 -74 42 -68 52 -58"), "acc.s", 2.4f);
  });
  write("bat", [](Svg& s) {
    s.Blob(P("M6 -84 C22 -104 46 -118 70 -114 C66 -104 68 -96 72 -88 C62 -90 56 -84 56 -74 C48 -78 40 -74 38 -64 C30 -68 "
             "16 -66 6 -72 Z"),
           "acc", A());
    s.Line(P("M10 -80 L66 -110 M12 -76 L54 -78 M10 -74 L38 -66"), "acc.h", 1.8f);
  });
  write("fairy", [](Svg& s) {
    BlobStyle b = A();
    // Slightly see-through, so whatever lies behind the wings shows faintly. The upper wing is
    // painted first and the lower one over it.
    b.opacity = 0.85f;
    s.Blob(P("M6 -82 C16 -116 52 -128 62 -110 C70 -96 46 -84 8 -78 Z"), "acc", b);
    s.Blob(P("M6 -76 C30 -74 50 -64 46 -50 C40 -38 18 -50 6 -70 Z"), "acc", b);
    s.Line(P("M10 -80 C26 -96 40 -104 54 -108 M10 -74 C22 -68 32 -60 40 -52"), "#FFFFFF", 1.8f, 0.8f);
  });
}

// ---- tails (behind the body, peeking out on her right) ----

std::map<std::string, Draw> TailKinds() {
  std::map<std::string, Draw> k;
  k["bear"] = [](Svg& s) { s.Blob(C(20, -44, 8), "acc", A()); };
  k["bunny"] = [](Svg& s) {
    // Five arcs of radius 7 make a puffy outline. Neighbouring points must be at most 14 apart,
    // twice the radius, or SVG enlarges the arc; the widest step here, from 12 -44 to 20 -54, is
    // about 12.8.
    s.Blob(P(std::string("M12 -44 A7 7 0 0 1 20 -54 A7 7 0 0 1 30 -50 A7 7 0 0 1 30 -38 A7 7 0 0 1 18 -34 A7 7 0 0 1 "
                         "12 -44 Z")),
           "acc", A());
  };
  k["cat"] = [](Svg& s) {
    s.Rod(P("M12 -46 C34 -44 40 -62 34 -76 C30 -86 38 -94 46 -90"), "acc", 6.5f);
  };
  k["dino"] = [](Svg& s) {
    s.Blob(P("M10 -54 C30 -56 44 -40 50 -14 C40 -22 28 -30 12 -34 Z"), "acc", A());
    // Three plates, each 8 further right and 12 lower than the one before: they start from 26 -50,
    // 34 -38 and 42 -26 and so follow the back of the tail.
    for (int i = 0; i < 3; ++i) {
      const float x = 26 + i * 8.0f, y = -50 + i * 12.0f;
      s.Blob(P("M" + F(x - 4) + " " + F(y) + " L" + F(x + 4) + " " + F(y - 8) + " L" + F(x + 5) + " " + F(y + 3) + " Z"),
             "#FFD166", T());
    }
  };
  k["fox"] = [](Svg& s) {
    s.Blob(P("M10 -44 C30 -40 50 -56 52 -78 C54 -92 48 -100 42 -104 C46 -90 34 -70 12 -58 Z"), "acc", A());
    // The white tip ends at the same point as the tail, 42 -104, and shares its outer edge. A
    // change to the tail's end has to be made here too.
    s.Blob(P("M52 -80 C54 -92 48 -100 42 -104 C44 -96 42 -88 40 -82 Z"), "#FFFFFF", T());
  };
  k["shark"] = [](Svg& s) {
    s.Blob(P("M10 -52 C26 -52 38 -44 44 -36 L56 -48 L52 -28 L40 -20 C34 -32 22 -36 10 -38 Z"), "acc", A());
  };
  return k;
}

// ---- items in the right hand (at kHandX, kHandY) ----

std::map<std::string, Draw> ItemKinds() {
  std::map<std::string, Draw> k;
  const float x = kHandX, y = kHandY;
  auto at = [&](float dx, float dy) { return F(x + dx) + " " + F(y + dy); };
  auto pole = [&](Svg& s, float topDx, float topDy, float botDx, float botDy, const std::string& tone, float w) {
    s.Rod(P("M" + at(botDx, botDy) + " L" + at(topDx, topDy)), tone, w);
  };
  k["bamboo"] = [=](Svg& s) {
    pole(s, 10, -60, -2, 12, "acc", 6);
    // The knots follow the slope of the pole, which moves 12 sideways over a height of 72, about
    // 0.166 for each unit. At t = -44 the pole's middle is 7.3 to the right; starting 3.5 before
    // that and drawing 7 centres the mark.
    for (float t : {-44.0f, -26.0f, -8.0f}) s.Line(P("M" + at(t * -0.166f - 3.5f, t) + " l7 0"), "acc.o", 2.2f);
    s.Blob(E(x + 14, y - 52, 8, 3.5f, -30), "#6BBF59", T());
  };
  k["broom"] = [=](Svg& s) {
    pole(s, 12, -50, -6, 40, "#A1887F", 4);
    // The bristles are painted over the handle, and the red binding then covers their upper edge.
    s.Blob(P("M" + at(-10, 30) + " L" + at(-2, 30) + " L" + at(6, 56) + " L" + at(-20, 56) + " Z"), "acc", A());
    s.Line(P("M" + at(-12, 30) + " L" + at(-4, 30)), "#E84A5F", 3);
  };
  k["cupcake"] = [=](Svg& s) {
    s.Blob(P("M" + at(-8, -4) + " L" + at(8, -4) + " L" + at(5, 8) + " L" + at(-5, 8) + " Z"), "#FFB3C6", T());
    s.Blob(P("M" + at(-10, -4) + " Q" + at(-10, -18) + " " + at(0, -18) + " Q" + at(10, -18) + " " + at(10, -4) + " Z"),
           "acc", T());
    // The cherry comes after the icing and rests on its top, which lies 18 above the hand.
    s.Blob(C(x, y - 20, 3.5f), "#E84A5F", NoShade(1.5f));
  };
  k["fan"] = [=](Svg& s) {
    s.Blob(P("M" + at(0, 0) + " L" + at(-10, -26) + " Q" + at(8, -36) + " " + at(24, -18) + " Z"), "acc", A());
    s.Line(P("M" + at(0, 0) + " L" + at(-2, -30) + " M" + at(0, 0) + " L" + at(8, -28) + " M" + at(0, 0) + " L" +
             at(16, -22)),
           "acc.s", 1.6f);
  };
  k["floatRing"] = [=](Svg& s) {
    s.Blob(EvenOdd(EllipsePath(x + 10, y + 6, 18, 14) + " " + EllipsePath(x + 10, y + 6, 8, 6)), "acc", A());
    // The patches sit in the middle of the ring's band: 13 is halfway between the radii 18 and 8,
    // and 10 halfway between 14 and 6. The angle a is in radians for cos and sin, and 57.3 turns
    // it into degrees for the tilt.
    for (float a : {0.3f, 2.0f, 3.6f, 5.2f})
      s.Flat(E(x + 10 + 13 * std::cos(a), y + 6 + 10 * std::sin(a), 4, 3, a * 57.3f), "#FFFFFF");
  };
  k["giftSack"] = [=](Svg& s) {
    s.Blob(P("M" + at(-2, -4) + " C" + at(18, -8) + " " + at(30, 10) + " " + at(26, 26) + " C" + at(22, 38) + " " +
             at(2, 38) + " " + at(-2, 26) + " C" + at(-6, 14) + " " + at(-8, 4) + " " + at(-2, -4) + " Z"),
           "acc", A());
    s.Line(P("M" + at(-3, 0) + " L" + at(8, 2)), "#FFD54F", 3);
  };
  k["guitar"] = [=](Svg& s) {
    // Held across the body.
    s.Rod(P("M" + at(-14, 4) + " L" + at(-52, -30)), "#8D6E63", 4);
    // The body covers the near end of the neck, and the sound hole goes on top of it.
    s.Blob(P("M" + at(-22, -2) + " C" + at(-30, -12) + " " + at(-14, -22) + " " + at(-6, -12) + " C" + at(4, -10) +
             " " + at(8, 4) + " " + at(2, 10) + " C" + at(-4, 18) + " " + at(-20, 14) + " " + at(-22, -2) + " Z"),
           "acc", A());
    s.Flat(C(x - 8, y - 2, 3.5f), "#3B2A33");
    s.Blob(R(x - 58, y - 38, 10, 8, 2), "#8D6E63", T());
  };
  k["harp"] = [=](Svg& s) {
    s.Blob(P("M" + at(-4, 6) + " C" + at(-8, -18) + " " + at(4, -34) + " " + at(16, -36) + " C" + at(14, -26) + " " +
             at(18, -18) + " " + at(22, -14) + " L" + at(18, 6) + " Z"),
           "acc", A());
    // The space between the strings is a pale fill and not a hole as in the float ring, so nothing
    // behind the harp shows through.
    s.Flat(P("M" + at(0, 2) + " C" + at(-2, -16) + " " + at(6, -26) + " " + at(13, -28) + " C" + at(12, -20) + " " +
             at(14, -14) + " " + at(17, -10) + " L" + at(14, 2) + " Z"),
           "#FFF3D6");
    // Four strings 3 apart; each is 2.5 shorter at the top than the one before, to stay below the
    // sloping frame.
    for (int i = 0; i < 4; ++i) s.Line(P("M" + at(3 + i * 3.0f, 2) + " L" + at(3 + i * 3.0f, -20 + i * 2.5f)), "acc.s", 1);
  };
  k["honeyPot"] = [=](Svg& s) {
    s.Blob(P("M" + at(-9, -6) + " Q" + at(-13, 10) + " " + at(0, 12) + " Q" + at(13, 10) + " " + at(9, -6) + " Z"),
           "acc", A());
    s.Blob(R(x - 10, y - 11, 20, 6, 3), "acc.s", T());
    // The drip starts inside the rim and runs over the pot, so it has to come after both.
    s.Blob(P("M" + at(-6, -6) + " Q" + at(-4, 0) + " " + at(-6, 4) + " Q" + at(-2, 6) + " " + at(-1, -6) + " Z"),
           "#FFD54F", NoShade(1.5f));
  };
  k["hose"] = [=](Svg& s) {
    s.Rod(P("M" + at(-2, 6) + " C" + at(-14, 24) + " " + at(10, 40) + " " + at(-10, 56)), "acc", 5);
    s.Blob(RotRect(x - 3, y - 22, 7, 20, 2, 20, x, y), "#9AA5B1", T());
    s.Line(P("M" + at(9, -26) + " l6 -6 M" + at(11, -22) + " l8 -3"), "#4FC3F7", 2.5f);
  };
  k["katana"] = [=](Svg& s) {
    s.Rod(P("M" + at(-4, 8) + " L" + at(2, -6)), "#3B2A33", 4);
    // The guard is painted over the grip and the blade over the guard, from the hand outwards.
    s.Blob(E(x + 2.5f, y - 7, 6, 2.5f, -20), "#FFD54F", T());
    s.Rod(P("M" + at(3, -9) + " L" + at(20, -62)), "acc", 3.5f);
  };
  k["ladle"] = [=](Svg& s) {
    s.Rod(P("M" + at(-2, 8) + " L" + at(6, -32)), "#9AA5B1", 3);
    s.Blob(P("M" + at(-2, -32) + " Q" + at(6, -24) + " " + at(14, -32) + " Z"), "acc", T());
    s.Blob(E(x + 6, y - 34, 9, 7), "acc", A());
  };
  k["lantern"] = [=](Svg& s) {
    s.Rod(P("M" + at(0, 0) + " L" + at(16, -14) + " L" + at(16, -6)), "#8D6E63", 2.5f);
    s.Blob(E(x + 16, y + 8, 11, 14), "acc", A());
    s.Line(P("M" + at(6, 2) + " Q" + at(16, 6) + " " + at(26, 2) + " M" + at(6, 12) + " Q" + at(16, 16) + " " +
             at(26, 12)),
           "acc.s", 1.6f);
    s.Blob(R(x + 10, y - 8, 12, 4, 1.5f), "#3B2A33", T());
    s.Blob(R(x + 10, y + 21, 12, 4, 1.5f), "#3B2A33", T());
  };
  k["lasso"] = [=](Svg& s) {
    s.Line(E(x + 18, y - 30, 16, 8, -20), "acc.o", 6);
    s.Line(E(x + 18, y - 30, 16, 8, -20), "acc", 3);
    s.Rod(P("M" + at(0, 0) + " Q" + at(4, -14) + " " + at(6, -24)), "acc", 3);
  };
  k["lollipop"] = [=](Svg& s) {
    s.Rod(P("M" + at(0, 4) + " L" + at(6, -26)), "#FFFFFF", 3);
    s.Blob(C(x + 7, y - 34, 12), "acc", A());
    // Lower-case commands are relative to the point reached so far. From the centre the pen moves
    // 6 left without drawing, then takes the long way round twice, three quarters of a circle
    // each, first with radius 6 and then 3, which winds the spiral inwards.
    s.Line(P("M" + at(7, -34) + " m-6 0 a6 6 0 1 1 6 6 a3 3 0 1 1 -3 -3"), "#FFFFFF", 2.5f);
  };
  k["magnifier"] = [=](Svg& s) {
    s.Rod(P("M" + at(-2, 6) + " L" + at(8, -14)), "acc", 4);
    // The glass is see-through at 0.6 and goes first, so the rim covers its edge. The glint is the
    // last stroke.
    s.Flat(C(x + 14, y - 26, 11), "#DDF4FF", 0.6f);
    s.Line(C(x + 14, y - 26, 11), "acc.o", 7);
    s.Line(C(x + 14, y - 26, 11), "acc", 4);
    s.Line(P("M" + at(8, -30) + " q3 -5 8 -5"), "#FFFFFF", 2);
  };
  k["microphone"] = [=](Svg& s) {
    s.Blob(RotRect(x - 3, y - 18, 6, 24, 3, 15, x, y), "#3B2A33", T());
    s.Blob(C(x + 4, y - 20, 7.5f), "acc", A());
    s.Line(P("M" + at(-1, -22) + " l10 2 M" + at(0, -17) + " l9 2"), "acc.s", 1.3f);
  };
  k["mochiMallet"] = [=](Svg& s) {
    s.Rod(P("M" + at(-2, 8) + " L" + at(8, -36)), "#C79A5B", 4);
    // The head is painted after the handle and covers its upper end.
    s.Blob(RotRect(x - 6, y - 54, 30, 18, 7, 12, x + 9, y - 45), "acc", A());
  };
  k["moonStaff"] = [=](Svg& s) {
    pole(s, 10, -52, -4, 30, "#6A5ACD", 3.5f);
    // Both arcs join the same two points and bulge to the same side, the second less far; the
    // crescent is what lies between them.
    s.Blob(P("M" + at(16, -74) + " A14 14 0 1 0 " + at(24, -50) + " A10 10 0 1 1 " + at(16, -74) + " Z"), "acc", T());
    s.Blob(Star(x + 22, y - 60, 4), "#FFFFFF", NoShade(1.2f));
  };
  k["paintbrush"] = [=](Svg& s) {
    s.Rod(P("M" + at(-4, 10) + " L" + at(8, -30)), "#C79A5B", 3.5f);
    s.Blob(R(x + 5, y - 36, 7, 6, 1.5f), "#9AA5B1", T());
    s.Blob(P("M" + at(5, -36) + " Q" + at(9, -50) + " " + at(14, -36) + " Z"), "acc", T());
  };
  k["pizzaSlice"] = [=](Svg& s) {
    s.Blob(P("M" + at(-6, -6) + " L" + at(20, -24) + " Q" + at(24, -8) + " " + at(14, 6) + " Z"), "#FFD166", A());
    // The crust repeats the slice's outer curve point for point, so a new shape for the slice
    // needs the same change here.
    s.Line(P("M" + at(20, -24) + " Q" + at(24, -8) + " " + at(14, 6)), "#C7773A", 4);
    s.Blob(C(x + 9, y - 8, 3), "acc", NoShade(1.2f));
    s.Blob(C(x + 14, y - 2, 2.5f), "acc", NoShade(1.2f));
  };
  k["pompoms"] = [=](Svg& s) {
    s.Blob(P("M" + at(0, -10) + " A8 8 0 0 1 " + at(12, -6) + " A8 8 0 0 1 " + at(10, 8) + " A8 8 0 0 1 " + at(-4, 12) +
             " A8 8 0 0 1 " + at(-12, 2) + " A8 8 0 0 1 " + at(0, -10) + " Z"),
           "acc", A());
    s.Line(P("M" + at(-4, -2) + " L" + at(4, 4) + " M" + at(4, -4) + " L" + at(-2, 6)), "acc.h", 1.6f);
  };
  k["rayGun"] = [=](Svg& s) {
    s.Blob(RotRect(x - 3, y - 6, 6, 12, 2, -10, x, y), "#3B2A33", T());
    s.Blob(RotRect(x - 4, y - 14, 26, 10, 5, -10, x, y), "acc", A());
    s.Blob(C(x + 24, y - 13, 4.5f), "#7CE38B", T());
  };
  k["scepter"] = [=](Svg& s) {
    pole(s, 8, -44, -3, 14, "#FFD54F", 3.5f);
    s.Blob(C(x + 9, y - 50, 8), "acc", A());
    // The setting goes over both the staff and the lower edge of the ball, so the ball looks held.
    s.Blob(P("M" + at(3, -44) + " L" + at(15, -44) + " L" + at(12, -40) + " L" + at(6, -40) + " Z"), "#FFD54F", T());
  };
  k["shuriken"] = [=](Svg& s) {
    s.Blob(Star(x + 12, y - 12, 12, 0.35f, 15), "acc", A());
    s.Flat(C(x + 12, y - 12, 2.5f), "#FFFFFF");
  };
  k["skiPoles"] = [=](Svg& s) {
    pole(s, 6, -40, -2, 50, "acc", 2.8f);
    s.Line(E(x - 1.5f, y + 44, 6, 2), "acc.o", 2);
  };
  k["sword"] = [=](Svg& s) {
    s.Rod(P("M" + at(-3, 8) + " L" + at(1, -4)), "#8D6E63", 4);
    s.Blob(RotRect(x - 9, y - 8, 18, 4, 2, -12, x, y - 6), "#FFD54F", T());
    s.Blob(P("M" + at(-2, -8) + " L" + at(6, -9) + " L" + at(12, -50) + " L" + at(7, -56) + " Z"), "acc", A());
  };
  k["syringe"] = [=](Svg& s) {
    s.Blob(RotRect(x - 5, y - 28, 10, 26, 3, 18, x, y), "#FFFFFF", A());
    s.Flat(RotRect(x - 3, y - 18, 6, 14, 1, 18, x, y), "acc", 0.8f);
    s.Rod(P("M" + at(-11, -30) + " L" + at(-14, -40)), "#9AA5B1", 1.5f);
    s.Blob(RotRect(x - 7, y - 2, 14, 4, 2, 18, x, y), "#9AA5B1", T());
  };
  k["telescope"] = [=](Svg& s) {
    // The three parts are written upright and share one turn of -35 degrees about the hand, which
    // keeps them in line. Giving one of them another angle or centre would break the tube apart.
    s.Blob(RotRect(x - 4, y - 16, 9, 22, 3, -35, x, y), "acc", A());
    s.Blob(RotRect(x - 6, y - 34, 13, 20, 3, -35, x, y), "acc", A());
    s.Blob(RotRect(x - 7, y - 36, 15, 4, 2, -35, x, y), "#FFD54F", T());
  };
  k["tray"] = [=](Svg& s) {
    s.Blob(E(x + 6, y - 4, 20, 4.5f), "acc", A());
    s.Blob(P("M" + at(0, -8) + " L" + at(10, -8) + " L" + at(9, -18) + " L" + at(1, -18) + " Z"), "#FFFFFF", T());
    // The cup's handle: two relative curves that go 4 out from its right side and come back to the
    // same x, 6 lower.
    s.Line(P("M" + at(10, -15) + " q5 0 4 4 q-1 3 -4 2"), "#FFFFFF", 2);
  };
  k["umbrella"] = [=](Svg& s) {
    s.Rod(P("M" + at(-2, 4) + " Q" + at(-6, 10) + " " + at(-1, 12)), "acc.o", 2.5f);
    s.Rod(P("M" + at(-2, 4) + " L" + at(12, -70)), "#8D6E63", 2.5f);
    // The canopy comes last and hides the top of the shaft. Its lower edge is made of shallow
    // curves that meet in points, as between the ribs.
    s.Blob(P("M" + at(-16, -62) + " Q" + at(4, -96) + " " + at(42, -76) + " Q" + at(32, -74) + " " + at(28, -66) +
             " Q" + at(20, -70) + " " + at(12, -66) + " Q" + at(4, -70) + " " + at(-4, -62) + " Q" + at(-10, -66) +
             " " + at(-16, -62) + " Z"),
           "acc", A());
  };
  k["wand"] = [=](Svg& s) {
    s.Rod(P("M" + at(-2, 6) + " L" + at(9, -28)), "#FFFFFF", 3);
    s.Blob(Star(x + 11, y - 36, 10), "acc", A());
    s.Blob(Sparkle(x + 24, y - 44, 4), "#FFFFFF", NoShade(1.2f));
  };
  k["wateringCan"] = [=](Svg& s) {
    s.Blob(R(x - 8, y - 2, 22, 18, 5), "acc", A());
    // The spout starts on the can's right side and rises away from it; the rose at its end is
    // painted afterwards and covers the tip.
    s.Rod(P("M" + at(14, 6) + " L" + at(28, -6)), "acc", 4);
    s.Blob(E(x + 30, y - 8, 4, 3, -40), "acc.s", T());
    s.Line(P("M" + at(-4, -2) + " Q" + at(3, -12) + " " + at(10, -2)), "acc.o", 2.5f);
  };
  k["whistle"] = [=](Svg& s) {
    // The cord starts at a fixed point on the neck, not at an offset from the hand as the rest of
    // the item does, so it stretches if the hand is moved.
    s.Line(P("M-10 -90 Q" + at(-18, -20) + " " + at(-2, -2)), "#E84A5F", 1.5f);
    s.Blob(P("M" + at(-4, -6) + " L" + at(12, -8) + " L" + at(12, -2) + " L" + at(6, -2) + " A5 5 0 1 1 " +
             at(-4, -6) + " Z"),
           "acc", A());
  };
  return k;
}

// Writes one file for each entry, named by its key, each from an empty Svg so that nothing carries
// over from the kind before. A new accessory in one of these slots needs only a new entry in its
// map.
void WriteKinds(const std::string& root, const std::string& folder, const std::map<std::string, Draw>& kinds) {
  for (const auto& [name, draw] : kinds) {
    Svg s;
    draw(s);
    s.Write(root, "Art/Girl/" + folder + "/" + name + ".svg");
  }
}

// Plain stand-ins for kinds a look names that have no drawing yet.
void WritePlain(const std::string& root) {
  // One simple shape for each slot, placed where that slot's accessories sit and named after the
  // slot. The files go to their own Plain folder, so they cannot overwrite a real kind. Wings get
  // a single shape across both sides here, with no _L and _R pair.
  const std::pair<const char*, Draw> plain[] = {
      {"Head", [](Svg& s) { s.Blob(C(26, -150, 8), "acc", A()); }},
      {"Face", [](Svg& s) { s.Blob(C(-24, -103, 4), "acc", T()); }},
      {"Neck", [](Svg& s) { s.Line(P("M-12 -90 Q0 -82 12 -90"), "acc", 4.5f); }},
      {"Back", [](Svg& s) { s.Blob(R(-18, -92, 36, 40, 8), "acc", A()); }},
      {"Wings", [](Svg& s) { s.Blob(E(0, -86, 40, 16), "acc", A()); }},
      {"Tails", [](Svg& s) { s.Blob(C(20, -44, 6), "acc", A()); }},
      {"Items", [](Svg& s) { s.Blob(R(kHandX - 5, kHandY - 14, 14, 14, 3), "acc", A()); }},
  };
  for (const auto& [name, draw] : plain) {
    Svg s;
    draw(s);
    s.Write(root, std::string("Art/Girl/Plain/") + name + ".svg");
  }
}

}  // namespace

// Writes all accessory drawings below root. Five slots have one file for each kind and share
// WriteKinds; back and wings have functions of their own, because a kind there can give two files.
// The calls write to different folders and do not depend on each other's order.
void WriteAccessories(const std::string& root) {
  WriteKinds(root, "Head", HeadKinds());
  WriteKinds(root, "Face", FaceKinds());
  WriteKinds(root, "Neck", NeckKinds());
  WriteKinds(root, "Tails", TailKinds());
  WriteKinds(root, "Items", ItemKinds());
  WriteBack(root);
  WriteWings(root);
  WritePlain(root);
}

}  // namespace wobu::art
