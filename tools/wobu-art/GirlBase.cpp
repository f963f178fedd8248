// The girl's body: head, faces, arms by sleeve, legs, shoes and bottoms.
#include <cmath>

#include "Art.h"

namespace wobu::art {
namespace {

using namespace rig;

// Base style for the small body parts: a 4-unit outline and no highlight. Callers take a copy and
// adjust it, so a change here reaches the neck, ears, arms, legs and shoes together.
BlobStyle Small() {
  BlobStyle s;
  s.outlineWidth = 4.0f;
  s.highlight = false;
  return s;
}

// Later shapes paint over earlier ones, so the order is the layering: neck, then ears, then the
// face ellipse over whatever it overlaps, then the cheeks on top of the skin.
void Head(const std::string& root) {
  Svg s;
  BlobStyle neck = Small();
  neck.shade = false;
  s.Blob(R(-6.5f, -96, 13, 14, 4), "skin.s", neck);
  BlobStyle ear = Small();
  s.Blob(C(-35, -116, 7.5f), "skin", ear);
  s.Blob(C(35, -116, 7.5f), "skin", ear);
  BlobStyle face;
  face.hx = 0.26f;
  face.hy = 0.3f;
  face.hw = 0.16f;
  face.hh = 0.1f;
  face.shadeBand = 5;
  s.Blob(E(0, kHeadCY, kHeadRX, kHeadRY), "skin", face);
  s.Flat(E(-22, -104, 6.5f, 3.8f), "cheeks", 0.8f);
  s.Flat(E(22, -104, 6.5f, 3.8f), "cheeks", 0.8f);
  s.Write(root, "Art/Girl/Head.svg");
}

// Draws one eye around cx. side multiplies the x offsets of the glints and lash, so it must be
// exactly +1 or -1; another value would stretch them instead of just mirroring them.
void OpenEye(Svg& s, float cx, float side) {
  const float cy = kEyeY;
  BlobStyle iris;
  iris.outlineWidth = 2.5f;
  iris.highlight = false;
  iris.shadeBand = 3;
  s.Blob(E(cx, cy, 6.2f, 8.2f), "eyes", iris);
  s.Flat(E(cx, cy + 2.2f, 3.6f, 4.2f), "eyes.o");
  // With side = 1 the big glint sits 2.2 towards the nose and above the centre, and the small one
  // 2.4 outwards and below it. side = -1 swaps both, so the two eyes mirror each other.
  s.Flat(C(cx - 2.2f * side, cy - 3.2f, 2.5f), kWhite);
  s.Flat(C(cx + 2.4f * side, cy + 3.4f, 1.3f), kWhite);
  // Upper lash with a flick at the outer corner.
  const float o = side;  // +1 right eye, -1 left eye
  // The lash runs from the inner end to the outer one, then flicks 2.5 further out and 2 up (y
  // grows downwards). For the left eye it starts at cx + 7 and ends at cx - 9.5.
  s.Line(P("M" + F(cx - 7 * o) + " " + F(cy - 6) + " Q" + F(cx) + " " + F(cy - 11.5f) + " " + F(cx + 7 * o) + " " +
           F(cy - 6.5f) + " L" + F(cx + 9.5f * o) + " " + F(cy - 8.5f)),
         kInk, 2.8f);
}

// Each expression goes to its own file but is drawn around the same kEyeX and kEyeY, so one can
// replace another without being moved. Keep new expressions on these constants.
void Eyes(const std::string& root) {
  {
    Svg s;
    OpenEye(s, -kEyeX, -1);
    OpenEye(s, kEyeX, 1);
    s.Write(root, "Art/Girl/Eyes_Open.svg");
  }
  {
    // Closed: soft downward arcs (a blink or a calm smile).
    Svg s;
    for (float side : {-1.0f, 1.0f}) {
      const float cx = kEyeX * side;
      // A quadratic curve passes halfway between its chord and its control point: the ends are at
      // kEyeY - 1 and the control at kEyeY + 4.5, so the lowest point is kEyeY + 1.75.
      s.Line(P("M" + F(cx - 6.5f) + " " + F(kEyeY - 1) + " Q" + F(cx) + " " + F(kEyeY + 4.5f) + " " + F(cx + 6.5f) +
               " " + F(kEyeY - 1)),
             kInk, 3.0f);
    }
    s.Write(root, "Art/Girl/Eyes_Closed.svg");
  }
  {
    // Happy: upward arcs.
    Svg s;
    for (float side : {-1.0f, 1.0f}) {
      const float cx = kEyeX * side;
      // The same construction turned over: ends at kEyeY + 2 and control at kEyeY - 8 put the top
      // of the arc at kEyeY - 3.
      s.Line(P("M" + F(cx - 6.5f) + " " + F(kEyeY + 2) + " Q" + F(cx) + " " + F(kEyeY - 8) + " " + F(cx + 6.5f) + " " +
               F(kEyeY + 2)),
             kInk, 3.2f);
    }
    s.Write(root, "Art/Girl/Eyes_Happy.svg");
  }
  {
    // Hurt: > <
    Svg s;
    for (float side : {-1.0f, 1.0f}) {
      const float cx = kEyeX * side;
      // For the right eye in is -1, so the tip lands at cx - 4.5 and the open ends at cx + 5,
      // which gives "<". The left eye gets the opposite signs and gives ">".
      const float in = -side;  // points towards the nose
      s.Line(P("M" + F(cx - 5 * in) + " " + F(kEyeY - 5.5f) + " L" + F(cx + 4.5f * in) + " " + F(kEyeY) + " L" +
               F(cx - 5 * in) + " " + F(kEyeY + 5.5f)),
             kInk, 3.2f);
    }
    s.Write(root, "Art/Girl/Eyes_Hurt.svg");
  }
  {
    // Wide: surprised round eyes for the rocket and the hit.
    Svg s;
    for (float side : {-1.0f, 1.0f}) {
      const float cx = kEyeX * side;
      BlobStyle w;
      w.outlineWidth = 2.5f;
      w.highlight = false;
      w.shade = false;
      s.Blob(C(cx, kEyeY, 6.5f), kWhite, w);
      s.Flat(C(cx, kEyeY + 0.5f, 3.6f), "eyes");
      // Unlike in OpenEye, this glint is not mirrored: it sits up and to the left in both eyes.
      s.Flat(C(cx - 1.2f, kEyeY - 1.2f, 1.3f), kWhite);
    }
    s.Write(root, "Art/Girl/Eyes_Wide.svg");
  }
}

// All the mouths are centred on x = 0 and placed from kMouthY. The closed ones are plain strokes;
// the open ones are outlined fills with a pink ellipse inside.
void Mouths(const std::string& root) {
  const float y = kMouthY;
  {
    Svg s;
    s.Line(P("M-5.5 " + F(y - 1) + " Q0 " + F(y + 4) + " 5.5 " + F(y - 1)), "#B5485A", 2.6f);
    s.Write(root, "Art/Girl/Mouth_Smile.svg");
  }
  {
    Svg s;
    BlobStyle m;
    m.outlineWidth = 2.2f;
    m.highlight = false;
    m.shade = false;
    s.Blob(E(0, y + 0.5f, 4.2f, 5), kMouth, m);
    // Drawn without an outline and kept inside the mouth: it covers y + 1.3 to y + 4.7, while the
    // mouth covers y - 4.5 to y + 5.5.
    s.Flat(E(0, y + 3, 2.8f, 1.7f), "#FF8FA0");
    s.Write(root, "Art/Girl/Mouth_Open.svg");
  }
  {
    Svg s;
    BlobStyle m;
    m.outlineWidth = 2.2f;
    m.highlight = false;
    m.shade = false;
    s.Blob(P("M-7.5 " + F(y - 2) + " L7.5 " + F(y - 2) + " Q7 " + F(y + 6.5f) + " 0 " + F(y + 6.5f) + " Q-7 " +
             F(y + 6.5f) + " -7.5 " + F(y - 2) + " Z"),
           kMouth, m);
    s.Flat(E(0, y + 4, 3.6f, 2), "#FF8FA0");
    s.Write(root, "Art/Girl/Mouth_Grin.svg");
  }
  {
    Svg s;
    // q and t are relative, and each t reflects the previous control point, so the four 3-unit
    // waves alternate up and down from x = -6 to x = 6. Changing the first control point changes
    // all four.
    s.Line(P("M-6 " + F(y + 1) + " q1.5 -3 3 0 t3 0 t3 0 t3 0"), "#B5485A", 2.4f);
    s.Write(root, "Art/Girl/Mouth_Wavy.svg");
  }
}

// Arms hang from the shoulder joint, a little outwards. Right arm drawn, left mirrored.
constexpr float kArmTurn = -16.0f;

// Builds one arm in layers: the limb, the hand over its end, then the sleeve details over both.
// sleeve is compared by name; an unknown name would give a sleeve-coloured arm without a cuff.
void ArmShapes(Svg& s, const std::string& sleeve, bool left) {
  // The coordinates below are all for the right arm. Each shape has to go through M, or it would
  // stay on the right side in the left arm's file.
  auto M = [left](Shape sh) { return left ? Mirrored(sh) : sh; };
  const float jx = kShoulderX, jy = kShoulderY;
  BlobStyle limb = Small();
  limb.shadeBand = 3;
  const std::string handTone = sleeve == "glove" ? "accent" : "skin";
  const bool bare = sleeve == "none" || sleeve == "cap" || sleeve == "puff";
  // The arm itself (skin, or the sleeve's colour over its length).
  if (bare) {
    s.Blob(M(RotRect(jx - 5.5f, jy - 3, 11, 30, 5.5f, kArmTurn, jx, jy)), "skin", limb);
  } else if (sleeve == "wide") {
    // Kimono sleeve: a hanging bag that flares below the arm.
    s.Blob(M(RotRect(jx - 5.5f, jy - 3, 11, 30, 5.5f, kArmTurn, jx, jy)), "skin", limb);
  } else {
    // The covered arm is 2 wider than the bare one but ends 2 higher, at jy + 25 instead of jy +
    // 27 before rotation. The hand is painted over that end.
    s.Blob(M(RotRect(jx - 6.5f, jy - 4, 13, 29, 6, kArmTurn, jx, jy)), "sleeve", limb);
  }
  // Hand.
  s.Blob(M(C(kHandX, kHandY, 6.3f)), handTone, limb);
  if (sleeve == "cap") {
    s.Blob(M(RotRect(jx - 7.5f, jy - 5, 15, 13, 6, kArmTurn, jx, jy)), "sleeve", limb);
  } else if (sleeve == "puff") {
    // A copy, so the highlight is switched on for the puff alone and limb keeps its setting.
    BlobStyle p = limb;
    p.highlight = true;
    s.Blob(M(E(jx + 1.5f, jy + 1.5f, 9.5f, 8.5f, -20)), "sleeve", p);
    s.Line(M(P("M" + F(jx - 4) + " " + F(jy + 6) + " Q" + F(jx + 3) + " " + F(jy + 10) + " " + F(jx + 9) + " " +
               F(jy + 4))),
           "accent", 2.2f);
  } else if (sleeve == "long" || sleeve == "glove") {
    // Cuff near the wrist.
    const float a = kArmTurn * 3.14159265f / 180.0f;
    // Finds the point 24 below the shoulder after the arm's rotation. At -16 degrees the sine is
    // about -0.276 and the cosine 0.961, so the cuff centre is about (jx + 6.6, jy + 23.1). The
    // cuff then turns by the same angle about that point to lie square across the arm.
    const float cx = jx - 24 * std::sin(a), cy = jy + 24 * std::cos(a);
    s.Blob(M(RotRect(cx - 7, cy - 3, 14, 6, 3, kArmTurn, cx, cy)), sleeve == "glove" ? "accent" : "cuff", limb);
  } else if (sleeve == "wide") {
    BlobStyle w;
    w.outlineWidth = 4.0f;
    w.hx = 0.35f;
    w.hy = 0.2f;
    // The bag is not rotated by kArmTurn; its slant is in the coordinates, so a new arm angle
    // means editing this path by hand. It comes after the hand and covers it where they overlap.
    s.Blob(M(P("M" + F(jx - 6) + " " + F(jy - 5) + " C" + F(jx + 6) + " " + F(jy - 8) + " " + F(jx + 13) + " " +
               F(jy - 2) + " " + F(jx + 15) + " " + F(jy + 10) + " L" + F(jx + 18) + " " + F(jy + 30) + " Q" +
               F(jx + 10) + " " + F(jy + 35) + " " + F(jx + 1) + " " + F(jy + 30) + " L" + F(jx - 4) + " " +
               F(jy + 8) + " Z")),
           "sleeve", w);
    s.Line(M(P("M" + F(jx + 18) + " " + F(jy + 29) + " Q" + F(jx + 10) + " " + F(jy + 34) + " " + F(jx + 2) + " " +
               F(jy + 29.5f))),
           "cuff", 3.5f);
  }
}

// Writes twelve files, six sleeves for two sides. The names must match both the comparisons in
// ArmShapes and the meta.sleeve values in Outfits.cpp.
void Arms(const std::string& root) {
  for (const char* sleeve : {"none", "cap", "puff", "long", "wide", "glove"}) {
    for (bool left : {false, true}) {
      Svg s;
      ArmShapes(s, sleeve, left);
      s.Write(root, std::string("Art/Girl/Arms/") + sleeve + (left ? "_L.svg" : "_R.svg"));
    }
  }
}

void Legs(const std::string& root) {
  // "bare" and "tights" are the slim leg in skin or the bottom's colour; "pants" a little
  // wider with a hem; "suit" the outfit's colour with a soft cuff.
  for (const char* kind : {"bare", "pants", "suit"}) {
    for (bool left : {false, true}) {
      Svg s;
      auto M = [left](Shape sh) { return left ? Mirrored(sh) : sh; };
      BlobStyle leg = Small();
      leg.shadeBand = 3.5f;
      // kind is a char pointer; the std::string copy makes the comparisons below look at the text
      // and not at addresses.
      const std::string k = kind;
      if (k == "bare") {
        // All three kinds are filled with the same "legs" tone, so the kind changes only the
        // outline, never the colour.
        s.Blob(M(R(kLegX - 5.5f, -48, 11, 44, 5.5f)), "legs", leg);
      } else if (k == "pants") {
        s.Blob(M(P("M" + F(kLegX - 7) + " -50 L" + F(kLegX + 7) + " -50 L" + F(kLegX + 8) + " -9 Q" + F(kLegX) +
                   " -6 " + F(kLegX - 8) + " -9 Z")),
               "legs", leg);
      } else {
        s.Blob(M(R(kLegX - 6.5f, -50, 13, 44, 6)), "legs", leg);
      }
      s.Write(root, std::string("Art/Girl/Legs/") + kind + (left ? "_L.svg" : "_R.svg"));
    }
  }
}

// Shoes sit at the ankle; drawn for the right foot (toe outwards) and mirrored.
void ShoeShapes(Svg& s, const std::string& style, bool left) {
  auto M = [left](Shape sh) { return left ? Mirrored(sh) : sh; };
  const float x = kLegX;
  BlobStyle shoe = Small();
  shoe.highlight = true;
  shoe.hw = 0.28f;
  shoe.hh = 0.16f;
  // Foot outline shared by sneakers, loafers and ballet shoes. It reaches 7.5 behind x but over 10
  // in front, so the toe points outwards on the right foot and mirroring keeps that true on the
  // left.
  const std::string foot = "M" + F(x - 7.5f) + " -1 L" + F(x - 7.5f) + " -8 Q" + F(x - 7) + " -12 " + F(x) +
                           " -12 Q" + F(x + 9) + " -12 " + F(x + 11) + " -5 Q" + F(x + 12) + " 0 " + F(x + 7) +
                           " 0.5 L" + F(x - 6) + " 0.5 Q" + F(x - 7.5f) + " 0.5 " + F(x - 7.5f) + " -1 Z";
  if (style == "sneakers") {
    s.Blob(M(P(foot)), "shoes", shoe);
    // The sole is literal white and wider than the foot on both sides, so it shows whatever colour
    // the shoe has.
    s.Blob(M(R(x - 8.5f, -3.5f, 21, 4.5f, 2.2f)), "#FFFFFF", Small());
    s.Line(M(P("M" + F(x - 2) + " -10 l4 2.5 M" + F(x + 1) + " -11 l4 2.5")), "shoes.o", 1.6f);
  } else if (style == "boots") {
    // The shaft rises to y = -24, twice the height of the shared foot outline, so boots need a
    // path of their own.
    s.Blob(M(P("M" + F(x - 7.5f) + " -24 L" + F(x + 6.5f) + " -24 L" + F(x + 6.5f) + " -10 Q" + F(x + 12) + " -8 " +
               F(x + 12) + " -3 Q" + F(x + 12) + " 0.5 " + F(x + 7) + " 0.5 L" + F(x - 6.5f) + " 0.5 Q" +
               F(x - 7.5f) + " 0.5 " + F(x - 7.5f) + " -1 Z")),
           "shoes", shoe);
    s.Line(M(P("M" + F(x - 7.5f) + " -21 L" + F(x + 6.5f) + " -21")), "shoes.h", 2.4f);
  } else if (style == "sandals") {
    s.Blob(M(R(x - 8, -2.5f, 20, 3.5f, 1.6f)), "shoes", Small());
    s.Line(M(P("M" + F(x - 6) + " -3 Q" + F(x) + " -11 " + F(x + 8) + " -3")), "shoes", 3.0f);
    s.Line(M(P("M" + F(x - 5.5f) + " -9 L" + F(x + 5.5f) + " -9")), "shoes", 2.6f);
  } else if (style == "loafers") {
    s.Blob(M(P(foot)), "shoes", shoe);
    s.Line(M(P("M" + F(x - 1) + " -9 L" + F(x + 6) + " -8")), "shoes.h", 2.0f);
  } else if (style == "heels") {
    // The notch between x - 2 and x - 5, rising to y = -3, is what separates the heel from the
    // sole.
    s.Blob(M(P("M" + F(x - 7) + " -9 Q" + F(x) + " -12 " + F(x + 11) + " -4 Q" + F(x + 12) + " 0.5 " + F(x + 7) +
               " 0.5 L" + F(x - 2) + " 0.5 L" + F(x - 4) + " -3 L" + F(x - 5) + " 0.5 L" + F(x - 7.5f) + " 0.5 Z")),
           "shoes", shoe);
    s.Line(M(P("M" + F(x - 6) + " -11 L" + F(x + 5) + " -11")), "shoes", 2.2f);
  } else if (style == "balletShoes") {
    s.Blob(M(P(foot)), "shoes", shoe);
    // Two strokes that cross at (x, -13), just above the shoe's top edge at y = -12, as ribbons
    // round the ankle.
    s.Line(M(P("M" + F(x - 5.5f) + " -10 L" + F(x + 5.5f) + " -16 M" + F(x + 5.5f) + " -10 L" + F(x - 5.5f) +
               " -16")),
           "shoes.s", 2.0f);
  } else if (style == "geta") {
    s.Blob(M(R(x - 8, -5, 20, 3.5f, 1.2f)), "shoes", Small());
    // The blocks start at y = -1.8, slightly inside the board that ends at -1.5, so no gap opens
    // between them.
    s.Blob(M(R(x - 6, -1.8f, 3.5f, 2.5f, 0.5f)), "shoes.s", Small());
    s.Blob(M(R(x + 5.5f, -1.8f, 3.5f, 2.5f, 0.5f)), "shoes.s", Small());
    s.Line(M(P("M" + F(x - 5) + " -5.5 L" + F(x + 1) + " -11 L" + F(x + 7) + " -5.5")), "#D64545", 2.4f);
  } else {  // slippers: round and fluffy
    BlobStyle fluffy = shoe;
    s.Blob(M(E(x + 2, -5.5f, 10.5f, 6.5f)), "shoes", fluffy);
    s.Flat(M(C(x + 9, -7, 2.5f)), "shoes.h");
  }
}

// A name added here without a branch in ShoeShapes still yields files, drawn as slippers, because
// that is the final else.
void Shoes(const std::string& root) {
  for (const char* style : {"sneakers", "boots", "sandals", "loafers", "heels", "balletShoes", "geta", "slippers"}) {
    for (bool left : {false, true}) {
      Svg s;
      ShoeShapes(s, style, left);
      s.Write(root, std::string("Art/Girl/Shoes/") + style + (left ? "_L.svg" : "_R.svg"));
    }
  }
}

// All four start at y = -52 with nearly the same waist width, so they are interchangeable under a
// top. They are symmetric about x = 0 and need no left and right files.
void Bottoms(const std::string& root) {
  BlobStyle b;
  b.hx = 0.28f;
  b.hy = 0.3f;
  {
    Svg s;  // skirt: a short flared skirt with pleats
    s.Blob(P("M-17 -52 L17 -52 L27 -29 Q0 -24 -27 -29 Z"), "bottom", b);
    s.Line(P("M-8 -50 L-12 -27 M0 -50 L0 -26 M8 -50 L12 -27"), "bottom.s", 2.2f);
    s.Write(root, "Art/Girl/Bottoms/skirt.svg");
  }
  {
    Svg s;  // shorts
    s.Blob(P("M-17 -52 L17 -52 L19.5 -33 L2 -33 L0 -39 L-2 -33 L-19.5 -33 Z"), "bottom", b);
    s.Write(root, "Art/Girl/Bottoms/shorts.svg");
  }
  {
    Svg s;  // the top of trousers over the hips; the legs carry the rest
    s.Blob(P("M-17 -52 L17 -52 L17.5 -38 L-17.5 -38 Z"), "bottom", b);
    s.Write(root, "Art/Girl/Bottoms/pants.svg");
  }
  {
    Svg s;  // tights: a smooth band over the hips
    s.Blob(P("M-16.5 -52 L16.5 -52 L17 -40 Q0 -36 -17 -40 Z"), "bottom", b);
    s.Write(root, "Art/Girl/Bottoms/tights.svg");
  }
}

// Joints that use the rig constants follow the drawings when a constant changes. The literal ones,
// such as Spin, Wings, Back, Tail and PetPivot, have to be adjusted by hand.
void RigJson(const std::string& root) {
  // The joints the game places parts at (SVG pixels of the frame above).
  std::string j = "{\n  \"comment\": \"Joints of the girl rig in SVG pixels (origin between the feet, y down).\",\n";
  // JSON forbids a trailing comma, so exactly the final call passes last = true. A joint added
  // after PetPivot must take that flag over.
  auto put = [&](const char* name, float x, float y, bool last = false) {
    j += "  \"" + std::string(name) + "\": [" + F(x) + ", " + F(y) + "]" + (last ? "\n" : ",\n");
  };
  put("Spin", 0, -80);
  put("Body", 0, kHipY);
  put("Head", 0, kNeckY);
  put("ArmL", -kShoulderX, kShoulderY);
  put("ArmR", kShoulderX, kShoulderY);
  put("Item", kHandX, kHandY);
  put("LegL", -kLegX, kHipY);
  put("LegR", kLegX, kHipY);
  put("Wings", 0, -78);
  put("Back", 0, -70);
  put("Tail", 0, -48);
  put("Face", 0, kEyeY);
  put("PetPivot", 0, -172, true);
  j += "}\n";
  WriteText(root, "Art/Girl/Rig.json", j);
}

}  // namespace

// No step uses a result of another, so their order is free.
void WriteGirlBase(const std::string& root) {
  Head(root);
  Eyes(root);
  Mouths(root);
  Arms(root);
  Legs(root);
  Shoes(root);
  Bottoms(root);
  RigJson(root);
}

}  // namespace wobu::art
