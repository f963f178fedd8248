// Outfits: the garment over the torso (and, for dresses and suits, the hips and legs' top).
// Each file carries the convex areas its pattern is printed in; Outfits.json says how the
// sleeves and legs go with it.
#include <map>
#include <string>
#include <vector>

#include "Art.h"

namespace wobu::art {
namespace {

// How the arms and legs go with an outfit. The defaults describe a long sleeve in the outfit's own
// colour, so the blocks in Build mostly set what differs. The strings go unchecked into
// Outfits.json, so a misspelt one is not noticed here.
struct Meta {
  std::string sleeve = "long";      // Arms/<sleeve>_*.svg
  // Set to "accent" where the blouse under the garment is accent-coloured, as in apron, overalls
  // and vest, so that sleeves and blouse match.
  std::string sleeveTone = "outfit";
  std::string cuffTone = "accent";
  std::string legs = "bottom";      // bottom: by the bottom's style; outfit: suit legs; skin
};

// Pattern areas: convex polygons (x, y pairs) in the rig frame.
using Area = std::vector<std::vector<float>>;

// One finished garment: the drawing, its sleeve and leg choices, and the areas for the pattern. An
// empty area is valid and means no pattern area is written.
struct Outfit {
  Svg svg;
  Meta meta;
  Area area;
};

// Style for the large fabric pieces, with a small highlight and a broad shade band.
BlobStyle Cloth() {
  BlobStyle b;
  b.hx = 0.3f;
  b.hy = 0.18f;
  b.hw = 0.2f;
  b.hh = 0.07f;
  b.shadeBand = 5;
  return b;
}

// Style for collars, pockets, belts and badges: thinner outline, no highlight and a narrow shade
// band, so that small shapes are not swallowed by their own edges.
BlobStyle Trim() {
  BlobStyle b;
  b.outlineWidth = 3.5f;
  b.highlight = false;
  b.shadeBand = 2;
  return b;
}

// The standard top: neck to hips.
const char* kTop = "M-9 -91 Q0 -86 9 -91 L17 -87 Q21 -85 20 -80 L17 -62 L19 -46 Q0 -42 -19 -46 L-17 -62 L-20 -80 "
                   "Q-21 -85 -17 -87 Z";
// A dress: fitted top flaring to a hem above the knee.
const char* kDress = "M-9 -91 Q0 -86 9 -91 L17 -87 Q21 -85 20 -80 L17 -62 L29 -30 Q0 -23 -29 -30 L-17 -62 L-20 -80 "
                     "Q-21 -85 -17 -87 Z";

// Flat list of x, y pairs, six points here, that follows kTop with straight edges just inside its
// hem (y = -47 against -46). If kTop or kDress changes shape, the matching area has to change with
// it.
const std::vector<float> kTopArea = {-17, -86, 17, -86, 17, -62, 18, -47, -18, -47, -17, -62};
const std::vector<float> kDressArea = {-17, -86, 17, -86, 17, -62, 28, -31, -28, -31, -17, -62};

// Spans the neck opening of kTop and kDress, so it has to be drawn after the garment body.
void Collar(Svg& s, const std::string& tone) {
  s.Blob(P("M-10 -91 Q0 -84 10 -91 L6 -80 Q0 -82 -6 -80 Z"), tone, Trim());
}

// Draws n buttons downwards from y0. The chef coat's call with y0 = -78, n = 4 and step = 9 puts
// them at -78, -69, -60 and -51. With n = 1 the step has no effect.
void Buttons(Svg& s, float x, float y0, int n, float step, const std::string& tone) {
  BlobStyle b = Trim();
  // A button is only 2.3 in radius, so even Trim's 3.5 outline would fill most of it.
  b.outlineWidth = 2;
  b.shade = false;
  for (int i = 0; i < n; ++i) s.Blob(C(x, y0 + i * step, 2.3f), tone, b);
}

// y is the middle of the belt, which is 7 high; the 9-high buckle sticks out by 1 above and below.
// The buckle is always gold, whatever tone the belt has.
void Belt(Svg& s, float y, float halfWidth, const std::string& tone, bool buckle) {
  s.Blob(R(-halfWidth, y - 3.5f, halfWidth * 2, 7, 2.5f), tone, Trim());
  if (buckle) s.Blob(R(-4.5f, y - 4.5f, 9, 9, 2), "#FFD54F", Trim());
}

// Fills one map entry per garment. In each block the call order is the layering, from back to
// front, so moving a line can hide a detail. The map sorts by name, so the order of the blocks
// does not affect the output.
std::map<std::string, Outfit> Build() {
  std::map<std::string, Outfit> all;
  auto add = [&](const std::string& name) -> Outfit& {
    // Creates the entry on first use. References into a std::map stay valid as more are added.
    // Using a name twice would draw the second garment over the first instead of failing.
    Outfit& o = all[name];
    o.svg.SetPatternTone("outfit");
    return o;
  };

  {
    Outfit& o = add("apron");
    o.meta.sleeve = "cap";
    o.meta.sleeveTone = "accent";
    // The blouse is accent-coloured and the apron over it takes the outfit colour, which is why
    // the pattern areas below follow the apron and not the blouse.
    o.svg.Blob(P(kTop), "accent", Cloth());
    o.svg.Blob(P("M-11 -80 L11 -80 L12 -62 L24 -34 Q0 -28 -24 -34 L-12 -62 Z"), "outfit", Cloth());
    o.svg.Line(P("M-11 -80 L-15 -88 M11 -80 L15 -88"), "outfit.o", 3);
    o.svg.Blob(R(-7, -56, 14, 10, 3), "outfit.s", Trim());
    o.svg.Line(P("M-16 -62 Q0 -59 16 -62"), "outfit.o", 2.5f);
    // The bib area ends at y = -63 and the skirt area starts at -61, so the pattern breaks at the
    // waist seam.
    o.area = {{-11, -79, 11, -79, 12, -63, -12, -63}, {-12, -61, 12, -61, 23, -35, -23, -35}};
  }
  {
    Outfit& o = add("armor");
    o.meta.sleeve = "glove";
    o.meta.legs = "bottom";
    o.svg.Blob(P(kTop), "outfit", Cloth());
    o.svg.Blob(P("M-12 -84 Q0 -78 12 -84 L14 -64 Q0 -58 -14 -64 Z"), "outfit.h", Trim());
    o.svg.Line(P("M0 -82 L0 -62"), "outfit.o", 2.5f);
    BlobStyle pad = Cloth();
    pad.shadeBand = 3;
    o.svg.Blob(E(-19, -84, 9, 7), "accent", pad);
    o.svg.Blob(E(19, -84, 9, 7), "accent", pad);
    o.svg.Blob(P("M-19 -50 L19 -50 L23 -36 L8 -38 L0 -33 L-8 -38 L-23 -36 Z"), "outfit.s", Cloth());
    // The belt covers y -55.5 to -48.5 and so hides the upper edge of the hip plates at -50. It
    // has to come after them.
    Belt(o.svg, -52, 18, "accent", true);
    o.area = {{-12, -82, 12, -82, 13, -66, -13, -66}};
  }
  {
    Outfit& o = add("ballGown");
    o.meta.sleeve = "puff";
    o.meta.legs = "skin";
    // The skirt goes first so that the bodice, whose lower edge sags below y = -60, covers its top
    // edge. The bodice has its own path because kTop would run on down to the hips.
    o.svg.Blob(P("M-17 -60 L17 -60 Q30 -36 42 -8 Q0 2 -42 -8 Q-30 -36 -17 -60 Z"), "outfit", Cloth());
    o.svg.Line(P("M-36 -12 Q-20 -6 -8 -12 Q4 -4 16 -12 Q28 -6 38 -12"), "accent", 3.5f);
    o.svg.Blob(P("M-9 -91 Q0 -86 9 -91 L17 -87 Q21 -85 20 -80 L16 -60 Q0 -56 -16 -60 L-20 -80 Q-21 -85 -17 -87 Z"),
               "outfit", Cloth());
    o.svg.Line(P("M-16 -60 Q0 -56 16 -60"), "accent", 3);
    o.svg.Blob(P("M-12 -90 Q0 -80 12 -90"), "accent", Trim());
    // The gap between y = -62 and -58 keeps the pattern off the accent line at the waist.
    o.area = {{-16, -86, 16, -86, 15, -62, -15, -62}, {-16, -58, 16, -58, 36, -14, -36, -14}};
  }
  {
    Outfit& o = add("cape");
    o.meta.sleeve = "long";
    o.svg.Blob(P(kTop), "accent", Cloth());
    o.svg.Blob(P("M-10 -91 Q0 -87 10 -91 L24 -84 Q30 -70 30 -50 Q0 -42 -30 -50 Q-30 -70 -24 -84 Z"), "outfit",
               Cloth());
    o.svg.Line(P("M-2 -86 L-4 -50 M2 -86 L4 -50"), "outfit.s", 2);
    o.svg.Blob(P("M-13 -93 L0 -84 L13 -93 L16 -86 L0 -78 L-16 -86 Z"), "accent", Trim());
    o.svg.Blob(C(0, -81, 3.5f), "#FFD54F", Trim());
    // One area for each half of the cape, with x from -3 to 3 left free for the front opening.
    o.area = {{-22, -82, -3, -84, -3, -50, -28, -52}, {3, -84, 22, -82, 28, -52, 3, -50}};
  }
  {
    Outfit& o = add("cheerTop");
    o.meta.sleeve = "none";
    o.svg.Blob(P("M-9 -91 L0 -80 L9 -91 L16 -88 Q19 -80 17 -70 L16 -56 Q0 -52 -16 -56 L-17 -70 Q-19 -80 -16 -88 Z"),
               "outfit", Cloth());
    o.svg.Line(P("M-9 -90 L0 -80 L9 -90"), "accent", 3.5f);
    o.svg.Blob(Star(0, -66, 6), "accent", Trim());
    // The bare midriff is a skin-toned shape of its own, because the body parts in GirlBase.cpp
    // include no torso. It starts at y = -57, just above the hem of the top, so no gap shows.
    o.svg.Blob(P("M-16 -57 Q0 -53 16 -57 L17 -46 Q0 -42 -17 -46 Z"), "skin", Trim());
    // Split in two so that the strip from x = -4 to 4, with the neckline point and the middle of
    // the star, stays plain.
    o.area = {{-15, -86, -4, -80, -4, -57, -15, -57}, {4, -80, 15, -86, 15, -57, 4, -57}};
  }
  {
    Outfit& o = add("chefCoat");
    o.meta.sleeve = "long";
    o.svg.Blob(P("M-9 -91 Q0 -86 9 -91 L17 -87 Q21 -85 20 -80 L18 -62 L20 -40 Q0 -36 -20 -40 L-18 -62 L-20 -80 "
                 "Q-21 -85 -17 -87 Z"),
               "outfit", Cloth());
    o.svg.Line(P("M-6 -86 L6 -40"), "outfit.s", 2);
    Buttons(o.svg, -6, -78, 4, 9, "accent");
    Buttons(o.svg, 8, -78, 4, 9, "accent");
    o.svg.Blob(P("M-10 -92 Q0 -85 10 -92 L9 -86 Q0 -82 -9 -86 Z"), "outfit.s", Trim());
    o.area = {{-17, -86, 17, -86, 19, -41, -19, -41}};
  }
  {
    Outfit& o = add("coat");
    o.meta.sleeve = "long";
    o.svg.Blob(P("M-9 -91 Q0 -86 9 -91 L17 -87 Q21 -85 20 -80 L18 -62 L25 -28 Q0 -22 -25 -28 L-18 -62 L-20 -80 "
                 "Q-21 -85 -17 -87 Z"),
               "outfit", Cloth());
    o.svg.Blob(P("M-9 -91 L-2 -70 L-12 -76 Z"), "accent", Trim());
    o.svg.Blob(P("M9 -91 L2 -70 L12 -76 Z"), "accent", Trim());
    o.svg.Line(P("M0 -70 L0 -28"), "outfit.o", 2.2f);
    Buttons(o.svg, -5, -64, 3, 10, "accent");
    // Follows the centre line and the upper buttons, so the belt passes over both.
    Belt(o.svg, -56, 17.5f, "outfit.s", false);
    // The two fronts stop 3 short of the centre line on each side, which leaves the seam free of
    // pattern.
    o.area = {{-17, -82, -3, -70, -3, -28, -24, -29, -18, -62}, {3, -70, 17, -82, 18, -62, 24, -29, 3, -28}};
  }
  {
    Outfit& o = add("dress");
    o.meta.sleeve = "puff";
    o.meta.legs = "bottom";
    o.svg.Blob(P(kDress), "outfit", Cloth());
    Collar(o.svg, "accent");
    o.svg.Line(P("M-17 -62 Q0 -58 17 -62"), "accent", 3);
    o.svg.Line(P("M-27 -33 Q0 -26 27 -33"), "accent", 3);
    o.area = {kDressArea};
  }
  {
    Outfit& o = add("frillDress");
    o.meta.sleeve = "puff";
    // The underskirt is drawn first and reaches further than kDress, to x = 31 and y = -27 against
    // 29 and -30, so a strip of accent shows below the hem as the frill.
    o.svg.Blob(P("M-17 -62 L17 -62 L31 -27 Q0 -20 -31 -27 Z"), "accent", Cloth());
    o.svg.Blob(P(kDress), "outfit", Cloth());
    o.svg.Line(P("M-29 -31 Q-22 -25 -15 -30 Q-8 -24 0 -29 Q8 -24 15 -30 Q22 -25 29 -31"), "accent", 3);
    Collar(o.svg, "accent");
    o.svg.Blob(P("M0 -62 L-9 -67 L-9 -57 Z"), "accent", Trim());
    o.svg.Blob(P("M0 -62 L9 -67 L9 -57 Z"), "accent", Trim());
    o.svg.Blob(C(0, -62, 3), "accent", Trim());
    o.area = {kDressArea};
  }
  {
    Outfit& o = add("hakama");
    o.meta.sleeve = "wide";
    // The jacket is accent-coloured here and the trousers carry the outfit colour, so the sleeve
    // and cuff tones are swapped from the defaults.
    o.meta.sleeveTone = "accent";
    o.meta.cuffTone = "outfit";
    o.meta.legs = "skin";
    o.svg.Blob(P("M-19 -58 L19 -58 L27 -10 L4 -10 L0 -30 L-4 -10 L-27 -10 Z"), "outfit", Cloth());
    o.svg.Line(P("M-10 -56 L-15 -12 M10 -56 L15 -12"), "outfit.s", 2.2f);
    o.svg.Blob(P(kTop), "accent", Cloth());
    o.svg.Blob(P("M-9 -91 L9 -91 L-8 -68 Z"), "accent.s", Trim());
    o.svg.Line(P("M-9 -91 L8 -66 M9 -91 L-4 -74"), "accent.o", 2.5f);
    o.svg.Blob(R(-19, -62, 38, 8, 3), "outfit", Trim());
    o.area = {{-19, -57, 19, -57, 26, -11, -26, -11}};
  }
  {
    Outfit& o = add("heroSuit");
    o.meta.sleeve = "glove";
    o.meta.sleeveTone = "outfit";
    o.meta.legs = "bottom";
    o.svg.Blob(P(kTop), "outfit", Cloth());
    o.svg.Blob(P("M-11 -82 L11 -82 L0 -66 Z"), "accent", Trim());
    o.svg.Blob(Star(0, -76, 4.5f), "#FFFFFF", Trim());
    Belt(o.svg, -50, 18.5f, "accent", true);
    o.area = {kTopArea};
  }
  {
    Outfit& o = add("hoodie");
    o.meta.sleeve = "long";
    o.meta.cuffTone = "outfit.s";
    // The hood comes before the body, which then covers its lower part and leaves it showing
    // around the neck.
    o.svg.Blob(P("M-20 -92 Q0 -100 20 -92 Q24 -86 16 -84 L-16 -84 Q-24 -86 -20 -92 Z"), "outfit.s", Trim());
    o.svg.Blob(P(kTop), "outfit", Cloth());
    o.svg.Blob(P("M-10 -60 L10 -60 L14 -48 L-14 -48 Z"), "outfit.s", Trim());
    o.svg.Line(P("M-4 -88 L-5 -74 M4 -88 L5 -74"), "accent", 2.2f);
    o.svg.Blob(R(-19, -50, 38, 5, 2.5f), "outfit.s", Trim());
    // Ends at y = -62 to stay above the pocket, which starts at -60.
    o.area = {{-17, -84, 17, -84, 17, -62, -17, -62}};
  }
  {
    Outfit& o = add("idolDress");
    o.meta.sleeve = "puff";
    // The same layering as in frillDress: a wider accent skirt underneath, showing below the
    // shorter outfit-coloured one.
    o.svg.Blob(P("M-17 -62 L17 -62 L32 -29 Q0 -22 -32 -29 Z"), "accent", Cloth());
    o.svg.Blob(P("M-9 -91 Q0 -86 9 -91 L17 -87 Q21 -85 20 -80 L17 -62 L27 -33 Q0 -27 -27 -33 L-17 -62 L-20 -80 "
                 "Q-21 -85 -17 -87 Z"),
               "outfit", Cloth());
    o.svg.Line(P("M-30 -31 Q-24 -26 -18 -31 Q-12 -26 -6 -31 Q0 -26 6 -31 Q12 -26 18 -31 Q24 -26 30 -31"), "#FFFFFF",
               3);
    o.svg.Blob(Heart(0, -80, 10), "accent", Trim());
    o.svg.Line(P("M-17 -62 Q0 -58 17 -62"), "#FFFFFF", 3);
    o.area = {{-17, -76, 17, -76, 17, -63, -17, -63}, {-17, -61, 17, -61, 26, -34, -26, -34}};
  }
  {
    Outfit& o = add("jacket");
    o.meta.sleeve = "long";
    // The shirt is drawn whole and the two jacket fronts are laid over it. They leave a wedge open
    // in the middle, 18 wide at the neck and 6 at y = -62.
    o.svg.Blob(P(kTop), "accent", Cloth());
    o.svg.Blob(P("M-9 -91 L-3 -62 L-4 -44 L-19 -46 L-17 -62 L-20 -80 Q-21 -85 -17 -87 Z"), "outfit", Cloth());
    o.svg.Blob(P("M9 -91 L3 -62 L4 -44 L19 -46 L17 -62 L20 -80 Q21 -85 17 -87 Z"), "outfit", Cloth());
    o.svg.Blob(P("M-9 -91 L-4 -76 L-12 -82 Z"), "outfit.s", Trim());
    o.svg.Blob(P("M9 -91 L4 -76 L12 -82 Z"), "outfit.s", Trim());
    // One polygon per front panel, so the shirt in the opening gets no pattern.
    o.area = {{-16, -84, -6, -84, -4, -46, -18, -47}, {6, -84, 16, -84, 18, -47, 4, -46}};
  }
  {
    Outfit& o = add("jumpsuit");
    o.meta.sleeve = "long";
    // The suit legs in GirlBase.cpp start at y = -50 and this body runs down to -40, so the two
    // overlap by 10 and no gap shows at the hips.
    o.meta.legs = "outfit";
    o.svg.Blob(P("M-9 -91 Q0 -86 9 -91 L17 -87 Q21 -85 20 -80 L17 -62 L19 -40 L-19 -40 L-17 -62 L-20 -80 Q-21 -85 "
                 "-17 -87 Z"),
               "outfit", Cloth());
    o.svg.Line(P("M0 -88 L0 -48"), "accent", 2.5f);
    o.svg.Blob(R(-2.5f, -84, 5, 6, 1.5f), "accent", Trim());
    Belt(o.svg, -56, 17.5f, "accent", false);
    o.svg.Blob(R(7, -80, 8, 7, 2), "outfit.s", Trim());
    o.area = {{-17, -86, -3, -86, -3, -41, -19, -41, -17, -62}, {3, -86, 17, -86, 17, -62, 19, -41, 3, -41}};
  }
  {
    Outfit& o = add("kimono");
    o.meta.sleeve = "wide";
    o.meta.legs = "skin";
    o.svg.Blob(P("M-9 -91 Q0 -87 9 -91 L17 -87 Q21 -85 20 -80 L18 -62 L22 -14 Q0 -10 -22 -14 L-18 -62 L-20 -80 "
                 "Q-21 -85 -17 -87 Z"),
               "outfit", Cloth());
    o.svg.Blob(P("M-9 -91 L9 -91 L-6 -64 Z"), "#FFFFFF", Trim());
    o.svg.Line(P("M-9 -91 L6 -64 M9 -91 L-4 -70"), "accent", 3);
    o.svg.Line(P("M-3 -54 L-6 -14"), "outfit.o", 2.2f);
    o.svg.Blob(R(-19.5f, -66, 39, 12, 3), "accent", Trim());
    o.svg.Blob(R(-5, -64, 10, 8, 2), "accent.s", Trim());
    // The sash covers y -66 to -54; the areas end at -67 and start again at -53, one unit clear on
    // both sides.
    o.area = {{-17, -86, -8, -88, -2, -67, -18, -67}, {-18, -53, 18, -53, 21, -15, -21, -15}};
  }
  {
    Outfit& o = add("maid");
    o.meta.sleeve = "puff";
    o.svg.Blob(P(kDress), "outfit", Cloth());
    o.svg.Blob(P("M-10 -78 L10 -78 L11 -62 L20 -34 Q0 -29 -20 -34 L-11 -62 Z"), "#FFFFFF", Cloth());
    o.svg.Line(P("M-19 -35 Q-14 -30 -9 -34 Q-4 -30 1 -34 Q6 -30 11 -34 Q16 -30 20 -35"), "#FFFFFF", 3);
    o.svg.Line(P("M-10 -78 L-16 -88 M10 -78 L16 -88"), "#FFFFFF", 3);
    o.svg.Blob(P("M-11 -92 Q0 -84 11 -92 L9 -85 Q0 -80 -9 -85 Z"), "#FFFFFF", Trim());
    // The white apron covers the middle, so the pattern gets just the two strips of dress beside
    // it.
    o.area = {{-17, -86, -11, -86, -12, -62, -28, -31, -18, -62}, {11, -86, 17, -86, 18, -62, 28, -31, 12, -62}};
  }
  {
    Outfit& o = add("ninja");
    o.meta.sleeve = "long";
    o.meta.cuffTone = "accent";
    o.svg.Blob(P(kTop), "outfit", Cloth());
    o.svg.Line(P("M-9 -91 L8 -64 M9 -91 L-3 -74"), "outfit.h", 3);
    o.svg.Blob(P("M-19 -60 L19 -60 L19 -52 L-19 -52 Z"), "accent", Trim());
    o.svg.Blob(P("M12 -56 L22 -48 L18 -44 L10 -52 Z"), "accent", Trim());
    o.area = {kTopArea};
  }
  {
    Outfit& o = add("onesie");
    o.meta.sleeve = "long";
    o.meta.cuffTone = "outfit.s";
    o.meta.legs = "outfit";
    o.svg.Blob(P("M-9 -91 Q0 -86 9 -91 L17 -87 Q21 -85 20 -80 L18 -62 L20 -40 Q0 -36 -20 -40 L-18 -62 L-20 -80 "
                 "Q-21 -85 -17 -87 Z"),
               "outfit", Cloth());
    o.svg.Blob(E(0, -62, 11, 15), "accent", Trim());
    Buttons(o.svg, 0, -84, 2, 6, "outfit.s");
    o.area = {{-17, -86, 17, -86, 19, -41, -19, -41}};
  }
  {
    Outfit& o = add("overalls");
    o.meta.sleeve = "cap";
    o.meta.sleeveTone = "accent";
    o.meta.legs = "outfit";
    o.svg.Blob(P(kTop), "accent", Cloth());
    o.svg.Blob(P("M-12 -76 L12 -76 L13 -62 L19 -40 L-19 -40 L-13 -62 Z"), "outfit", Cloth());
    o.svg.Line(P("M-11 -76 L-15 -88 M11 -76 L15 -88"), "outfit", 4);
    // One button at the lower end of each strap, hence n = 1 and a step of 0.
    Buttons(o.svg, -10, -74, 1, 0, "#FFD54F");
    Buttons(o.svg, 10, -74, 1, 0, "#FFD54F");
    o.svg.Blob(R(-6, -70, 12, 8, 2), "outfit.s", Trim());
    o.area = {{-12, -75, 12, -75, 13, -62, 18, -41, -18, -41, -13, -62}};
  }
  {
    Outfit& o = add("petalDress");
    o.meta.sleeve = "none";
    o.svg.Blob(P("M-9 -91 Q0 -86 9 -91 L15 -88 L17 -62 L30 -32 Q24 -24 18 -30 Q12 -22 6 -29 Q0 -22 -6 -29 Q-12 -22 "
                 "-18 -30 Q-24 -24 -30 -32 L-17 -62 L-15 -88 Z"),
               "outfit", Cloth());
    o.svg.Blob(P("M-17 -64 Q-10 -52 0 -62 Q10 -52 17 -64 L17 -60 Q10 -48 0 -58 Q-10 -48 -17 -60 Z"), "accent",
               Trim());
    o.svg.Line(P("M-15 -88 Q-12 -92 -9 -91 M15 -88 Q12 -92 9 -91"), "accent", 3);
    // The areas stop at y = -64 and resume at -57 to leave out most of the scalloped accent band
    // between them.
    o.area = {{-15, -86, 15, -86, 16, -64, -16, -64}, {-16, -57, 16, -57, 28, -33, -28, -33}};
  }
  {
    Outfit& o = add("qipao");
    o.meta.sleeve = "cap";
    o.meta.legs = "skin";
    // The hem is uneven on purpose: from (10, -24) it jumps up to (9, -40) and then slopes down to
    // (-20, -24), which forms the side slit.
    o.svg.Blob(P("M-9 -93 L9 -93 L17 -87 Q21 -85 20 -80 L17 -62 L20 -24 L10 -24 L9 -40 L-20 -24 L-17 -62 L-20 -80 "
                 "Q-21 -85 -17 -87 Z"),
               "outfit", Cloth());
    o.svg.Blob(R(-8, -97, 16, 7, 3), "accent", Trim());
    o.svg.Line(P("M2 -90 Q10 -86 14 -80"), "accent", 3);
    o.svg.Line(P("M6 -84 L11 -84 M8 -78 L13 -78"), "accent", 2.2f);
    // Retraces the slit and the slanted hem, so it has to be changed together with the body path.
    o.svg.Line(P("M-20 -25 L9 -40 L10 -25"), "accent", 2.5f);
    // The lower edge slopes from y = -42 on the right to -28 on the left, to stay above the
    // slanted hem.
    o.area = {{-17, -86, 17, -86, 17, -62, 19, -42, -19, -28, -17, -62}};
  }
  {
    Outfit& o = add("raincoat");
    o.meta.sleeve = "long";
    o.meta.cuffTone = "outfit.s";
    o.meta.legs = "skin";
    o.svg.Blob(P("M-9 -91 Q0 -86 9 -91 L18 -87 Q22 -85 21 -80 L20 -62 L28 -30 Q0 -24 -28 -30 L-20 -62 L-21 -80 "
                 "Q-22 -85 -18 -87 Z"),
               "outfit", Cloth());
    o.svg.Blob(P("M-12 -92 Q0 -84 12 -92 L15 -84 Q0 -78 -15 -84 Z"), "outfit.s", Trim());
    Buttons(o.svg, 0, -74, 4, 10, "accent");
    o.svg.Blob(R(-20, -54, 11, 8, 2), "outfit.s", Trim());
    o.svg.Blob(R(9, -54, 11, 8, 2), "outfit.s", Trim());
    o.area = {{-18, -82, 18, -82, 20, -62, 27, -31, -27, -31, -20, -62}};
  }
  {
    Outfit& o = add("robotSuit");
    o.meta.sleeve = "glove";
    o.meta.legs = "outfit";
    o.svg.Blob(R(-21, -90, 42, 46, 8), "outfit", Cloth());
    o.svg.Blob(R(-12, -82, 24, 18, 4), "outfit.s", Trim());
    // A copy of Trim without shading, so the small lamps are one even colour.
    BlobStyle light = Trim();
    light.shade = false;
    o.svg.Blob(C(-6, -73, 3.5f), "accent", light);
    o.svg.Blob(C(3, -73, 3.5f), "#FFD54F", light);
    o.svg.Blob(R(-8, -59, 16, 4, 2), "accent", Trim());
    o.svg.Line(P("M-21 -52 L21 -52"), "outfit.o", 2.5f);
    // No pattern on this suit: WriteOutfits then leaves the attribute out altogether.
    o.area = {};
  }
  {
    Outfit& o = add("sailor");
    o.meta.sleeve = "long";
    o.svg.Blob(P(kTop), "outfit", Cloth());
    o.svg.Blob(P("M-9 -91 L0 -74 L9 -91 L20 -84 L14 -76 L0 -68 L-14 -76 L-20 -84 Z"), "accent", Trim());
    o.svg.Line(P("M-16 -80 L0 -71 L16 -80"), "#FFFFFF", 2);
    // Starts at y = -74 instead of kTopArea's -86, which keeps the pattern off most of the collar.
    o.area = {{-17, -74, 17, -74, 17, -62, 18, -47, -18, -47, -17, -62}};
  }
  {
    Outfit& o = add("sailorTop");
    o.meta.sleeve = "cap";
    o.svg.Blob(P(kTop), "outfit", Cloth());
    o.svg.Blob(P("M-9 -91 L0 -76 L9 -91 L20 -85 L15 -78 L0 -70 L-15 -78 L-20 -85 Z"), "accent", Trim());
    o.svg.Line(P("M-16 -81 L0 -73 L16 -81"), "#FFFFFF", 2);
    o.area = {{-17, -76, 17, -76, 17, -62, 18, -47, -18, -47, -17, -62}};
  }
  {
    Outfit& o = add("santaDress");
    o.meta.sleeve = "long";
    o.meta.cuffTone = "accent";
    o.svg.Blob(P(kDress), "outfit", Cloth());
    // Comes after the dress and reaches below its hem, so the trim wraps over the edge and hides
    // it.
    o.svg.Blob(P("M-28 -34 Q0 -27 28 -34 L31 -26 Q0 -18 -31 -26 Z"), "accent", Cloth());
    Belt(o.svg, -60, 17.5f, "#3B2A33", true);
    o.svg.Blob(P("M-11 -92 Q0 -84 11 -92 L9 -84 Q0 -80 -9 -84 Z"), "accent", Trim());
    Buttons(o.svg, 0, -78, 2, 8, "accent");
    o.area = {kDressArea};
  }
  {
    Outfit& o = add("skiJacket");
    o.meta.sleeve = "long";
    o.svg.Blob(P("M-10 -92 Q0 -88 10 -92 L19 -88 Q23 -85 22 -80 L20 -62 L21 -42 Q0 -38 -21 -42 L-20 -62 L-22 -80 "
                 "Q-23 -85 -19 -88 Z"),
               "outfit", Cloth());
    o.svg.Line(P("M-20 -74 Q0 -70 20 -74 M-20 -60 Q0 -56 20 -60"), "outfit.s", 2.2f);
    o.svg.Blob(R(-11, -97, 22, 9, 4), "accent", Trim());
    o.svg.Line(P("M0 -88 L0 -42"), "accent", 2.5f);
    o.area = {{-19, -86, 19, -86, 20, -43, -20, -43}};
  }
  {
    Outfit& o = add("smock");
    o.meta.sleeve = "long";
    o.meta.cuffTone = "outfit.s";
    o.svg.Blob(P("M-9 -91 Q0 -86 9 -91 L18 -87 Q22 -85 21 -80 L21 -62 L25 -36 Q0 -30 -25 -36 L-21 -62 L-21 -80 "
                 "Q-22 -85 -18 -87 Z"),
               "outfit", Cloth());
    o.svg.Blob(R(4, -60, 12, 10, 2.5f), "outfit.s", Trim());
    o.svg.Blob(P("M-10 -91 Q0 -83 10 -91 L7 -84 Q0 -80 -7 -84 Z"), "accent", Trim());
    o.svg.Blob(C(8, -56, 2.2f), "#4FC3F7", Trim());
    o.area = {{-18, -84, 18, -84, 20, -62, 24, -37, -24, -37, -20, -62}};
  }
  {
    Outfit& o = add("spaceSuit");
    o.meta.sleeve = "glove";
    o.meta.legs = "outfit";
    o.svg.Blob(P("M-11 -92 Q0 -88 11 -92 L21 -88 Q25 -84 23 -78 L21 -62 L22 -40 Q0 -36 -22 -40 L-21 -62 L-23 -78 "
                 "Q-25 -84 -21 -88 Z"),
               "outfit", Cloth());
    o.svg.Blob(R(-10, -80, 20, 14, 3), "accent", Trim());
    BlobStyle light = Trim();
    light.shade = false;
    o.svg.Blob(C(-4, -73, 2.5f), "#FF6B6B", light);
    o.svg.Blob(C(4, -73, 2.5f), "#7CE38B", light);
    Belt(o.svg, -52, 21, "accent", false);
    o.svg.Blob(R(-12, -96, 24, 8, 4), "outfit.s", Trim());
    // Two side strips that start at x = 11, one unit outside the chest panel's edge at 10.
    o.area = {{-20, -86, -11, -86, -11, -57, -21, -57}, {11, -86, 20, -86, 21, -57, 11, -57}};
  }
  {
    Outfit& o = add("swimsuit");
    o.meta.sleeve = "none";
    o.meta.legs = "skin";
    o.svg.Blob(P("M-10 -88 L-4 -88 Q0 -82 4 -88 L10 -88 L16 -78 L16 -62 L19 -44 Q0 -40 -19 -44 L-16 -62 L-16 -78 Z"),
               "outfit", Cloth());
    // A separate frill over the hips, drawn after the suit so that it covers the suit's lower edge
    // at y = -44.
    o.svg.Blob(P("M-18 -50 Q0 -46 18 -50 L24 -36 Q0 -30 -24 -36 Z"), "outfit", Cloth());
    o.svg.Line(P("M-22 -38 Q-14 -33 -6 -37 Q2 -33 10 -37 Q18 -33 23 -38"), "accent", 2.8f);
    // Two triangles in one path that meet at (0, -78), which makes a bow with no knot needed.
    o.svg.Blob(P("M0 -78 L-6 -82 L-6 -74 Z M0 -78 L6 -82 L6 -74 Z"), "accent", Trim());
    o.area = {{-15, -80, 15, -80, 16, -62, 18, -46, -18, -46, -16, -62}};
  }
  {
    Outfit& o = add("tracksuit");
    o.meta.sleeve = "long";
    o.svg.Blob(P(kTop), "outfit", Cloth());
    o.svg.Blob(R(-8, -95, 16, 8, 3), "outfit", Trim());
    o.svg.Line(P("M0 -90 L0 -47"), "accent", 2.5f);
    o.svg.Line(P("M-16 -84 L-16 -48 M16 -84 L16 -48"), "accent", 3);
    o.svg.Blob(R(-19, -50, 38, 5, 2.5f), "outfit.s", Trim());
    // Each area runs from x = 3 to 14, between the zip at 0 and the side stripe at 16, so neither
    // stroke is crossed by the pattern.
    o.area = {{-14, -86, -3, -86, -3, -51, -14, -51}, {3, -86, 14, -86, 14, -51, 3, -51}};
  }
  {
    Outfit& o = add("tutu");
    o.meta.sleeve = "none";
    o.meta.legs = "bottom";
    o.svg.Blob(P("M-9 -89 Q0 -84 9 -89 L14 -87 L16 -62 L18 -48 L-18 -48 L-16 -62 L-14 -87 Z"), "outfit", Cloth());
    // The wide accent layer goes first; the lighter one on top is 4 narrower on each side and 3
    // higher, so a rim of accent stays visible below it.
    o.svg.Blob(E(0, -47, 35, 8), "accent", Cloth());
    o.svg.Blob(E(0, -50, 31, 7), "outfit.h", Trim());
    o.svg.Line(P("M-14 -87 Q-12 -92 -8 -90 M14 -87 Q12 -92 8 -90"), "outfit", 3);
    o.area = {{-13, -85, 13, -85, 15, -62, 16, -55, -16, -55, -15, -62}};
  }
  {
    Outfit& o = add("uniform");
    o.meta.sleeve = "long";
    o.svg.Blob(P(kTop), "outfit", Cloth());
    o.svg.Blob(P("M-9 -91 L0 -82 L9 -91 L12 -86 L0 -76 L-12 -86 Z"), "#FFFFFF", Trim());
    o.svg.Blob(R(-15, -78, 10, 8, 2), "outfit.s", Trim());
    o.svg.Blob(R(5, -78, 10, 8, 2), "outfit.s", Trim());
    o.svg.Blob(Star(-10, -66, 4.5f), "accent", Trim());
    Buttons(o.svg, 0, -70, 3, 8, "accent");
    Belt(o.svg, -50, 18.5f, "outfit.o", true);
    o.area = {};
  }
  {
    Outfit& o = add("vest");
    o.meta.sleeve = "long";
    o.meta.sleeveTone = "accent";
    o.meta.cuffTone = "accent.s";
    o.svg.Blob(P(kTop), "accent", Cloth());
    o.svg.Blob(P("M-9 -91 L-2 -62 L-3 -44 L-19 -46 L-17 -62 L-18 -86 Z"), "outfit", Cloth());
    o.svg.Blob(P("M9 -91 L2 -62 L3 -44 L19 -46 L17 -62 L18 -86 Z"), "outfit", Cloth());
    Buttons(o.svg, -5, -66, 2, 9, "#FFD54F");
    // One polygon for each front of the vest, leaving the shirt between them plain.
    o.area = {{-16, -84, -8, -87, -3, -62, -4, -46, -18, -47, -17, -62},
              {8, -87, 16, -84, 17, -62, 18, -47, 4, -46, 3, -62}};
  }
  {
    Outfit& o = add("witchDress");
    o.meta.sleeve = "long";
    o.meta.legs = "skin";
    o.svg.Blob(P("M-9 -91 Q0 -86 9 -91 L17 -87 Q21 -85 20 -80 L17 -62 L30 -26 L22 -31 L15 -24 L8 -30 L0 -23 L-8 -30 "
                 "L-15 -24 L-22 -31 L-30 -26 L-17 -62 L-20 -80 Q-21 -85 -17 -87 Z"),
               "outfit", Cloth());
    o.svg.Line(P("M-5 -80 L5 -74 M5 -80 L-5 -74 M-5 -72 L5 -66 M5 -72 L-5 -66"), "accent", 2);
    Belt(o.svg, -62, 17, "accent", false);
    // The zigzag hem never rises above y = -31, which is also where kDressArea ends, so the
    // standard dress area still fits.
    o.area = {kDressArea};
  }
  return all;
}

}  // namespace

// Turns what Build made into one SVG per outfit and a single JSON index. Names and tones are put
// into the JSON without escaping, so they must not contain quotes or backslashes.
void WriteOutfits(const std::string& root) {
  std::string json = "{\n";
  auto all = Build();
  bool first = true;
  for (auto& [name, o] : all) {
    std::string area;
    for (const auto& poly : o.area) {
      // Builds one string with a bar between polygons, a space between points and a comma between
      // x and y. The armour's area becomes four points with no bar; the apron's two areas get one
      // bar.
      if (!area.empty()) area += "|";
      // Testing i + 1 skips an unpaired last number and also copes with an empty list, where
      // size() - 1 would wrap round to a huge value.
      for (size_t i = 0; i + 1 < poly.size(); i += 2) {
        if (i) area += " ";
        area += F(poly[i]) + "," + F(poly[i + 1]);
      }
    }
    // Has to happen before Write, or the file would lack the attribute.
    if (!area.empty()) o.svg.Attribute("data-pattern-area", area);
    o.svg.Write(root, "Art/Girl/Outfits/" + name + ".svg");
    // The comma goes in front of every entry except the first, so the list never ends with one,
    // which JSON would reject.
    json += std::string(first ? "" : ",\n") + "  \"" + name + "\": {\"sleeve\": \"" + o.meta.sleeve +
            "\", \"sleeveTone\": \"" + o.meta.sleeveTone + "\", \"cuffTone\": \"" + o.meta.cuffTone +
            "\", \"legs\": \"" + o.meta.legs + "\"}";
    first = false;
  }
  json += "\n}\n";
  WriteText(root, "Art/Girl/Outfits.json", json);
}

}  // namespace wobu::art
