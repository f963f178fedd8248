// Blocks: the stage block body with its lighter top band, the prints of its front face, the
// landing board and the gleam; the special blocks (rocket, shield, gift, egg), the ghost and
// the fail objects. Frame: SVG pixels, origin at the bottom centre of the block, 260 x 200.
#include <cmath>
#include <functional>
#include <map>

#include "Art.h"

namespace wobu::art {
namespace {

using Draw = std::function<void(Svg&)>;
constexpr float kPi = 3.14159265f;

// Front face of the print area.
constexpr float kX0 = -114, kX1 = 114, kY0 = -154;

// Style for small or inner pieces: no highlight and a thin shade band. It returns a fresh copy, so
// callers such as chocolate and windows can widen shadeBand without touching other drawings.
BlobStyle T(float w = 3.0f) {
  BlobStyle b;
  b.outlineWidth = w;
  b.highlight = false;
  b.shadeBand = 2;
  return b;
}
// Heavier style for main shapes. Unlike T it leaves the highlight flag at BlobStyle's default, so
// the two differ in more than line width.
BlobStyle A() {
  BlobStyle b;
  b.outlineWidth = 4.5f;
  b.shadeBand = 5;
  return b;
}

// Spans x -128 to 128 and y -198 to -2, just inside the 260 x 200 frame, with corners that curve
// over 20 px. Body, the gift box and the gleam share it, so a change here moves all three
// together.
const char* kBody = "M-108 -198 L108 -198 Q128 -198 128 -178 L128 -20 Q128 -2 108 -2 L-108 -2 Q-128 -2 -128 -20 "
                    "L-128 -178 Q-128 -198 -108 -198 Z";
// Repeats the top corners of kBody and ends in a straight edge at y -166, which makes the band 32
// px tall. Keep the corners equal to kBody's, or the band will stick out of the block or leave the
// face showing. The ghost block writes out this same path for itself.
const char* kBand = "M-108 -198 L108 -198 Q128 -198 128 -178 L128 -166 L-128 -166 L-128 -178 Q-128 -198 -108 -198 Z";

// The block: `face` over the front, `top` on the band, the outline last.
void Body(Svg& s, const std::string& face, const std::string& top) {
  // The fill has no outline of its own because the band, drawn next, would cover its upper part.
  // The outline is stroked separately as the last step.
  BlobStyle b;
  b.outline = false;
  b.highlight = false;
  b.shadeBand = 12;
  b.ax = 0.1f;
  b.ay = 0.25f;
  s.Blob(P(kBody), face, b);
  s.Flat(P(kBand), top);
  // An XML comment, so it draws nothing. Its position is what counts: artwork put at this point
  // lies over the face and band but under the shine, the seam and the outline.
  s.Raw("<!--pattern-->\n", Box{});
  s.Line(P("M-104 -190 L60 -190"), Highlight(top), 4, 0.9f);
  // Covers the seam at y -166 where the band meets the face. It stops 2 px short of each side so
  // that its ends fall under the outline.
  s.Line(P("M-126 -166 L126 -166"), Outline(face), 3);
  s.Flat(R(-116, -158, 34, 7, 3.5f), Highlight(face), 0.9f);
  s.Flat(C(-72, -154.5f, 3.5f), Highlight(face), 0.9f);
  s.Line(P(kBody), Outline(face), 5);
}

// ---- prints on the front face (token "print") ----

std::map<std::string, Draw> Prints() {
  // Each key becomes a file name in WriteBlocks, so renaming a key renames its asset. The lambdas
  // capture c by value because they are called after this function has returned; a reference to
  // the local would dangle.
  std::map<std::string, Draw> k;
  const std::string c = "print";
  // Draws nothing on purpose, yet the entry still gives a file, so "plain" exists like the other
  // prints.
  k["plain"] = [](Svg&) {};
  k["bricks"] = [c](Svg& s) {
    for (int row = 0; row < 4; ++row) {
      const float y = -128 + row * 32.0f;
      if (row < 3) s.Line(P("M" + F(kX0 - 8) + " " + F(y + 16) + " L" + F(kX1 + 8) + " " + F(y + 16)), c, 3);
      for (int i = 0; i < 5; ++i) {
        // Odd rows shift by 26, half of the 52 px brick. Their joints fall at -74, -22, 30, 82 and
        // 134, and the range check drops the 134 because it lies past kX1 (114).
        const float x = -100 + i * 52.0f + (row % 2 ? 26.0f : 0.0f);
        if (x > kX0 && x < kX1) s.Line(P("M" + F(x) + " " + F(y - 14) + " L" + F(x) + " " + F(y + 14)), c, 3);
      }
    }
    s.Line(P("M" + F(kX0 - 8) + " -144 L" + F(kX1 + 8) + " -144"), c, 3);
  };
  k["chocolate"] = [c](Svg& s) {
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 3; ++i) {
        // Three columns start at x -108, -34 and 40. Each piece is 68 wide on a 74 px step, so 6
        // px gaps remain and the last piece ends at 108, matching the left margin.
        BlobStyle b = T(3);
        b.shadeBand = 4;
        s.Blob(R(-108 + i * 74.0f, -150 + row * 68.0f, 68, 60, 10), c, b);
      }
  };
  k["crest"] = [c](Svg& s) {
    s.Blob(P("M-32 -140 L32 -140 L32 -90 Q32 -50 0 -34 Q-32 -50 -32 -90 Z"), c, A());
    s.Blob(Star(0, -96, 16), "#FFFFFF", T(2.5f));
    s.Line(P("M-96 -150 L-96 -24 M96 -150 L96 -24"), c, 5, 0.6f);
  };
  k["crust"] = [c](Svg& s) {
    s.Line(P("M-110 -152 L110 -152 L110 -20 L-110 -20 Z"), c, 8, 0.8f);
    const float pts[][2] = {{-70, -120}, {-20, -60}, {40, -110}, {80, -50}, {-80, -50}, {10, -130}};
    for (auto& p : pts) s.Flat(E(p[0], p[1], 5, 3, 30), c, 0.8f);
  };
  k["dots"] = [c](Svg& s) {
    for (int row = 0; row < 4; ++row)
      for (int i = 0; i < 5; ++i) {
        // Odd rows shift by half a step to -69, -23, 23, 69 and 115. The last is beyond kX1 - 8
        // (106) and is skipped, so rows alternate between five and four dots.
        const float x = -92 + i * 46.0f + (row % 2 ? 23.0f : 0.0f);
        if (x > kX1 - 8) continue;
        s.Flat(C(x, -136 + row * 36.0f, 9), c);
      }
  };
  k["flowers"] = [c](Svg& s) {
    const float pts[][2] = {{-80, -120}, {-10, -80}, {64, -128}, {-60, -46}, {80, -52}, {20, -140}};
    for (auto& p : pts) {
      s.Blob(Flower(p[0], p[1], 13), c, T(2.5f));
      s.Flat(C(p[0], p[1], 4.5f), "#FFE27A");
    }
  };
  k["frosting"] = [c](Svg& s) {
    // The top edge lies at y -166, the lower edge of Body's band, so the drips seem to hang from
    // it.
    s.Blob(P("M-124 -166 L124 -166 L124 -128 Q114 -116 104 -128 L96 -104 Q86 -92 78 -106 L70 -130 Q58 -120 48 -132 "
             "L36 -94 Q26 -82 18 -96 L10 -130 Q0 -120 -12 -130 L-22 -108 Q-32 -96 -42 -110 L-50 -132 Q-62 -122 -72 -132 "
             "L-84 -100 Q-94 -88 -102 -102 L-110 -128 Q-118 -120 -124 -128 Z"),
           c, A());
  };
  k["leaves"] = [c](Svg& s) {
    // Centre x, centre y and tilt in degrees.
    const float pts[][3] = {{-84, -120, 30}, {-24, -70, -20}, {52, -120, 40}, {84, -50, -35}, {-70, -40, 10},
                            {10, -136, -60}};
    for (auto& p : pts) {
      s.Blob(E(p[0], p[1], 16, 8, p[2]), c, T(2.5f));
      // The vein follows the leaf's tilt, reaching 12 px each way from the centre along a
      // half-length of 16, so it stops 4 px before each tip. The first leaf, tilted 30 degrees at
      // (-84, -120), gets a vein from about (-94.4, -126) to (-73.6, -114).
      s.Line(P("M" + F(p[0] - 12 * std::cos(p[2] * kPi / 180)) + " " + F(p[1] - 12 * std::sin(p[2] * kPi / 180)) +
               " L" + F(p[0] + 12 * std::cos(p[2] * kPi / 180)) + " " + F(p[1] + 12 * std::sin(p[2] * kPi / 180))),
             Outline(c), 1.8f);
    }
  };
  k["pepperoni"] = [c](Svg& s) {
    const float pts[][2] = {{-80, -118}, {-16, -72}, {56, -124}, {84, -50}, {-70, -42}, {20, -140}};
    for (auto& p : pts) {
      s.Blob(C(p[0], p[1], 16), c, A());
      s.Flat(C(p[0] - 5, p[1] - 3, 2.5f), Shadow(c));
      s.Flat(C(p[0] + 6, p[1] + 4, 2.5f), Shadow(c));
    }
  };
  k["planks"] = [c](Svg& s) {
    for (float y : {-120.0f, -76.0f, -32.0f}) s.Line(P("M" + F(kX0 - 10) + " " + F(y) + " L" + F(kX1 + 10) + " " + F(y)), c, 3.5f);
    for (float y : {-142.0f, -98.0f, -54.0f, -16.0f})
      for (float x : {-104.0f, 104.0f}) s.Flat(C(x, y, 3.5f), c);
    s.Line(P("M-40 -140 q20 4 40 0 M20 -96 q20 4 40 0 M-70 -52 q20 4 40 0"), c, 2, 0.7f);
  };
  k["plates"] = [c](Svg& s) {
    for (int i = 0; i < 2; ++i) {
      // The plates cover x -108 to -4 and 4 to 108, leaving an 8 px gap. The rivets sit 10 px in
      // from the plate edges.
      const float x = -108 + i * 112.0f;
      s.Line(R(x, -152, 104, 134, 8), c, 3.5f);
      for (float rx : {x + 10, x + 94})
        for (float ry : {-142.0f, -28.0f}) s.Flat(C(rx, ry, 4), c);
    }
  };
  k["ribbon"] = [c](Svg& s) {
    s.Blob(R(-16, -166, 32, 164, 4), c, T(3));
    s.Blob(R(-126, -100, 252, 26, 4), c, T(3));
  };
  k["sand"] = [c](Svg& s) {
    // A fixed seed gives the same specks on each run, so the asset stays stable. Unsigned
    // arithmetic wraps modulo 2^32, which is well defined and is part of the generator. Changing
    // the seed, the constants or the order of the draws rearranges the whole print.
    uint32_t seed = 7;
    for (int i = 0; i < 40; ++i) {
      seed = seed * 1103515245u + 12345u;
      // The shift drops the low bits, which repeat in short cycles in this kind of generator. The
      // remainder 0 to 215 gives x from -108 to 107; the first step yields 109, so the first speck
      // is at x 1.
      const float x = kX0 + 6 + (seed >> 8) % 216;
      seed = seed * 1103515245u + 12345u;
      const float y = kY0 + 6 + (seed >> 8) % 126;
      s.Flat(C(x, y, 2.2f + (i % 3)), c, 0.8f);
    }
  };
  k["scales"] = [c](Svg& s) {
    for (int row = 0; row < 5; ++row)
      for (int i = 0; i < 6; ++i) {
        // Odd rows shift by half a scale, so their sixth one would be at x 120 and is skipped, as
        // it is past kX1 - 10 (104).
        const float x = -100 + i * 40.0f + (row % 2 ? 20.0f : 0.0f);
        if (x > kX1 - 10) continue;
        const float y = -146 + row * 28.0f;
        s.Line(P("M" + F(x - 18) + " " + F(y) + " Q" + F(x) + " " + F(y + 26) + " " + F(x + 18) + " " + F(y)), c, 3);
      }
  };
  k["shell"] = [c](Svg& s) {
    s.Blob(P("M0 -40 L-44 -100 Q-40 -140 0 -146 Q40 -140 44 -100 Z"), c, A());
    for (float a : {-30.0f, -15.0f, 0.0f, 15.0f, 30.0f}) {
      const float r = a * kPi / 180;
      // The ribs fan out from (0, -44) to points on an ellipse with radii 40 and 96: the middle
      // one ends at (0, -140), the one at 30 degrees at about (20, -127).
      s.Line(P("M0 -44 L" + F(40 * std::sin(r)) + " " + F(-44 - 96 * std::cos(r))), Outline(c), 2.2f);
    }
    // Drawn last so that the hinge covers the point where the ribs meet.
    s.Blob(R(-14, -46, 28, 12, 5), c, T(2.5f));
  };
  k["snowflakes"] = [c](Svg& s) {
    const float pts[][3] = {{-80, -118, 18}, {-10, -70, 24}, {64, -126, 16}, {84, -50, 14}, {-72, -42, 12}};
    for (auto& p : pts) {
      std::string d;
      // Three full lines through the centre, 60 degrees apart, make the six arms. The third number
      // of each entry is the arm length.
      for (int i = 0; i < 3; ++i) {
        const float a = (i * 60.0f + 90) * kPi / 180;
        d += "M" + F(p[0] - p[2] * std::cos(a)) + " " + F(p[1] - p[2] * std::sin(a)) + " L" +
             F(p[0] + p[2] * std::cos(a)) + " " + F(p[1] + p[2] * std::sin(a)) + " ";
      }
      s.Line(P(d), c, 3.5f);
      s.Flat(C(p[0], p[1], 3.5f), c);
    }
  };
  k["sprinkles"] = [c](Svg& s) {
    // These colours are fixed, so this print does not use the "print" token that the other
    // patterns draw with.
    const char* colors[] = {"#FF6B8A", "#FFD166", "#4FC3F7", "#7CE38B", "#FFFFFF"};
    uint32_t seed = 3;
    for (int i = 0; i < 26; ++i) {
      seed = seed * 1103515245u + 12345u;
      const float x = kX0 + 10 + (seed >> 8) % 208;
      seed = seed * 1103515245u + 12345u;
      const float y = kY0 + 10 + (seed >> 8) % 118;
      const float a = static_cast<float>((seed >> 4) % 180);
      s.Rod(P("M" + F(x - 6 * std::cos(a)) + " " + F(y - 6 * std::sin(a)) + " L" + F(x + 6 * std::cos(a)) + " " +
              F(y + 6 * std::sin(a))),
            colors[i % 5], 4);
    }
    (void)c;
  };
  k["stars"] = [c](Svg& s) {
    const float pts[][3] = {{-80, -118, 18}, {-14, -70, 22}, {60, -128, 15}, {84, -50, 14}, {-76, -40, 11}, {20, -140, 9}};
    for (auto& p : pts) s.Blob(Star(p[0], p[1], p[2]), c, T(2.5f));
  };
  k["stripes"] = [c](Svg& s) {
    for (int i = 0; i < 5; ++i) s.Flat(R(-104 + i * 46.0f, -162, 22, 158, 0), c, 0.85f);
  };
  k["waves"] = [c](Svg& s) {
    for (float y : {-132.0f, -92.0f, -52.0f}) {
      std::string d = "M" + F(kX0 - 8) + " " + F(y);
      // Each step is one upward arc 30 px wide that returns to the baseline. Eight of them cover
      // 240 px, from x -122 to 118, so the wave runs slightly past both sides of the print area.
      for (int i = 0; i < 8; ++i) d += " q15 -12 30 0";
      s.Line(P(d.substr(0, d.size())), c, 7);
    }
  };
  k["windows"] = [c](Svg& s) {
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < 4; ++i) {
        BlobStyle b = T(3);
        b.shadeBand = 3;
        s.Blob(R(-98 + i * 52.0f, -146 + row * 44.0f, 34, 30, 5), c, b);
        // The bar starts at -81, which is the pane's left edge of -98 plus half its width of 34.
        // Both use the same 52 and 44 px steps, so change them together.
        s.Line(P("M" + F(-81 + i * 52.0f) + " " + F(-146 + row * 44.0f) + " l0 30"), Outline(c), 2);
      }
  };
  return k;
}

