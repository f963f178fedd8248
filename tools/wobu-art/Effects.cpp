// Effect pieces and display pieces. Effect pieces are white or near white where the game tints
// them, and carry literal colours (particle systems load them by path). Digits are stroked
// glyphs with a fill and a darker edge, for the big outlined score numbers.
#include <cmath>

#include "Art.h"

namespace wobu::art {
namespace {

constexpr float kPi = 3.14159265f;

BlobStyle T(float w = 3.0f) {
  BlobStyle b;
  b.outlineWidth = w;
  b.highlight = false;
  b.shadeBand = 2;
  return b;
}

void Write(const std::string& root, const std::string& name, Svg& s) { s.Write(root, "Art/Effects/" + name + ".svg"); }

void Pieces(const std::string& root) {
  {
    Svg s;  // a soft dust puff
    s.Flat(P("M-30 10 A16 16 0 0 1 -18 -14 A20 20 0 0 1 16 -16 A16 16 0 0 1 30 10 Z"), "#FFFFFF", 0.95f);
    s.Flat(E(-6, -8, 8, 5), "#FFFFFF");
    Write(root, "Dust", s);
  }
  {
    Svg s;
    s.Line(C(0, 0, 50), "#FFFFFF", 8);
    Write(root, "Ring", s);
  }
  {
    Svg s;
    s.Blob(Star(0, 0, 26), "#FFD54F", T(4));
    Write(root, "Star", s);
  }
  {
    Svg s;
    s.Flat(Sparkle(0, 0, 24), "#FFFFFF");
    s.Flat(C(0, 0, 5), "#FFF7C2");
    Write(root, "Sparkle", s);
  }
  {
    Svg s;  // rays for bursts
    for (int i = 0; i < 12; ++i) {
      const float a = i * 30.0f * kPi / 180;
      const float c = std::cos(a), sn = std::sin(a);
      s.Flat(P("M" + F(30 * c - 6 * sn) + " " + F(30 * sn + 6 * c) + " L" + F(96 * c) + " " + F(96 * sn) + " L" +
               F(30 * c + 6 * sn) + " " + F(30 * sn - 6 * c) + " Z"),
             "#FFFFFF", 0.9f);
    }
    Write(root, "Burst", s);
  }
  {
    Svg s;  // a rocket jet pointing down from the origin
    s.Flat(P("M-26 0 Q-30 50 0 120 Q30 50 26 0 Z"), "#FF7043", 0.9f);
    s.Flat(P("M-17 0 Q-20 40 0 88 Q20 40 17 0 Z"), "#FFB74D");
    s.Flat(P("M-9 0 Q-10 26 0 54 Q10 26 9 0 Z"), "#FFF3B0");
    Write(root, "Flame", s);
  }
  {
    Svg s;
    s.Flat(P("M-30 10 A16 16 0 0 1 -18 -14 A20 20 0 0 1 16 -16 A16 16 0 0 1 30 10 Z"), "#CFD8DC");
    s.Flat(E(-8, -8, 9, 5), "#ECEFF1");
    Write(root, "Smoke", s);
  }
  {
    Svg s;  // the shield bubble around the girl (centred on her middle)
    s.Flat(C(0, 0, 110), "#8FD3FF", 0.22f);
    s.Line(C(0, 0, 110), "#8FD3FF", 8, 0.85f);
    s.Line(C(0, 0, 104), "#FFFFFF", 3, 0.7f);
    s.Line(P("M-76 -58 Q-60 -84 -30 -96"), "#FFFFFF", 8, 0.9f);
    s.Flat(C(70, 60, 8), "#FFFFFF", 0.7f);
    Write(root, "Bubble", s);
  }
  {
    Svg s;
    s.Blob(P("M0 -22 L18 10 L-12 16 Z"), "#BDE9FF", T(3));
    Write(root, "Shard", s);
  }
  {
    Svg s;  // a soft white disc
    for (int i = 0; i < 5; ++i) s.Flat(C(0, 0, 100 - i * 16.0f), "#FFFFFF", 0.22f);
    Write(root, "Flash", s);
  }
  {
    Svg s;  // a soft glow (tinted by the game)
    for (int i = 0; i < 6; ++i) s.Flat(C(0, 0, 120 - i * 16.0f), "#FFFFFF", 0.12f);
    Write(root, "Glow", s);
  }
  {
    Svg s;  // a crown for a new best
    s.Blob(P("M-40 20 L-46 -26 L-22 -4 L0 -40 L22 -4 L46 -26 L40 20 Q0 28 -40 20 Z"), "#FFD54F", T(5));
    s.Blob(C(0, 4, 7), "#E84A5F", T(3));
    s.Blob(C(-24, 8, 5), "#4FC3F7", T(3));
    s.Blob(C(24, 8, 5), "#4FC3F7", T(3));
    Write(root, "Crown", s);
  }
  {
    Svg s;  // a white feather (angel jump)
    s.Blob(P("M0 -30 Q16 -16 10 14 Q6 26 0 30 Q-6 20 -8 10 Q-12 -14 0 -30 Z"), "#FFFFFF", T(3));
    s.Line(P("M0 -24 Q2 0 0 30"), "#D7E3F0", 2);
    Write(root, "Feather", s);
  }
  {
    Svg s;  // a confetti chip
    s.Flat(R(-8, -4, 16, 8, 2), "#FFFFFF");
    Write(root, "Confetti", s);
  }
}

// ---- digits (glyphs stroked along their centre lines, in a 44 x 64 box) ----

const char* Glyph(char c) {
  switch (c) {
    case '0': return "M22 4 C38 4 40 20 40 32 C40 46 36 60 22 60 C8 60 4 46 4 32 C4 20 8 4 22 4 Z";
    case '1': return "M11 14 L24 5 L24 60";
    case '2': return "M6 16 C8 7 15 4 22 4 C32 4 38 10 38 19 C38 30 28 38 6 60 L40 60";
    case '3': return "M7 10 C12 5 17 4 22 4 C32 4 37 10 37 17 C37 25 30 30 21 30 C31 30 39 35 39 44 C39 54 31 60 21 "
                     "60 C15 60 9 58 5 53";
    case '4': return "M30 60 L30 4 L4 44 L42 44";
    case '5': return "M36 4 L11 4 L8 28 C12 25 16 24 21 24 C32 24 39 31 39 41 C39 52 31 60 20 60 C14 60 8 57 5 53";
    case '6': return "M34 7 C30 5 26 4 22 4 C10 4 5 18 5 34 C5 50 11 60 22 60 C32 60 39 53 39 43 C39 33 32 27 22 27 "
                     "C14 27 8 31 5 37";
    case '7': return "M5 4 L40 4 L18 60";
    case '8': return "M22 31 C13 31 7 26 7 17 C7 9 14 4 22 4 C30 4 37 9 37 17 C37 26 31 31 22 31 C12 31 5 37 5 46 C5 "
                     "55 13 60 22 60 C31 60 39 55 39 46 C39 37 32 31 22 31 Z";
    case '9': return "M39 27 C36 33 30 37 22 37 C12 37 5 31 5 21 C5 11 12 4 22 4 C33 4 39 14 39 30 C39 46 34 60 22 60 "
                     "C18 60 14 59 10 56";
    case '+': return "M22 16 L22 48 M6 32 L38 32";
    case 'x': return "M9 19 L35 45 M35 19 L9 45";
    default: return "";
  }
}

void Digits(const std::string& root) {
  const std::pair<char, const char*> glyphs[] = {{'0', "0"}, {'1', "1"}, {'2', "2"}, {'3', "3"}, {'4', "4"},
                                                 {'5', "5"}, {'6', "6"}, {'7', "7"}, {'8', "8"}, {'9', "9"},
                                                 {'+', "Plus"}, {'x', "Times"}};
  for (const auto& [c, name] : glyphs) {
    Svg s;
    const std::string d = Glyph(c);
    Shape shadow = P(d);
    shadow.transform = "translate(0 6)";
    shadow.box = Box{shadow.box.x0, shadow.box.y0 + 6, shadow.box.x1, shadow.box.y1 + 6};
    s.Line(shadow, "edge.s", 26);
    s.Line(P(d), "edge", 26);
    s.Line(P(d), "fill", 13);
    s.Line(P(d), "fill.h", 4, 0.8f);
    s.SetViewBox({-12, -12, 56, 82});
    s.Write(root, std::string("Art/Digits/") + name + ".svg");
  }
}

void Markers(const std::string& root) {
  {
    // The score line: a dashed line across the tower with a flag that carries its number
    // (the number is drawn by the game over the flag, at (2.6, 0.35)).
    Svg s;
    s.Line(P("M-360 0 L360 0"), "#FFFFFF", 12, 0.35f);
    for (int i = 0; i < 18; ++i) {
      const float x = -360 + i * 40.0f;
      s.Line(P("M" + F(x) + " 0 L" + F(x + 22) + " 0"), "line", 6);
    }
    BlobStyle b;
    b.outlineWidth = 4.5f;
    b.shadeBand = 4;
    s.Rod(P("M196 0 L196 -86"), "#8D6E63", 4);
    s.Blob(P("M196 -86 L330 -86 Q344 -86 344 -72 L344 -26 Q344 -12 330 -12 L196 -12 Z"), "line", b);
    s.Write(root, "Art/Displays/ScoreLine.svg");
  }
  {
    // The high-score line: gold, with a crown badge.
    Svg s;
    s.Line(P("M-360 0 L360 0"), "#FFF3C4", 14, 0.45f);
    for (int i = 0; i < 18; ++i) {
      const float x = -360 + i * 40.0f;
      s.Line(P("M" + F(x) + " 0 L" + F(x + 24) + " 0"), "#FFC629", 7);
    }
    BlobStyle b;
    b.outlineWidth = 4.5f;
    b.shadeBand = 4;
    s.Blob(C(-290, -44, 38), "#FFD54F", b);
    s.Blob(P("M-312 -32 L-316 -62 L-302 -48 L-290 -70 L-278 -48 L-264 -62 L-268 -32 Z"), "#FFFFFF", T(3));
    s.Write(root, "Art/Displays/HighScoreLine.svg");
  }
}

}  // namespace

void WriteEffects(const std::string& root) { Pieces(root); }

void WriteDisplays(const std::string& root) {
  Digits(root);
  Markers(root);
}

}  // namespace wobu::art
