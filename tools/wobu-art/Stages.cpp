// Stages: the backdrop's layers (celestial body, a repeating sky layer, far silhouettes and near
// details that tile sideways) and the tables. Layers are tiles 750 px wide whose left and right
// edges meet, so the game lays them side by side; the sky itself is a gradient the game makes.
#include <cmath>
#include <functional>
#include <map>

#include "Art.h"

namespace wobu::art {
namespace {

using Draw = std::function<void(Svg&)>;
constexpr float kPi = 3.14159265f;
constexpr float kTileW = 750;

// The fixed shade band of 8 replaces the one Blob would otherwise derive from the shape's size
// when shadeBand is negative.
BlobStyle Soft(float w = 4.0f) {
  BlobStyle b;
  b.outlineWidth = w;
  b.highlight = false;
  b.shadeBand = 8;
  return b;
}
// Like Soft but with a band of 3, so small details are not mostly covered by shade.
BlobStyle T(float w = 3.0f) {
  BlobStyle b;
  b.outlineWidth = w;
  b.highlight = false;
  b.shadeBand = 3;
  return b;
}

// A linear congruential step that relies on unsigned wrap-around modulo 2^32. The low 8 bits are
// dropped because they repeat with short periods. A fixed seed gives the same picture on each run,
// so WriteText finds the file unchanged.
uint32_t Next(uint32_t& s) {
  s = s * 1664525u + 1013904223u;
  return s >> 8;
}
// There are 10000 equal steps from a, and b itself is not reached: Rand(s, 20, 730) runs from 20
// to about 729.93. Each call advances the seed, so adding, removing or reordering a call changes
// every later value drawn from that seed.
float Rand(uint32_t& s, float a, float b) { return a + (b - a) * (Next(s) % 10000) / 10000.0f; }

// A periodic ridge over the tile: y = base - sum of sines whose periods divide the tile width.
std::string Ridge(float base, float a1, int k1, float p1, float a2, int k2, float p2, float bottom) {
  std::string d = "M0 " + F(bottom);
  // The loop includes i = 60 so that the last of the 61 points lands exactly on x = 750. k1 and k2
  // must be whole numbers, or the heights at x = 0 and x = 750 would differ and the tiles would
  // show a step.
  for (int i = 0; i <= 60; ++i) {
    const float x = kTileW * i / 60.0f;
    const float y = base - a1 * std::sin(2 * kPi * k1 * x / kTileW + p1) - a2 * std::sin(2 * kPi * k2 * x / kTileW + p2);
    d += " L" + F(x) + " " + F(y);
  }
  d += " L" + F(kTileW) + " " + F(bottom) + " Z";
  return d;
}

// A puffy cloud: bumps on a flat base.
std::string Puff(float x, float y, float w) {
  // x is the middle of the cloud and y its flat base. Each arc's diameter must be at least the
  // distance between its ends, or SVG enlarges the arc. The last bump is the tightest: its ends
  // are about 1.38 h apart and its diameter is 1.5 h.
  const float h = w * 0.32f;
  return "M" + F(x - w / 2) + " " + F(y) + " A" + F(h * 0.7f) + " " + F(h * 0.7f) + " 0 0 1 " + F(x - w * 0.22f) + " " +
         F(y - h * 0.8f) + " A" + F(h) + " " + F(h) + " 0 0 1 " + F(x + w * 0.18f) + " " + F(y - h * 0.95f) + " A" +
         F(h * 0.75f) + " " + F(h * 0.75f) + " 0 0 1 " + F(x + w / 2) + " " + F(y) + " Z";
}

// ---- celestial bodies (centred at the origin) ----

std::map<std::string, Draw> Celestials() {
  // The keys become file names in WriteStages, so renaming one here writes a differently named
  // SVG.
  std::map<std::string, Draw> k;
  k["sun"] = [](Svg& s) {
    s.Flat(C(0, 0, 120), "celestial", 0.18f);
    s.Flat(C(0, 0, 94), "celestial", 0.25f);
    // Twelve triangular rays, 30 degrees apart, run from radius 80 to 104. The disc with its
    // outline ends at 70.5, so a gap shows between disc and rays, and the tips stay inside the 120
    // halo.
    for (int i = 0; i < 12; ++i) {
      const float a = i * 30.0f * kPi / 180;
      const float c = std::cos(a), sn = std::sin(a);
      s.Flat(P("M" + F(80 * c - 12 * sn) + " " + F(80 * sn + 12 * c) + " L" + F(104 * c) + " " + F(104 * sn) + " L" +
               F(80 * c + 12 * sn) + " " + F(80 * sn - 12 * c) + " Z"),
             "celestial");
    }
    BlobStyle b = Soft(5);
    b.highlight = true;
    s.Blob(C(0, 0, 68), "celestial", b);
  };
  k["moon"] = [](Svg& s) {
    s.Flat(C(0, 0, 104), "celestial", 0.16f);
    BlobStyle b = Soft(5);
    // Both arcs share the same end points and pass to the left of them. The first traces the outer
    // edge and the second comes back inside it, which leaves a crescent.
    s.Blob(P("M10 -66 A66 66 0 1 0 60 34 A54 54 0 1 1 10 -66 Z"), "celestial", b);
    // Shadow turns a tone name into {celestial.s}, the same result that Fill gives for the string
    // "celestial.s" used further down.
    s.Flat(C(-22, 8, 9), Shadow("celestial"));
    s.Flat(C(-6, 38, 6), Shadow("celestial"));
  };
  k["ringedPlanet"] = [](Svg& s) {
    // The ring's upper half is drawn before the planet and its lower half after it, so the planet
    // seems to sit inside the ring. Changing this order breaks the illusion.
    s.Line(P("M-110 0 A110 28 0 0 1 110 0"), "celestial.s", 12);
    BlobStyle b = Soft(5);
    b.highlight = true;
    s.Blob(C(0, 0, 62), "celestial", b);
    s.Line(P("M-60 -20 Q0 -36 60 -20 M-62 10 Q0 -6 62 10"), "celestial.s", 6, 0.6f);
    s.Line(P("M110 0 A110 28 0 0 1 -110 0"), "celestial.h", 12);
    s.Line(P("M110 0 A110 28 0 0 1 -110 0"), "celestial.o", 3);
  };
  k["lightRays"] = [](Svg& s) {
    // Five beams start 150 apart and lean to the right, widening from 60 units at y = -200 to 160
    // at y = 900. They are faint, so places where they overlap look brighter.
    for (int i = 0; i < 5; ++i) {
      const float x = -300 + i * 150.0f;
      s.Flat(P("M" + F(x - 30) + " -200 L" + F(x + 30) + " -200 L" + F(x + 120) + " 900 L" + F(x - 40) + " 900 Z"),
             "celestial", 0.14f);
    }
  };
  // The circle is invisible but still has a box, so the file gets a small canvas of its own.
  k["none"] = [](Svg& s) { s.Flat(C(0, 0, 1), "celestial", 0.0f); };
  return k;
}

// ---- the repeating sky layer (a 750 x 1334 tile) ----

std::map<std::string, Draw> Skies() {
  std::map<std::string, Draw> k;
  k["puffy"] = [](Svg& s) {
    // Each row is centre x, base y and width. WriteStages crops the tile at 0 and 750, so a cloud
    // must stay clear of both edges or it would be cut at the join. The first spans about 60 to
    // 280.
    const float c[][3] = {{170, 260, 220}, {560, 520, 170}, {300, 900, 260}, {620, 1180, 150}, {110, 1240, 120}};
    for (auto& v : c) {
      s.Flat(P(Puff(v[0] + 8, v[1] + 10, v[2])), "clouds.s", 0.5f);
      BlobStyle b = Soft(0.01f);
      // With the outline off, Blob does not use the width given to Soft.
      b.outline = false;
      b.shadeBand = 9;
      s.Blob(P(Puff(v[0], v[1], v[2])), "clouds", b);
    }
  };
  k["cottonCandy"] = [](Svg& s) {
    const float c[][3] = {{180, 300, 200}, {560, 620, 180}, {280, 1020, 240}, {640, 1240, 120}};
    for (auto& v : c) {
      BlobStyle b = Soft(4);
      b.shadeBand = 10;
      s.Blob(P(Puff(v[0], v[1], v[2])), "clouds", b);
      s.Flat(C(v[0] - v[2] * 0.18f, v[1] - v[2] * 0.2f, v[2] * 0.07f), "clouds.h");
    }
  };
  k["streaks"] = [](Svg& s) {
    // Here a row is left edge, top edge and width, unlike the centred rows of the cloud layers.
    // The furthest right ends at 460 + 240 = 700.
    const float c[][3] = {{120, 240, 300}, {420, 420, 260}, {200, 760, 340}, {460, 1040, 240}, {80, 1220, 200}};
    for (auto& v : c) s.Flat(R(v[0], v[1], v[2], 22, 11), "clouds", 0.75f);
  };
  k["stars"] = [](Svg& s) {
    uint32_t seed = 11;
    for (int i = 0; i < 34; ++i) {
      // The 20 unit margin has to exceed the largest star. A sparkle reaches at most 5.5 * 2.6 =
      // 14.3 from its centre, so none is cut at the tile edge.
      const float x = Rand(seed, 20, 730), y = Rand(seed, 20, 1314), r = Rand(seed, 2, 5.5f);
      if (i % 5 == 0) {
        s.Flat(Sparkle(x, y, r * 2.6f), "clouds");
      } else {
        s.Flat(C(x, y, r), "clouds", 0.9f);
      }
    }
  };
  k["bubbles"] = [](Svg& s) {
    uint32_t seed = 5;
    for (int i = 0; i < 16; ++i) {
      // The radius stays below 24 and the stroke adds 1.5, which fits in the 40 unit margin.
      // Raising the radius means raising the margin too.
      const float x = Rand(seed, 40, 710), y = Rand(seed, 40, 1294), r = Rand(seed, 8, 24);
      s.Flat(C(x, y, r), "clouds", 0.16f);
      s.Line(C(x, y, r), "clouds", 3, 0.7f);
      s.Flat(C(x - r * 0.35f, y - r * 0.35f, r * 0.22f), "#FFFFFF", 0.8f);
    }
  };
  k["snowfall"] = [](Svg& s) {
    uint32_t seed = 9;
    for (int i = 0; i < 40; ++i) {
      // Flakes are smaller than 7 in radius, so a margin of 15 keeps them whole.
      const float x = Rand(seed, 15, 735), y = Rand(seed, 15, 1319), r = Rand(seed, 3, 7);
      s.Flat(C(x, y, r), "clouds", 0.9f);
    }
  };
  k["none"] = [](Svg& s) { s.Flat(C(10, 10, 1), "clouds", 0.0f); };
  return k;
}

// ---- far silhouettes (a 750-wide tile standing on y = 0) ----

std::map<std::string, Draw> Fars() {
  std::map<std::string, Draw> k;
  // Draws the back ridge first and the front one over it. tileSideways keeps Blob from shrinking
  // the fill horizontally, which would leave a shaded strip at the tile's edge and make the join
  // visible.
  auto two = [](Svg& s, const std::string& back, const std::string& front) {
    BlobStyle b = Soft(0.01f);
    b.outline = false;
    b.tileSideways = true;
    s.Blob(P(back), "far0", b);
    s.Blob(P(front), "far1", b);
  };
  // The lambda takes a copy of two, because the stored function is called after Fars has returned.
  k["hills"] = [two](Svg& s) {
    // Ridge subtracts its waves, and negative y is up. The back ridge stays between -390 and -210,
    // the front one between -235 and -105.
    two(s, Ridge(-300, 60, 2, 0.5f, 30, 3, 1.8f, 0), Ridge(-170, 45, 3, 2.2f, 20, 5, 0.4f, 0));
  };
  k["snowHills"] = [two](Svg& s) {
    two(s, Ridge(-320, 70, 2, 1.0f, 24, 4, 0.3f, 0), Ridge(-180, 40, 3, 0.2f, 18, 5, 2.0f, 0));
    for (float x : {90.0f, 340.0f, 600.0f}) {
      s.Flat(P("M" + F(x) + " -330 L" + F(x + 40) + " -250 L" + F(x - 40) + " -250 Z"), "far0.s");
    }
  };
  k["skyline"] = [](Svg& s) {
    uint32_t seed = 21;
    for (int layer = 0; layer < 2; ++layer) {
      const std::string tone = layer == 0 ? "far0" : "far1";
      // The back row starts left of the tile and the front row at 20, so the two rows do not line
      // up. Both draw from one seed, so the front buildings also depend on how many numbers the
      // back row used.
      float x = layer == 0 ? -10.0f : 20.0f;
      while (x < kTileW - 20) {
        const float w = Rand(seed, 60, 110), h = layer == 0 ? Rand(seed, 260, 420) : Rand(seed, 140, 260);
        // The last building is trimmed to end at 740. As the loop only starts one left of 730, it
        // is still more than 10 wide.
        const float right = std::min(x + w, kTileW - 10);
        s.Flat(R(x, -h, right - x, h, 4), tone);
        // Window rows start 24 below the roof and stop before the last 20 units above the ground.
        // A building 260 high gets rows from -236 to -32, seven in all. One 32 wide or less gets
        // no windows.
        for (float wy = -h + 24; wy < -20; wy += 34)
          for (float wx = x + 14; wx < right - 18; wx += 26) s.Flat(R(wx, wy, 10, 14, 2), Highlight(tone), 0.55f);
        x = right + (layer == 0 ? 12.0f : 30.0f);
      }
    }
  };
  k["trees"] = [](Svg& s) {
    for (int layer = 0; layer < 2; ++layer) {
      const std::string tone = layer == 0 ? "far0" : "far1";
      const float base = layer == 0 ? -120.0f : -40.0f;
      for (int i = 0; i < 6; ++i) {
        // A step of 125 is a sixth of the tile, so the back row keeps its rhythm across the join:
        // 687 + 125 is 62 in the next tile.
        const float x = 62 + i * 125.0f + (layer ? 60.0f : 0.0f);
        // The front row's sixth tree would stand at 747 and its crown would be cut by the edge, so
        // it is left out.
        if (x > kTileW - 40) continue;
        const float r = layer == 0 ? 70.0f : 56.0f;
        // The trunk's top is base - r and its height r - base, so it ends at y = 0 whatever the
        // values: in the back row it starts at -190 and is 190 high.
        s.Flat(R(x - 9, base - r, 18, r - base, 4), Shadow(tone));
        BlobStyle b = Soft(0.01f);
        b.outline = false;
        s.Blob(C(x, base - r * 1.3f, r), tone, b);
      }
    }
    // Drawn last so that the strip covers the feet of both rows.
    s.Flat(R(0, -50, kTileW, 50, 0), "far1");
  };
  k["coral"] = [](Svg& s) {
    for (int i = 0; i < 5; ++i) {
      const float x = 70 + i * 150.0f;
      const std::string tone = i % 2 ? "far1" : "far0";
      // The stem and both branches are one path with three M commands. Rod strokes the whole path
      // in the outline colour before the fill colour, so no outline crosses the places where they
      // meet.
      s.Rod(P("M" + F(x) + " 0 L" + F(x) + " -160 M" + F(x) + " -90 Q" + F(x - 50) + " -120 " + F(x - 50) + " -200 M" +
              F(x) + " -120 Q" + F(x + 50) + " -150 " + F(x + 46) + " -230"),
            tone, 22);
    }
    s.Flat(P(Ridge(-40, 14, 3, 0.4f, 8, 7, 1.0f, 0)), "far1");
  };
  k["floatingIslands"] = [](Svg& s) {
    // Each row is centre x, top y and width. The underside's control point is 0.9 of the width
    // below the top, so the curve itself hangs half as far: 72 units for a width of 160.
    const float c[][3] = {{150, -420, 160}, {520, -260, 200}, {330, -640, 120}};
    for (auto& v : c) {
      BlobStyle b = Soft(0.01f);
      b.outline = false;
      s.Blob(P("M" + F(v[0] - v[2] / 2) + " " + F(v[1]) + " Q" + F(v[0]) + " " + F(v[1] + v[2] * 0.9f) + " " +
               F(v[0] + v[2] / 2) + " " + F(v[1]) + " Z"),
             "far0", b);
      s.Flat(R(v[0] - v[2] / 2 - 6, v[1] - 22, v[2] + 12, 28, 14), "far1");
    }
    s.Flat(P(Ridge(-70, 20, 2, 0.3f, 10, 5, 1.2f, 0)), "far1");
  };
  k["craters"] = [two](Svg& s) {
    two(s, Ridge(-220, 40, 2, 1.3f, 30, 3, 0.2f, 0), Ridge(-110, 18, 3, 0.9f, 10, 6, 2.1f, 0));
    for (float x : {120.0f, 380.0f, 620.0f}) s.Flat(E(x, -70, 46, 12), "far1.s");
  };
  k["candyHills"] = [two](Svg& s) {
    two(s, Ridge(-300, 50, 2, 0.2f, 30, 3, 1.1f, 0), Ridge(-170, 40, 3, 1.6f, 16, 4, 0.3f, 0));
    for (float x : {80.0f, 260.0f, 450.0f, 640.0f}) {
      // The t command mirrors the previous control point, so the line rises, then dips, over 80
      // units. The last one starts at 640 and ends at 720, inside the tile.
      s.Line(P("M" + F(x) + " -120 q20 -30 40 0 t40 0"), "#FFFFFF", 6, 0.7f);
    }
  };
  k["shopfront"] = [](Svg& s) {
    for (int i = 0; i < 3; ++i) {
      // Shops are 230 wide with 20 between them. The outer margins of 10 on each side add up to
      // the same gap where two tiles meet.
      const float x = 10 + i * 250.0f;
      const std::string tone = i % 2 ? "far1" : "far0";
      s.Flat(R(x, -380, 230, 380, 6), tone);
      s.Flat(R(x + 30, -300, 170, 150, 8), Highlight(tone), 0.6f);
      // Six stripes of 38.3 cover 229.8 of the shop's 230 units, each ending in a scalloped lower
      // edge.
      for (int st = 0; st < 6; ++st)
        s.Flat(P("M" + F(x + st * 38.3f) + " -360 l38.3 0 l0 40 q-19 14 -38.3 0 Z"), st % 2 ? "#FFFFFF" : "#E84A5F");
      s.Flat(R(x + 80, -120, 70, 120, 6), Shadow(tone));
    }
  };
  k["castle"] = [](Svg& s) {
    // Capturing by reference is fine here because tower is only called while this drawing runs; it
    // is not stored.
    auto tower = [&](float x, float w, float h, const std::string& tone) {
      s.Flat(R(x, -h, w, h, 2), tone);
      // Battlements are w / 8 wide and w / 4 apart, which gives four. Stopping 5 short of the
      // right edge keeps float rounding from adding a fifth. They reach 2 units into the wall so
      // that no gap shows.
      for (float cx = x; cx < x + w - 5; cx += w / 4) s.Flat(R(cx, -h - 16, w / 8, 18, 2), tone);
      s.Flat(P("M" + F(x - 6) + " " + F(-h - 16) + " L" + F(x + w / 2) + " " + F(-h - 90) + " L" + F(x + w + 6) + " " +
               F(-h - 16) + " Z"),
             Shadow(tone));
      s.Flat(R(x + w / 2 - 8, -h * 0.6f, 16, 26, 8), Shadow(tone));
    };
    tower(60, 90, 360, "far0");
    tower(560, 90, 320, "far0");
    // The wall runs from 130 to 580 and is drawn over the inner 20 units of both side towers,
    // which joins them to it. The middle tower and the gate come later and so stand in front.
    s.Flat(R(130, -240, 450, 240, 2), "far1");
    for (float cx = 130; cx < 575; cx += 36) s.Flat(R(cx, -256, 20, 18, 2), "far1");
    tower(300, 130, 420, "far1");
    s.Flat(R(340, -120, 50, 120, 25), Shadow("far1"));
  };
  k["seaAndPalms"] = [](Svg& s) {
    s.Flat(R(0, -150, kTileW, 150, 0), "far0");
    for (float y : {-120.0f, -80.0f}) {
      std::string d = "M0 " + F(y);
      // Fifteen waves of 50 add up to the tile's 750, so the line continues into the next tile.
      for (int i = 0; i < 15; ++i) d += " q25 -10 50 0";
      s.Line(P(d), "far0.h", 5, 0.8f);
    }
    for (float x : {160.0f, 560.0f}) {
      s.Rod(P("M" + F(x) + " -60 Q" + F(x + 20) + " -200 " + F(x - 10) + " -320"), "far1", 14);
      for (int i = 0; i < 5; ++i) {
        // Five fronds fan out from -160 to -20 degrees around the trunk's top at (x - 10, -320).
        // Each ellipse is turned by the same angle that places it, so it points away from the
        // trunk.
        const float a = (-160.0f + i * 35.0f) * kPi / 180;
        s.Flat(E(x - 10 + 60 * std::cos(a), -320 + 40 * std::sin(a) + 20, 62, 16, -160.0f + i * 35.0f), "far1");
      }
    }
  };
  return k;
}

// ---- near details on the ground line (a 750-wide tile standing on y = 0) ----

std::map<std::string, Draw> Nears() {
  std::map<std::string, Draw> k;
  // Drawn first by the near layers, so details are painted over the ground. The surface stays
  // within 13 units of y = -70, and most details use y = -60 as their foot line.
  auto ground = [](Svg& s) {
    s.Flat(P(Ridge(-70, 8, 3, 0.0f, 5, 6, 1.0f, 0)), "ground");
  };
  k["flowers"] = [ground](Svg& s) {
    ground(s);
    uint32_t seed = 4;
    for (int i = 0; i < 10; ++i) {
      // The base positions run from 40 to 688 and shift by at most 12, so the flowers stay inside
      // the tile. x takes its random number before h; swapping them would change the picture.
      const float x = 40 + i * 72.0f + Rand(seed, -12, 12), h = Rand(seed, 40, 80);
      s.Rod(P("M" + F(x) + " -60 L" + F(x) + " " + F(-60 - h)), "#4E9A45", 3);
      s.Blob(Flower(x, -60 - h, 13), i % 3 == 0 ? "near0" : (i % 3 == 1 ? "near1" : "near2"), T(3));
      s.Flat(C(x, -60 - h, 4.5f), "#FFE27A");
    }
  };
  k["lamps"] = [ground](Svg& s) {
    ground(s);
    for (float x : {120.0f, 495.0f}) {
      s.Rod(P("M" + F(x) + " -60 L" + F(x) + " -250"), "near1", 8);
      // The glow goes under the bulb, so its faint colour does not tint the bulb's outline.
      s.Flat(C(x, -262, 40), "near0", 0.3f);
      s.Blob(C(x, -262, 16), "near0", T(4));
      s.Blob(R(x - 14, -244, 28, 8, 3), "near1", T(3));
    }
    s.Blob(R(260, -110, 130, 14, 5), "near1", T(3));
    s.Rod(P("M275 -96 L275 -60 M375 -96 L375 -60"), "near1", 6);
  };
  k["mushrooms"] = [ground](Svg& s) {
    ground(s);
    // Each row is x, scale and tone number. The sizes and heights are scaled from the foot at -60,
    // so small ones still touch the ground: at 0.7 the stalk is 49 high and starts at -109.
    const float c[][3] = {{90, 1.0f, 0}, {260, 0.7f, 1}, {470, 1.2f, 2}, {650, 0.8f, 0}};
    for (auto& v : c) {
      const float x = v[0], sc = v[1];
      s.Blob(R(x - 12 * sc, -60 - 70 * sc, 24 * sc, 70 * sc, 8 * sc), "#FFF3DF", T(3));
      s.Blob(P("M" + F(x - 52 * sc) + " " + F(-60 - 64 * sc) + " Q" + F(x) + " " + F(-60 - 150 * sc) + " " +
               F(x + 52 * sc) + " " + F(-60 - 64 * sc) + " Z"),
             v[2] == 0 ? "near0" : (v[2] == 1 ? "near1" : "near2"), Soft(4));
      s.Flat(C(x - 18 * sc, -60 - 92 * sc, 7 * sc), "#FFFFFF");
      s.Flat(C(x + 14 * sc, -60 - 104 * sc, 6 * sc), "#FFFFFF");
    }
  };
  k["seaweed"] = [ground](Svg& s) {
    ground(s);
    for (int i = 0; i < 6; ++i) {
      const float x = 60 + i * 125.0f;
      // The t commands mirror the bend each time, so the strand sways left, right and left while
      // rising 80 + 80 + 60 units to -280.
      s.Rod(P("M" + F(x) + " -60 q-24 -40 0 -80 t0 -80 t0 -60"), i % 2 ? "near0" : "near1", 12);
    }
  };
  k["vines"] = [ground](Svg& s) {
    ground(s);
    for (int i = 0; i < 5; ++i) {
      const float x = 70 + i * 150.0f;
      s.Rod(P("M" + F(x) + " -60 Q" + F(x + 30) + " -120 " + F(x) + " -180"), "near0", 6);
      // Three leaves climb 34 units at a time and switch sides, with the tilt flipped to match:
      // left at -90, right at -124, left at -158.
      for (int j = 0; j < 3; ++j) s.Blob(E(x + (j % 2 ? 16 : -14), -90 - j * 34.0f, 14, 7, j % 2 ? -30.0f : 30.0f), "near1", T(3));
      s.Blob(Flower(x, -186, 12), "near2", T(3));
    }
  };
  k["crystals"] = [ground](Svg& s) {
    ground(s);
    // Rows are x, scale and tone number, with heights scaled up from -60. The second, shorter
    // crystal starts at x and so overlaps the foot of the first.
    const float c[][3] = {{100, 1.0f, 0}, {330, 1.3f, 1}, {560, 0.9f, 2}};
    for (auto& v : c) {
      const float x = v[0], sc = v[1];
      const std::string tone = v[2] == 0 ? "near0" : (v[2] == 1 ? "near1" : "near2");
      s.Blob(P("M" + F(x - 20 * sc) + " -60 L" + F(x - 26 * sc) + " " + F(-60 - 90 * sc) + " L" + F(x - 10 * sc) + " " +
               F(-60 - 130 * sc) + " L" + F(x + 6 * sc) + " " + F(-60 - 90 * sc) + " L" + F(x + 2 * sc) + " -60 Z"),
             tone, T(3.5f));
      s.Blob(P("M" + F(x) + " -60 L" + F(x + 8 * sc) + " " + F(-60 - 60 * sc) + " L" + F(x + 26 * sc) + " " +
               F(-60 - 84 * sc) + " L" + F(x + 34 * sc) + " " + F(-60 - 50 * sc) + " L" + F(x + 26 * sc) + " -60 Z"),
             tone, T(3.5f));
    }
  };
  k["lollipops"] = [ground](Svg& s) {
    ground(s);
    const float c[][2] = {{110, 0}, {360, 1}, {600, 2}};
    for (auto& v : c) {
      const float x = v[0];
      s.Rod(P("M" + F(x) + " -60 L" + F(x) + " -220"), "#FFFFFF", 8);
      const std::string tone = v[1] == 0 ? "near0" : (v[1] == 1 ? "near1" : "near2");
      // The sweet is drawn after its stick and reaches down to -208, so it hides the stick's end
      // at -220.
      s.Blob(C(x, -250, 42), tone, Soft(4));
      s.Line(P("M" + F(x) + " -250 m-26 0 a26 26 0 1 1 26 26 a14 14 0 1 1 -14 -14"), "#FFFFFF", 6, 0.9f);
    }
  };
  k["ovens"] = [ground](Svg& s) {
    ground(s);
    for (float x : {40.0f, 420.0f}) {
      // The dome's control point is at -300, but the curve tops out halfway between it and the
      // walls' -180, at -240. The opening and then the fire are painted over it.
      s.Blob(P("M" + F(x) + " -60 L" + F(x) + " -180 Q" + F(x + 145) + " -300 " + F(x + 290) + " -180 L" + F(x + 290) +
               " -60 Z"),
             "near0", Soft(4));
      s.Blob(P("M" + F(x + 90) + " -60 L" + F(x + 90) + " -130 Q" + F(x + 145) + " -180 " + F(x + 200) + " -130 L" +
               F(x + 200) + " -60 Z"),
             "#3B2A33", T(3));
      s.Flat(P("M" + F(x + 110) + " -60 Q" + F(x + 145) + " -120 " + F(x + 180) + " -60 Z"), "near1", 0.9f);
    }
  };
  k["banners"] = [ground](Svg& s) {
    ground(s);
    for (int i = 0; i < 3; ++i) {
      const float x = 110 + i * 250.0f;
      s.Rod(P("M" + F(x) + " -60 L" + F(x) + " -300"), "#8D6E63", 6);
      // The lower edge rises to -210 in the middle between corners at -190, which cuts the notch
      // of the banner's tail.
      s.Blob(P("M" + F(x) + " -296 L" + F(x + 70) + " -290 L" + F(x + 70) + " -190 L" + F(x + 35) + " -210 L" + F(x) +
               " -190 Z"),
             i % 2 ? "near0" : "near1", Soft(3.5f));
      s.Blob(Star(x + 35, -250, 14), "near2", T(2.5f));
    }
  };
  k["shells"] = [ground](Svg& s) {
    ground(s);
    for (int i = 0; i < 4; ++i) {
      const float x = 90 + i * 180.0f;
      if (i % 2 == 0) {
        s.Blob(P("M" + F(x) + " -60 L" + F(x - 30) + " -96 Q" + F(x) + " -130 " + F(x + 30) + " -96 Z"), "near0", T(3));
      } else {
        s.Blob(Star(x, -86, 28, 0.45f), "near1", T(3));
      }
    }
  };
  k["firTrees"] = [ground](Svg& s) {
    ground(s);
    for (int i = 0; i < 3; ++i) {
      const float x = 120 + i * 250.0f;
      // Tiers are drawn from the bottom up, so each covers the tip of the one below. Half widths
      // are 90, 68 and 46. The second tier's base at -140 lies well below the first tip at -190.
      for (int j = 0; j < 3; ++j) {
        const float w = 90 - j * 22.0f, y = -80 - j * 60.0f;
        s.Blob(P("M" + F(x - w) + " " + F(y) + " L" + F(x) + " " + F(y - 110) + " L" + F(x + w) + " " + F(y) + " Z"),
               "near0", T(3.5f));
        // The path needs no Z, since filling closes an open path by itself.
        s.Flat(P("M" + F(x - w * 0.8f) + " " + F(y - 14) + " Q" + F(x) + " " + F(y - 40) + " " + F(x + w * 0.8f) + " " +
                 F(y - 14)),
               "#FFFFFF", 0.9f);
      }
      s.Blob(C(x - 30, -100, 8), "near1", T(2.5f));
      s.Blob(C(x + 26, -150, 7), "near2", T(2.5f));
      s.Blob(Star(x, -268, 14), "#FFD54F", T(2.5f));
    }
  };
  return k;
}

// ---- tables (origin at the middle of the top face, legs downwards) ----

std::map<std::string, Draw> Tables() {
  std::map<std::string, Draw> k;
  BlobStyle b;
  b.outlineWidth = 5;
  b.shadeBand = 8;
  b.highlight = false;
  // The lighter top strip starts at y = 2 and partly covers the inner half of the 5 wide outline,
  // so the edge is stroked again afterwards. The callers draw legs first, and the slab then hides
  // their upper ends.
  auto slab = [b](Svg& s, float w, float h, float radius) {
    s.Blob(R(-w / 2, 0, w, h, radius), "side", b);
    s.Flat(R(-w / 2 + 3, 2, w - 6, h * 0.35f, radius * 0.6f), "top");
    s.Line(R(-w / 2, 0, w, h, radius), "side.o", 5);
  };
  // [=] copies the style and slab into the function, which outlives this call.
  k["wood"] = [=](Svg& s) {
    s.Blob(R(-124, 20, 26, 420, 6), "legs", b);
    s.Blob(R(98, 20, 26, 420, 6), "legs", b);
    s.Blob(R(-100, 190, 200, 18, 5), "legs", b);
    slab(s, 320, 40, 10);
    s.Line(P("M-140 24 L140 24"), "side.s", 2.5f);
  };
  k["metal"] = [=](Svg& s) {
    s.Rod(P("M-110 30 L110 430 M110 30 L-110 430"), "legs", 10);
    s.Blob(R(-122, 20, 20, 420, 4), "legs", b);
    s.Blob(R(102, 20, 20, 420, 4), "legs", b);
    slab(s, 320, 36, 6);
    for (float x : {-140.0f, -50.0f, 50.0f, 140.0f}) s.Flat(C(x, 24, 3.5f), "side.h");
  };
  k["stone"] = [=](Svg& s) {
    s.Blob(R(-130, 30, 260, 420, 10), "legs", b);
    // Seven courses of 60 fill the block from y = 30 to 450. Each upright joint spans the course
    // above its line, and odd rows start 30 further right so that joints do not line up.
    for (int row = 0; row < 7; ++row) {
      const float y = 90 + row * 60.0f;
      s.Line(P("M-128 " + F(y) + " L128 " + F(y)), "legs.o", 3);
      for (float x = row % 2 ? -70.0f : -100.0f; x < 128; x += 90) s.Line(P("M" + F(x) + " " + F(y - 60) + " l0 60"), "legs.o", 3);
    }
    slab(s, 310, 44, 12);
  };
  k["stump"] = [=](Svg& s) {
    s.Blob(P("M-130 20 L-120 420 Q-150 440 -160 450 L160 450 Q150 440 120 420 L130 20 Z"), "side", b);
    s.Line(P("M-80 40 L-70 440 M0 40 L4 440 M70 40 L76 440"), "side.s", 4);
    s.Blob(E(0, 20, 136, 26), "top", b);
    s.Line(E(0, 20, 96, 17), "top.s", 3);
    s.Line(E(0, 20, 54, 9), "top.s", 3);
  };
  k["coral"] = [=](Svg& s) {
    s.Rod(P("M-60 440 Q-70 200 -120 60 M0 440 L0 60 M60 440 Q70 200 120 60"), "legs", 40);
    slab(s, 320, 40, 20);
    for (float x : {-100.0f, -30.0f, 40.0f, 110.0f}) s.Flat(C(x, 22, 5), "top.h");
  };
  k["cloud"] = [=](Svg& s) {
    // The captured b is const inside the lambda, so changing the band takes a copy.
    BlobStyle c = b;
    c.shadeBand = 12;
    s.Blob(P(Puff(-60, 200, 160)), "legs", c);
    s.Blob(P(Puff(70, 320, 180)), "legs", c);
    s.Blob(P("M-160 40 A40 40 0 0 1 -110 -6 A60 60 0 0 1 0 -14 A60 60 0 0 1 110 -6 A40 40 0 0 1 160 40 Q160 70 130 "
             "70 L-130 70 Q-160 70 -160 40 Z"),
           "side", c);
    s.Flat(E(0, 4, 120, 10), "top");
  };
  k["cake"] = [=](Svg& s) {
    s.Blob(R(-150, 300, 300, 150, 16), "legs", b);
    s.Blob(R(-130, 160, 260, 150, 16), "side", b);
    s.Blob(R(-150, 20, 300, 150, 16), "legs", b);
    for (float y : {20.0f, 160.0f, 300.0f}) {
      std::string d = "M-146 " + F(y + 6);
      // Ten scallops of 29.2 cover the 292 units from -146 to 146. The controls alternate between
      // 30 and 22, so the drips hang 15 and 11 deep.
      for (int i = 0; i < 10; ++i) d += " q14.6 " + F(i % 2 ? 22.0f : 30.0f) + " 29.2 0";
      s.Flat(P(d + " L146 " + F(y) + " L-146 " + F(y) + " Z"), "top");
    }
    slab(s, 310, 26, 12);
  };
  k["checkered"] = [=](Svg& s) {
    s.Blob(R(-124, 20, 26, 420, 6), "legs", b);
    s.Blob(R(98, 20, 26, 420, 6), "legs", b);
    s.Blob(P("M-160 0 L160 0 L168 120 Q0 136 -168 120 Z"), "side", b);
    // Eleven columns of 29.1 span the cloth's 320 units, and squares are painted where row +
    // column is even. The cloth's edge is stroked again afterwards because the squares may cover
    // it.
    for (int row = 0; row < 4; ++row)
      for (int i = 0; i < 11; ++i)
        if ((row + i) % 2 == 0) s.Flat(R(-160 + i * 29.1f, 6 + row * 28.0f, 28, 27, 2), "top");
    s.Line(P("M-160 0 L160 0 L168 120 Q0 136 -168 120 Z"), "side.o", 5);
  };
  k["marble"] = [=](Svg& s) {
    s.Blob(R(-60, 40, 120, 380, 8), "legs", b);
    for (float x : {-36.0f, -12.0f, 12.0f, 36.0f}) s.Line(P("M" + F(x) + " 56 L" + F(x) + " 404"), "legs.s", 4);
    s.Blob(R(-100, 410, 200, 40, 8), "side", b);
    slab(s, 310, 44, 10);
    s.Line(P("M-120 14 q30 10 60 -2 t60 6"), "side.s", 2.5f);
  };
  k["surfboard"] = [=](Svg& s) {
    s.Blob(P("M-170 450 Q-120 300 0 280 Q120 300 170 450 Z"), "legs", b);
    s.Blob(R(-30, 30, 60, 270, 20), "side", b);
    s.Blob(P("M-170 16 Q-150 -8 0 -8 Q150 -8 170 16 Q150 40 0 40 Q-150 40 -170 16 Z"), "top", b);
    s.Line(P("M-150 16 L150 16"), "side", 5);
  };
  k["log"] = [=](Svg& s) {
    for (int i = 0; i < 5; ++i) {
      const float y = 40 + i * 82.0f;
      // A radius of 37 is half the height of 74, which gives fully round ends. Logs are 82 apart,
      // leaving gaps of 8.
      s.Blob(R(-140, y, 280, 74, 37), i % 2 ? "legs" : "side", b);
      s.Blob(E(-132, y + 37, 22, 34), "top", b);
      s.Line(E(-132, y + 37, 11, 17), "top.s", 2.5f);
    }
    slab(s, 320, 40, 16);
  };
  return k;
}

}  // namespace

// Each drawing gets a fresh Svg, so boxes and elements do not carry over. Celestial bodies and
// tables keep the box measured from their shapes, while the tiled layers get a set view after
// drawing.
void WriteStages(const std::string& root) {
  for (const auto& [name, draw] : Celestials()) {
    Svg s;
    draw(s);
    s.Write(root, "Art/Stages/Celestial/" + name + ".svg");
  }
  for (const auto& [name, draw] : Skies()) {
    Svg s;
    draw(s);
    // A fixed view gives each sky file the same tile size, however little it contains, and crops
    // what lies outside.
    s.SetViewBox({0, 0, kTileW, 1334});
    s.Write(root, "Art/Stages/Clouds/" + name + ".svg");
  }
  for (const auto& [name, draw] : Fars()) {
    Svg s;
    draw(s);
    Box v = s.box();
    // Only the top comes from the drawing. The sides are forced to the tile width so that
    // neighbours meet, and the bottom to 0 so that the layer stands on the ground line. The
    // castle, whose highest roof peaks at -510, gets a view just over 510 high.
    v.x0 = 0;
    v.x1 = kTileW;
    v.y1 = 0;
    s.SetViewBox(v);
    s.Write(root, "Art/Stages/Far/" + name + ".svg");
  }
  for (const auto& [name, draw] : Nears()) {
    Svg s;
    draw(s);
    // The same crop as for the far layers, so both rest on y = 0 when stacked.
    Box v = s.box();
    v.x0 = 0;
    v.x1 = kTileW;
    v.y1 = 0;
    s.SetViewBox(v);
    s.Write(root, "Art/Stages/Near/" + name + ".svg");
  }
  for (const auto& [name, draw] : Tables()) {
    Svg s;
    draw(s);
    s.Write(root, "Art/Stages/Tables/" + name + ".svg");
  }
}

}  // namespace wobu::art