// ---- board and gleam ----

void WriteBoardAndGleam(const std::string& root) {
  {
    // A landing plank floating just over the top face, its arrows showing where it is going
    // (drawn for moving left; the game mirrors it for moving right).
    Svg s;
    BlobStyle b = A();
    b.shadeBand = 4;
    // Its lower edge is at y -202, 4 px above the block's top at -198.
    s.Blob(R(-96, -222, 192, 20, 10), "#FFD54F", b);
    for (int i = 0; i < 3; ++i) {
      const float x = -30 + i * 30.0f;
      // The middle point lies 12 px left of the two ends, so each chevron points left.
      s.Line(P("M" + F(x + 8) + " -218 L" + F(x - 4) + " -212 L" + F(x + 8) + " -206"), "#FFFFFF", 4.5f);
    }
    s.Flat(C(-84, -212, 3), "#C79A2B");
    s.Flat(C(84, -212, 3), "#C79A2B");
    s.Write(root, "Art/Blocks/Board.svg");
  }
  {
    Svg s;
    // Uses the block's own outline, so in the same frame it covers the block exactly.
    s.Flat(P(kBody), "#FFFFFF");
    s.Write(root, "Art/Blocks/Gleam.svg");
  }
  {
    Svg s;
    s.Flat(Sparkle(0, 0, 26), "#FFFFFF");
    s.Flat(C(0, 0, 6), "#FFF7C2");
    s.Write(root, "Art/Blocks/Sparkle.svg");
  }
  {
    Svg s;  // the block's shadow on what is below (a soft ellipse)
    s.Flat(E(0, 0, 120, 10), "#000000", 0.18f);
    s.Write(root, "Art/Blocks/Shadow.svg");
  }
}

