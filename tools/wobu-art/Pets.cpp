// Pets: one small rig (about 70 px tall) whose body, head, ears and tail change with the
// species, plus accessories; and the egg with its prints. Frame: origin between the feet, y down.
#include <cmath>
#include <functional>
#include <map>

#include "Art.h"

namespace wobu::art {
namespace {

using Draw = std::function<void(Svg&)>;
constexpr float kPi = 3.14159265f;

// The style for large shapes, with a heavier outline than T, a wider shade band and its own
// highlight size. It returns a fresh copy, so Eggs can adjust its own without affecting other
// callers.
BlobStyle A(float w = 4.0f) {
  BlobStyle b;
  b.outlineWidth = w;
  b.shadeBand = 4;
  b.hw = 0.22f;
  b.hh = 0.12f;
  return b;
}
// The style for feet, ears, tails and other small parts. The highlight is off, so a part that
// needs a glint must draw one itself, as the eyes do.
BlobStyle T(float w = 3.0f) {
  BlobStyle b;
  b.outlineWidth = w;
  b.highlight = false;
  b.shadeBand = 2;
  return b;
}

// Writes one file per species. Within a drawing the later shape paints over the earlier one, so
// the feet come first, the body covers their tops and the belly goes on last.
void Bodies(const std::string& root) {
  const std::map<std::string, Draw> bodies = {
      {"dog", [](Svg& s) {
         s.Blob(E(-10, -4, 8, 5), "body", T());
         s.Blob(E(10, -4, 8, 5), "body", T());
         s.Blob(E(0, -22, 22, 19), "body", A());
         s.Flat(E(0, -18, 12, 11), "belly");
       }},
      {"cat", [](Svg& s) {
         s.Blob(E(-9, -4, 7, 5), "body", T());
         s.Blob(E(9, -4, 7, 5), "body", T());
         s.Blob(E(0, -22, 20, 19), "body", A());
         s.Flat(E(0, -18, 11, 11), "belly");
       }},
      {"rabbit", [](Svg& s) {
         s.Blob(E(-10, -4, 9, 5), "body", T());
         s.Blob(E(10, -4, 9, 5), "body", T());
         s.Blob(E(0, -22, 21, 19), "body", A());
         s.Flat(E(0, -18, 12, 11), "belly");
       }},
      {"dragon", [](Svg& s) {
         s.Blob(E(-11, -4, 8, 5.5f), "body", T());
         s.Blob(E(11, -4, 8, 5.5f), "body", T());
         s.Blob(E(0, -23, 23, 20), "body", A());
         s.Flat(E(0, -19, 13, 13), "belly");
         s.Line(P("M-9 -26 L9 -26 M-10 -19 L10 -19 M-8 -12 L8 -12"), "belly.s", 1.8f);
       }},
      {"chick", [](Svg& s) {
         // Chick, hamster and penguin get only legs or feet here, because their large, low head
         // shape in Heads also serves as the torso. A torso added here would double it.
         s.Rod(P("M-9 -10 L-9 -1 M-13 -1 L-5 -1 M9 -10 L9 -1 M5 -1 L13 -1"), "#FFA726", 2.5f);
       }},
      {"hamster", [](Svg& s) {
         s.Blob(E(-12, -4, 7, 4.5f), "belly", T());
         s.Blob(E(12, -4, 7, 4.5f), "belly", T());
       }},
      {"penguin", [](Svg& s) {
         s.Blob(E(-10, -3, 9, 4.5f), "#FFA726", T());
         s.Blob(E(10, -3, 9, 4.5f), "#FFA726", T());
       }},
  };
  // Each entry gets its own Svg, so shapes never carry over between files. The map key becomes
  // part of the file name, so renaming a key renames the asset.
  for (const auto& [name, draw] : bodies) {
    Svg s;
    draw(s);
    s.Write(root, "Art/Pets/Body_" + name + ".svg");
  }
}

// Heads come in two families. Dog, cat, rabbit and dragon sit high, centred near y -46; chick,
// hamster and penguin sit low, centred near -30, and reach down over the body area. Eyes are left
// out here and written separately, so each family shares one set.
void Heads(const std::string& root) {
  const std::map<std::string, Draw> heads = {
      {"dog", [](Svg& s) {
         s.Blob(E(0, -46, 24, 21), "body", A());
         s.Blob(E(0, -38, 11, 8), "belly", T(2.5f));
         s.Flat(E(0, -42, 4, 3), "#3B2A33");
         s.Line(P("M-4 -36 Q0 -33 4 -36"), "#3B2A33", 1.8f);
       }},
      {"cat", [](Svg& s) {
         s.Blob(E(0, -46, 23, 20), "body", A());
         s.Blob(E(0, -39, 9, 6.5f), "belly", T(2.5f));
         s.Flat(P("M-2.5 -42 L2.5 -42 L0 -39 Z"), "#FF8FA3");
         s.Line(P("M-10 -40 L-24 -42 M-10 -37 L-24 -35 M10 -40 L24 -42 M10 -37 L24 -35"), "body.o", 1.4f);
       }},
      {"rabbit", [](Svg& s) {
         s.Blob(E(0, -46, 22, 20), "body", A());
         s.Blob(E(0, -39, 8, 6), "belly", T(2.5f));
         s.Flat(E(0, -42, 2.8f, 2.2f), "#FF8FA3");
       }},
      {"dragon", [](Svg& s) {
         s.Blob(E(0, -47, 23, 20), "body", A());
         s.Blob(E(0, -38, 13, 9), "belly", T(2.5f));
         s.Flat(C(-4, -40, 1.6f), "body.o");
         s.Flat(C(4, -40, 1.6f), "body.o");
       }},
      {"chick", [](Svg& s) {
         // The wings are drawn before the round body, so that it hides their inner ends. The beak
         // and tuft come after it to stay visible.
         s.Blob(P("M-24 -26 Q-34 -30 -30 -20 Q-26 -16 -22 -22 Z"), "body", T());
         s.Blob(P("M24 -26 Q34 -30 30 -20 Q26 -16 22 -22 Z"), "body", T());
         s.Blob(C(0, -30, 26), "body", A());
         s.Blob(P("M-5 -30 L5 -30 L0 -23 Z"), "#FFA726", T(2));
         s.Blob(P("M-2 -55 Q0 -66 6 -62 Q2 -58 2 -55 Z"), "body", T(2.5f));
       }},
      {"hamster", [](Svg& s) {
         s.Blob(E(0, -30, 29, 27), "body", A());
         s.Flat(E(0, -22, 18, 15), "belly");
         s.Flat(E(-15, -27, 7, 5.5f), "#FFB3B3", 0.8f);
         s.Flat(E(15, -27, 7, 5.5f), "#FFB3B3", 0.8f);
         s.Flat(E(0, -31, 2.8f, 2.2f), "#FF8FA3");
         s.Line(P("M-3 -27 Q0 -25 3 -27"), "#3B2A33", 1.5f);
       }},
      {"penguin", [](Svg& s) {
         s.Blob(P("M-26 -26 Q-36 -16 -30 -8 Q-24 -12 -22 -20 Z"), "body", T());
         s.Blob(P("M26 -26 Q36 -16 30 -8 Q24 -12 22 -20 Z"), "body", T());
         s.Blob(E(0, -32, 26, 30), "body", A());
         // This patch covers the belly and the face in one shape. It is wide enough at the top for
         // the low eyes, at x -10 and 10 and y -38, to land on it.
         s.Flat(P("M-18 -40 Q-12 -52 0 -44 Q12 -52 18 -40 Q22 -18 0 -6 Q-22 -18 -18 -40 Z"), "belly");
         s.Blob(P("M-5 -36 L5 -36 L0 -30 Z"), "#FFA726", T(2));
       }},
  };
  for (const auto& [name, draw] : heads) {
    Svg s;
    draw(s);
    s.Write(root, "Art/Pets/Head_" + name + ".svg");
  }
  // Eyes, by the head's height (two families of heads).
  for (const char* family : {"High", "Low"}) {
    // The eye line lies above the head's centre: 4 units above -46 for the high heads, and 8 above
    // the chick's -30 for the low ones. Moving a head in its family means checking this value too.
    const float y = std::string(family) == "High" ? -50.0f : -38.0f;
    const float x = std::string(family) == "High" ? 9.0f : 10.0f;
    {
      Svg s;
      for (float side : {-1.0f, 1.0f}) {
        // The near-zero outline width leaves the eye practically without a border while keeping
        // the blob style's other settings.
        s.Blob(E(side * x, y, 4, 5), "eyes", T(0.01f));
        // The offset is not multiplied by side, so both glints sit up and to the left, as if lit
        // from one direction. For the high eyes they are at x -10.2 and 7.8.
        s.Flat(C(side * x - 1.2f, y - 1.8f, 1.6f), "#FFFFFF");
      }
      s.Write(root, std::string("Art/Pets/Eyes_Open") + family + ".svg");
    }
    {
      Svg s;
      // A closed eye is an upward arc. The ends are at y + 1 and the control point at y - 5, and a
      // quadratic curve reaches only halfway to its control point, so the top is at y - 2: -52 for
      // high heads.
      for (float side : {-1.0f, 1.0f})
        s.Line(P("M" + F(side * x - 4.5f) + " " + F(y + 1) + " Q" + F(side * x) + " " + F(y - 5) + " " +
                 F(side * x + 4.5f) + " " + F(y + 1)),
               "eyes", 2.4f);
      s.Write(root, std::string("Art/Pets/Eyes_Closed") + family + ".svg");
    }
  }
}

// Writes each pair of ears as one file. Keys name ear shapes, not species, so several species can
// share a shape.
void Ears(const std::string& root) {
  // Drawn for the high heads (centre y -46); the game moves them for low heads.
  const std::map<std::string, Draw> ears = {
      {"floppy", [](Svg& s) {
         s.Blob(P("M-16 -62 Q-32 -64 -30 -44 Q-28 -32 -22 -36 Q-18 -48 -12 -56 Z"), "ears", T(3.5f));
         s.Blob(P("M16 -62 Q32 -64 30 -44 Q28 -32 22 -36 Q18 -48 12 -56 Z"), "ears", T(3.5f));
       }},
      {"pointy", [](Svg& s) {
         // Multiplying each x by side mirrors the ear around x = 0, which keeps the pair symmetric
         // when a number changes. The pink inner ear follows the outer one, or it would be
         // covered.
         for (float side : {-1.0f, 1.0f}) {
           s.Blob(P("M" + F(side * 6) + " -62 L" + F(side * 18) + " -78 L" + F(side * 22) + " -54 Z"), "ears", T(3.5f));
           s.Flat(P("M" + F(side * 10) + " -62 L" + F(side * 17) + " -72 L" + F(side * 19) + " -58 Z"), "#FFB3C6");
         }
       }},
      {"long", [](Svg& s) {
         for (float side : {-1.0f, 1.0f}) {
           // The last argument changes sign with side as well, so that the two ears lean in
           // mirrored directions.
           s.Blob(E(side * 9, -78, 6.5f, 18, side * 10), "ears", T(3.5f));
           s.Flat(E(side * 9, -76, 3, 12, side * 10), "#FFB3C6");
         }
       }},
      {"round", [](Svg& s) {
         for (float side : {-1.0f, 1.0f}) {
           s.Blob(C(side * 20, -52, 8), "ears", T(3.5f));
           s.Flat(C(side * 20, -51, 4), "#FFB3C6");
         }
       }},
      {"horns", [](Svg& s) {
         for (float side : {-1.0f, 1.0f})
           s.Blob(P("M" + F(side * 8) + " -64 Q" + F(side * 14) + " -80 " + F(side * 20) + " -78 Q" + F(side * 16) +
                    " -70 " + F(side * 15) + " -62 Z"),
                  "ears", T(3));
       }},
  };
  for (const auto& [name, draw] : ears) {
    Svg s;
    draw(s);
    s.Write(root, "Art/Pets/Ears_" + name + ".svg");
  }
}

// Each tail starts between x 12 and 16, while the bodies reach x 20 or more, so its root stays
// hidden once the body is layered on top. Keep that overlap when changing a shape.
void Tails(const std::string& root) {
  // Behind the body, on its right; joint (14, -18).
  const std::map<std::string, Draw> tails = {
      {"curl", [](Svg& s) { s.Rod(P("M14 -18 Q30 -20 30 -32 Q30 -42 22 -40 Q18 -36 24 -32"), "tail", 4.5f); }},
      {"long", [](Svg& s) { s.Rod(P("M14 -16 Q34 -14 36 -30 Q38 -44 46 -44"), "tail", 5); }},
      {"feathers", [](Svg& s) {
         s.Blob(P("M16 -24 L34 -34 L28 -24 L36 -20 L18 -14 Z"), "tail", T(3));
       }},
      {"puff", [](Svg& s) { s.Blob(C(22, -14, 8), "tail", T(3)); }},
      {"short", [](Svg& s) { s.Blob(P("M14 -18 L30 -12 L16 -8 Z"), "tail", T(3)); }},
      {"spiky", [](Svg& s) {
         s.Blob(P("M12 -20 Q30 -18 40 -6 Q28 -6 14 -10 Z"), "tail", T(3.5f));
         // Both spikes are separate closed triangles in one path, so they share one style. They
         // come after the tail so that their bases lie over it.
         s.Blob(P("M26 -16 L30 -26 L34 -12 Z M34 -10 L42 -16 L40 -6 Z"), "#FFD166", T(2.5f));
       }},
      {"stub", [](Svg& s) { s.Blob(E(20, -14, 6, 4.5f), "tail", T(3)); }},
  };
  for (const auto& [name, draw] : tails) {
    Svg s;
    draw(s);
    s.Write(root, "Art/Pets/Tail_" + name + ".svg");
  }
}

void Accessories(const std::string& root) {
  const std::map<std::string, Draw> acc = {
      {"eggshellHat", [](Svg& s) {
         // The hat's coordinates fit the high heads, whose tops are at about y -66; the chick's
         // round top is at -56.
         s.Blob(P("M-16 -64 L-12 -74 L-6 -68 L0 -78 L6 -68 L12 -74 L16 -64 Q0 -58 -16 -64 Z"), "acc", T(3));
       }},
      {"collar", [](Svg& s) {
         // The same curve is stroked twice, 7 wide and then 4 wide, which leaves a rim of 1.5 on
         // each side as an outline. Keep the two paths identical and the wide one first, or the
         // rim becomes uneven or covers the band.
         s.Line(P("M-16 -30 Q0 -24 16 -30"), "acc.o", 7);
         s.Line(P("M-16 -30 Q0 -24 16 -30"), "acc", 4);
         s.Blob(C(0, -24, 3.5f), "#FFD54F", T(2));
       }},
      {"bell", [](Svg& s) {
         s.Line(P("M-14 -28 Q0 -22 14 -28"), "#E84A5F", 4);
         s.Blob(C(0, -21, 5), "acc", T(2.5f));
       }},
      {"scarf", [](Svg& s) {
         s.Blob(P("M-18 -30 Q0 -22 18 -30 L18 -24 Q0 -16 -18 -24 Z"), "acc", T(3));
         s.Blob(P("M8 -24 L16 -24 L18 -8 L10 -9 Z"), "acc", T(2.5f));
       }},
      {"miniRocket", [](Svg& s) {
         s.Blob(R(-26, -44, 12, 26, 6), "acc", T(3));
         // The nose has the same width as the rocket's body, x -26 to -14, and is drawn second to
         // cover its top edge.
         s.Blob(P("M-26 -38 Q-20 -54 -14 -38 Z"), "#FFFFFF", T(2.5f));
       }},
      {"wings", [](Svg& s) {
         for (float side : {-1.0f, 1.0f})
           s.Blob(P("M" + F(side * 14) + " -30 Q" + F(side * 36) + " -50 " + F(side * 40) + " -30 Q" + F(side * 32) +
                    " -24 " + F(side * 16) + " -22 Z"),
                  "acc", T(3));
       }},
      {"sunflowerSeed", [](Svg& s) {
         s.Blob(E(16, -14, 5, 8, 20), "acc", T(2.5f));
         s.Line(P("M15 -20 L18 -8"), "#FFFFFF", 1.4f);
       }},
  };
  for (const auto& [name, draw] : acc) {
    Svg s;
    draw(s);
    s.Write(root, "Art/Pets/Accessories/" + name + ".svg");
  }
}

// ---- eggs: centred at (0, -44), 60 x 76 ----

constexpr float kEggCX = 0, kEggCY = -44, kEggRX = 30, kEggRY = 38;

bool InEgg(float x, float y, float margin) {
  const float dx = (x - kEggCX) / (kEggRX - margin), dy = (y - kEggCY) / (kEggRY - margin);
  return dx * dx + dy * dy <= 1.0f;
}

// The egg outline, a little narrower on top.
std::string EggPath() {
  std::string d;
  // The 49 points include the starting point again at i = 48, so the closing Z adds no visible
  // edge.
  for (int i = 0; i <= 48; ++i) {
    const float a = i * 2 * kPi / 48;
    const float y = kEggCY + kEggRY * std::sin(a);
    // With y down, a negative sine means the upper half, and only that half is narrowed, by up to
    // 12 percent. At 45 degrees below the middle x is 21.2; at the same angle above it is 21.2 *
    // 0.915 = 19.4. The factor is 1 at the middle, so the halves join without a step.
    const float squeeze = 1.0f - 0.12f * std::max(0.0f, -std::sin(a));
    const float x = kEggCX + kEggRX * std::cos(a) * squeeze;
    d += (i ? " L" : "M") + F(x) + " " + F(y);
  }
  return d + " Z";
}

// A horizontal band of the egg between y0 and y1 (inside its outline).
std::string Band(float y0, float y1) {
  // Samples nine heights and collects both edges, set 3 units inside the outline so that a band
  // does not run over the egg's border.
  std::string left, right;
  for (int i = 0; i <= 8; ++i) {
    const float y = y0 + (y1 - y0) * i / 8;
    const float t = (y - kEggCY) / (kEggRY - 3);
    // Rows at or beyond the inset egg's top and bottom are dropped. Past them the square root
    // below would get a negative number and put NaN into the path.
    if (t <= -1 || t >= 1) continue;
    const float squeeze = 1.0f - 0.12f * std::max(0.0f, -t);
    // This repeats EggPath's curve, with t in place of the sine, so a change to the squeeze there
    // must be made here too. For y = -62, t is -18 / 35 = -0.514 and the half width is 27 * 0.858
    // * 0.938 = 21.7.
    const float w = (kEggRX - 3) * std::sqrt(1 - t * t) * squeeze;
    // Left points are put in front and right points at the back, so the joined path goes down the
    // right side and up the left. Appending both would make the outline cross itself.
    left = " L" + F(-w) + " " + F(y) + left;
    right += " L" + F(w) + " " + F(y);
  }
  // Both sides are filled together, so checking one is enough. An empty result means that no
  // sampled row was inside, and the caller must skip drawing.
  if (right.empty()) return {};
  // Removes the leading space and L from the first point so that the path can start with M.
  return "M" + right.substr(2) + left + " Z";
}

void Eggs(const std::string& root) {
  const std::map<std::string, Draw> prints = {
      {"plain", [](Svg&) {}},
      {"spots", [](Svg& s) {
         // Each row holds x, y and size, in the same frame as the egg, so prints line up with it
         // without any shift.
         const float p[][3] = {{-12, -60, 6}, {10, -48, 8}, {-8, -30, 5}, {14, -22, 4}, {4, -70, 4}};
         for (auto& v : p) s.Flat(C(v[0], v[1], v[2]), "print");
       }},
      {"dots", [](Svg& s) {
         for (float y = -72; y < -10; y += 11)
           for (float x = -24; x <= 24; x += 11) {
             // Odd rows move by half the 11-unit spacing to give a staggered grid. At y = -61 the
             // row index is 1, so x = -24 becomes -18.5.
             const float xx = x + (static_cast<int>((y + 72) / 11) % 2 ? 5.5f : 0.0f);
             // Drops dots whose centre is too near the edge. In the top row, y = -72, only x =
             // -13, -2 and 9 remain.
             if (InEgg(xx, y, 5)) s.Flat(C(xx, y, 2.6f), "print");
           }
       }},
      {"stripes", [](Svg& s) {
         for (float y : {-62.0f, -44.0f, -26.0f}) {
           const std::string d = Band(y, y + 7);
           if (!d.empty()) s.Flat(P(d), "print");
         }
       }},
      {"cracks", [](Svg& s) {
         s.Line(P("M-27 -44 L-18 -50 L-10 -42 L-2 -52 L6 -42 L14 -50 L22 -42 L27 -46"), "print", 3);
       }},
      {"hearts", [](Svg& s) {
         const float p[][3] = {{-10, -58, 10}, {12, -42, 12}, {-8, -26, 8}};
         for (auto& v : p) s.Flat(Heart(v[0], v[1], v[2]), "print");
       }},
      {"snowflakes", [](Svg& s) {
         const float p[][3] = {{-10, -58, 7}, {12, -40, 8}, {-8, -24, 6}};
         for (auto& v : p) {
           std::string d;
           for (int i = 0; i < 3; ++i) {
             // Three strokes through the centre, at 90, 150 and 210 degrees, give six arms. The
             // first flake's first stroke runs straight from (-10, -65) to (-10, -51).
             const float a = (i * 60.0f + 90) * kPi / 180;
             d += "M" + F(v[0] - v[2] * std::cos(a)) + " " + F(v[1] - v[2] * std::sin(a)) + " L" +
                  F(v[0] + v[2] * std::cos(a)) + " " + F(v[1] + v[2] * std::sin(a)) + " ";
           }
           s.Line(P(d), "print", 2.2f);
         }
       }},
      {"scales", [](Svg& s) {
         for (float y = -66; y < -14; y += 12)
           for (float x = -20; x <= 20; x += 12) {
             const float xx = x + (static_cast<int>((y + 66) / 12) % 2 ? 6.0f : 0.0f);
             // Each arc is 12 wide, equal to the column spacing, so neighbours meet end to end.
             // The margin of 7 exceeds the arc's half width of 6, which keeps the ends off the
             // shell's edge.
             if (InEgg(xx, y, 7)) s.Line(P("M" + F(xx - 6) + " " + F(y) + " Q" + F(xx) + " " + F(y + 8) + " " + F(xx + 6) + " " + F(y)), "print", 2);
           }
       }},
  };
  {
    Svg s;
    BlobStyle b = A(4.5f);
    b.hx = 0.28f;
    b.hy = 0.2f;
    b.shadeBand = 6;
    s.Blob(P(EggPath()), "egg", b);
    // The marker is an XML comment and draws nothing by itself. Its place after the shell matters:
    // anything inserted there paints over the egg.
    s.Raw("<!--pattern-->\n", Box{});
    s.Write(root, "Art/Pets/Egg.svg");
  }
  for (const auto& [name, draw] : prints) {
    Svg s;
    draw(s);
    // All prints get the same frame, whatever area they cover, even the plain one, which draws
    // nothing. The egg spans x -30 to 30 and y -82 to -6, so it fits with some room around it.
    // This must be set before Write.
    s.SetViewBox({-34, -86, 34, 0});
    s.Write(root, "Art/Pets/EggPrints/" + name + ".svg");
  }
  {
    // The "no pet" row's icon: an empty paw in a circle.
    Svg s;
    // Unlike the pet parts, this icon is centred on the origin.
    s.Line(C(0, 0, 56), "body", 8);
    s.Flat(E(0, 12, 20, 16), "body");
    for (int i = 0; i < 4; ++i) {
      // The four toes stand at -150, -110, -70 and -30 degrees, which is upward because y points
      // down. The first lands at about (-26, -11). Their tilt is the same angle plus 90, so they
      // fan outward from the pad.
      const float a = (-150.0f + i * 40.0f) * kPi / 180;
      s.Flat(E(30 * std::cos(a), 4 + 30 * std::sin(a), 7, 9, -60.0f + i * 40.0f), "body");
    }
    s.Write(root, "Art/Pets/NoPet.svg");
  }
}

}  // namespace

// Writes all pet art below root. The groups share no state and write different files, so their
// order does not matter.
void WritePets(const std::string& root) {
  Bodies(root);
  Heads(root);
  Ears(root);
  Tails(root);
  Accessories(root);
  Eggs(root);
}

}  // namespace wobu::art