// ---- special blocks (shared by every stage) ----

void WriteSpecials(const std::string& root) {
  {
    Svg s;  // rocket block: warm red with a rocket on the face (its flame is separate)
    // Special blocks pass fixed hex colours, where the stage body passes the names "face" and
    // "top".
    Body(s, "#FF6B5B", "#FFB3A7");
    s.Line(P("M-128 -40 L128 -40"), "#FFFFFF", 8);
    s.Line(P("M-128 -128 L128 -128"), "#FFFFFF", 8);
    s.Write(root, "Art/Blocks/Items/Rocket.svg");
    Svg r;
    BlobStyle b = A();
    // The fins come first so that the hull, drawn after them, covers their inner edges.
    r.Blob(P("M-24 -64 L-40 -40 L-20 -44 Z"), "#4FC3F7", b);
    r.Blob(P("M24 -64 L40 -40 L20 -44 Z"), "#4FC3F7", b);
    r.Blob(P("M0 -162 C22 -140 26 -90 20 -50 L-20 -50 C-26 -90 -22 -140 0 -162 Z"), "#FFFFFF", b);
    r.Blob(C(0, -110, 11), "#4FC3F7", T(3.5f));
    r.Flat(C(-3, -113, 3.5f), "#FFFFFF");
    r.Blob(P("M0 -162 C10 -152 15 -142 17 -134 L-17 -134 C-15 -142 -10 -152 0 -162 Z"), "#FF6B5B", T(3.5f));
    r.Blob(R(-14, -54, 28, 10, 3), "#9AA5B1", T(3));
    r.Write(root, "Art/Blocks/Items/RocketShip.svg");
    Svg f;
    // Starts at y -44, the lower edge of the nozzle in RocketShip.svg. Moving the nozzle means
    // moving the flame too.
    f.Blob(P("M-12 -44 Q-16 -26 0 -8 Q16 -26 12 -44 Z"), "#FFB74D", T(3));
    f.Flat(P("M-6 -44 Q-8 -32 0 -20 Q8 -32 6 -44 Z"), "#FFF3B0");
    f.Write(root, "Art/Blocks/Items/RocketFlame.svg");
  }
  {
    Svg s;  // shield block: deep blue with a gold-rimmed shield
    Body(s, "#4C7BE8", "#9DB8FF");
    s.Write(root, "Art/Blocks/Items/Shield.svg");
    Svg e;
    BlobStyle b = A();
    e.Blob(P("M0 -156 Q30 -140 54 -142 Q56 -70 0 -26 Q-56 -70 -54 -142 Q-30 -140 0 -156 Z"), "#FFD54F", b);
    // A smaller shield over the gold one, inset by 12 to 16 px, so that the gold remains visible
    // as a rim.
    e.Blob(P("M0 -142 Q24 -130 42 -131 Q42 -76 0 -42 Q-42 -76 -42 -131 Q-24 -130 0 -142 Z"), "#E8F1F8", b);
    e.Blob(Star(0, -92, 20), "#4C7BE8", T(3));
    e.Write(root, "Art/Blocks/Items/ShieldEmblem.svg");
  }
  {
    Svg s;  // avatar block: a gift box
    Body(s, "#FF8FB8", "#FFC3DA");
    s.Blob(R(-16, -198, 32, 196, 3), "#FFD54F", T(3.5f));
    s.Blob(R(-128, -106, 256, 28, 3), "#FFD54F", T(3.5f));
    // The ribbons reach the block's edges and paint over the outline that Body drew, so it is
    // stroked again here. The colour must match the face passed to Body.
    s.Line(P(kBody), Outline("#FF8FB8"), 5);
    s.Write(root, "Art/Blocks/Items/Gift.svg");
    Svg bow;
    BlobStyle b = A();
    bow.Blob(P("M0 -196 C-20 -238 -64 -236 -52 -206 C-46 -192 -20 -192 0 -196 Z"), "#FFD54F", b);
    bow.Blob(P("M0 -196 C20 -238 64 -236 52 -206 C46 -192 20 -192 0 -196 Z"), "#FFD54F", b);
    // Drawn after both loops to hide the point where they meet at (0, -196).
    bow.Blob(C(0, -198, 11), "#FFC107", T(3.5f));
    bow.Write(root, "Art/Blocks/Items/GiftBow.svg");
  }
  {
    Svg s;  // egg block: a straw crate with a nest
    Body(s, "#F2C36B", "#FFE3A3");
    for (float y : {-130.0f, -90.0f, -50.0f}) s.Line(P("M-126 " + F(y) + " L126 " + F(y)), "#D9A441", 3);
    s.Write(root, "Art/Blocks/Items/EggCrate.svg");
    Svg n;
    BlobStyle b = A();
    // The egg and its spots use colour names, while the nest around them has fixed colours.
    n.Blob(E(0, -128, 40, 48), "egg", b);
    n.Flat(C(-14, -146, 6), "eggPrint");
    n.Flat(C(12, -120, 8), "eggPrint");
    n.Flat(C(-6, -104, 5), "eggPrint");
    // Must follow the egg: the nest's rim dips to y -83 in the middle and the egg reaches down to
    // -80, so the nest hides its lowest edge and the egg seems to sit inside.
    n.Blob(P("M-64 -96 Q0 -70 64 -96 Q60 -58 0 -52 Q-60 -58 -64 -96 Z"), "#C8913A", b);
    n.Line(P("M-54 -86 Q0 -64 54 -86 M-46 -72 Q0 -58 46 -72"), "#E8B864", 2.5f);
    n.Write(root, "Art/Blocks/Items/EggNest.svg");
  }
  {
    Svg s;  // ghost block: pale, rounded, with a wavy hem
    BlobStyle b;
    b.shadeBand = 10;
    b.hx = 0.2f;
    b.hy = 0.18f;
    // Keeps the top corners of kBody but replaces the flat bottom with eight scallops, each 32 px
    // wide, so it cannot go through Body.
    s.Blob(P("M-108 -198 L108 -198 Q128 -198 128 -178 L128 -18 Q112 -2 96 -16 Q80 -2 64 -16 Q48 -2 32 -16 Q16 -2 0 "
             "-16 Q-16 -2 -32 -16 Q-48 -2 -64 -16 Q-80 -2 -96 -16 Q-112 -2 -128 -18 L-128 -178 Q-128 -198 -108 -198 Z"),
           "#EEF2FF", b);
    s.Flat(P("M-108 -198 L108 -198 Q128 -198 128 -178 L128 -166 L-128 -166 L-128 -178 Q-128 -198 -108 -198 Z"),
           "#FFFFFF", 0.8f);
    s.Write(root, "Art/Blocks/Ghost/Body.svg");
    Svg face;
    for (float x : {-34.0f, 34.0f}) {
      // A width of 0.01 leaves practically no visible outline while the rest of the T style still
      // applies.
      face.Blob(E(x, -106, 11, 15), "#4A4A6A", T(0.01f));
      face.Flat(C(x - 3, -111, 4), "#FFFFFF");
    }
    face.Flat(E(-60, -80, 11, 6), "#FFB3C6", 0.8f);
    face.Flat(E(60, -80, 11, 6), "#FFB3C6", 0.8f);
    face.Blob(E(0, -72, 9, 10), "#4A4A6A", T(0.01f));
    face.Write(root, "Art/Blocks/Ghost/Face.svg");
    Svg stop;  // once landed on: a content smile
    for (float x : {-34.0f, 34.0f})
      stop.Line(P("M" + F(x - 12) + " -100 Q" + F(x) + " -116 " + F(x + 12) + " -100"), "#4A4A6A", 6);
    // The cheeks repeat the values used in Face.svg, so swapping the two faces changes only the
    // eyes and mouth.
    stop.Flat(E(-60, -80, 11, 6), "#FFB3C6", 0.8f);
    stop.Flat(E(60, -80, 11, 6), "#FFB3C6", 0.8f);
    stop.Line(P("M-14 -80 Q0 -64 14 -80"), "#4A4A6A", 5);
    stop.Write(root, "Art/Blocks/Ghost/StopFace.svg");
  }
}

// ---- fail objects (clearly not blocks; centred on their origin) ----

void WriteFailObjects(const std::string& root) {
  {
    Svg s;  // a spiked iron ball that rolls
    BlobStyle b = A();
    for (int i = 0; i < 10; ++i) {
      const float a = i * 36.0f * kPi / 180;
      const float c = std::cos(a), sn = std::sin(a);
      // Each spike has its base 54 px from the centre, 14 px to either side of its direction, and
      // its tip at 92. For i = 0 that is (54, 14), (92, 0), (54, -14). The base corners lie about
      // 56 px out, so the ball of radius 62, drawn afterwards, hides them.
      s.Blob(P("M" + F(54 * c - 14 * sn) + " " + F(54 * sn + 14 * c) + " L" + F(92 * c) + " " + F(92 * sn) + " L" +
               F(54 * c + 14 * sn) + " " + F(54 * sn - 14 * c) + " Z"),
             "#B0BEC5", T(4));
    }
    s.Blob(C(0, 0, 62), "#607D8B", b);
    s.Line(P("M-30 -22 L-10 -12 M30 -22 L10 -12"), "#263238", 7);
    s.Flat(C(-18, -2, 6), "#FFFFFF");
    s.Flat(C(18, -2, 6), "#FFFFFF");
    s.Flat(C(-17, -1, 3), "#263238");
    s.Flat(C(17, -1, 3), "#263238");
    s.Line(P("M-16 26 Q0 16 16 26"), "#263238", 5);
    s.Write(root, "Art/Fail/Spikes.svg");
  }
  {
    Svg body;  // an angry bird, facing left (the way it flies by default)
    BlobStyle b = A();
    body.Blob(P("M-66 -2 L-92 8 L-64 18 Z"), "#FFB300", T(4));
    body.Blob(E(0, 8, 62, 50), "#E53950", b);
    body.Blob(E(8, 28, 34, 22), "#FFD6DD", T(3));
    body.Blob(P("M52 -10 L86 -30 L78 0 L90 14 L56 14 Z"), "#C62839", T(4));
    body.Blob(C(-30, -8, 13), "#FFFFFF", T(3));
    body.Flat(C(-34, -7, 6), "#222222");
    body.Line(P("M-50 -30 L-16 -18"), "#222222", 7);
    body.Blob(P("M-10 -40 Q-2 -66 14 -60 Q4 -52 6 -40 Z"), "#E53950", T(3.5f));
    body.Write(root, "Art/Fail/Bird.svg");
    Svg up;
    // Both wings are drawn in the body's frame, with roots between x -10 and 26, so either can be
    // laid over Bird.svg without an offset of its own.
    up.Blob(P("M-10 -10 Q10 -74 50 -80 Q40 -44 26 -14 Z"), "#C62839", b);
    up.Write(root, "Art/Fail/BirdWingUp.svg");
    Svg down;
    down.Blob(P("M-10 10 Q14 64 52 66 Q42 34 26 6 Z"), "#C62839", b);
    down.Write(root, "Art/Fail/BirdWingDown.svg");
  }
  {
    Svg s;  // a dark thundercloud with a frown
    BlobStyle b = A();
    b.shadeBand = 10;
    s.Blob(P("M-96 20 A34 34 0 0 1 -74 -34 A44 44 0 0 1 -6 -62 A46 46 0 0 1 66 -40 A36 36 0 0 1 98 20 Q90 44 60 42 "
             "L-70 42 Q-98 44 -96 20 Z"),
           "#5C6B8A", b);
    s.Line(P("M-40 -6 L-20 2 M40 -6 L20 2"), "#FFFFFF", 6);
    s.Flat(C(-26, 12, 5), "#FFFFFF");
    s.Flat(C(26, 12, 5), "#FFFFFF");
    s.Line(P("M-12 32 Q0 24 12 32"), "#FFFFFF", 4.5f);
    s.Write(root, "Art/Fail/Cloud.svg");
    Svg bolt;
    // Shares the cloud's frame and starts at y 40, just above the cloud's lower edge at 42, so the
    // two overlap without a gap.
    bolt.Blob(P("M-6 40 L-30 96 L-8 92 L-22 140 L22 76 L2 80 L16 40 Z"), "#FFE04D", T(4.5f));
    bolt.Write(root, "Art/Fail/Bolt.svg");
  }
}

}  // namespace

// Writes the stage body, then one file per print, then the shared pieces. The body and the prints
// are separate files in one frame, so a print can be combined with differently coloured bodies.
void WriteBlocks(const std::string& root) {
  {
    Svg s;
    Body(s, "face", "top");
    s.Write(root, "Art/Blocks/Body.svg");
  }
  for (const auto& [name, draw] : Prints()) {
    Svg s;
    draw(s);
    // Gives each print the same 260 x 200 frame whatever it contains, including "plain", which has
    // no shapes to measure. Without a common frame the prints would not line up with the body.
    s.SetViewBox({-130, -200, 130, 0});
    s.Write(root, "Art/Blocks/Prints/" + name + ".svg");
  }
  WriteBoardAndGleam(root);
  WriteSpecials(root);
  WriteFailObjects(root);
}

}  // namespace wobu::art
