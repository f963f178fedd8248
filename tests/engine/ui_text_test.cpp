// Texts: wrapping in the rectangle, CJK glyphs on screen, rich-text colours, the texture cache.
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "ui_fixture.h"

namespace wobu::test {
namespace {

// Puts one text in the middle of a black screen and judges it by its line count, its texture and
// the pixels that end up lit. The rig builds camera, canvas and text and draws a first frame;
// later changes to text or style are followed by another frame before line counts and textures are
// read. Preferred sizes are the exception and are read directly after the change. Expected areas
// follow from the rectangle being centred on 375, 667, with y growing upwards.
struct TextRig {
  UiFixture f;
  Canvas* canvas = nullptr;
  Text* text = nullptr;

  explicit TextRig(const std::string& words, Vector2 size = {300, 200}, int fontSize = 32) {
    f.MakeCamera(Color::black());
    canvas = f.MakeCanvas();
    RectTransform* rt = UiFixture::MakeRect("Text", canvas, {}, size);
    text = rt->gameObject()->AddComponent<Text>();
    text->SetText(words);
    text->fontSize = fontSize;
    f.harness.Frame();
  }

  // Pixels inside `screen` that are lit (any channel above 0.3).
  int LitPixels(Rect screen) const {
    int n = 0;
    // Samples every second pixel both ways, so a result is about a quarter of the lit area: a 300
    // x 400 area has 30000 samples. The right and top limits are not included.
    for (int y = static_cast<int>(screen.y); y < static_cast<int>(screen.yMax()); y += 2)
      for (int x = static_cast<int>(screen.x); x < static_cast<int>(screen.xMax()); x += 2) {
        const Color c = f.module->ReadPixel(x, y);
        if (c.r > 0.3f || c.g > 0.3f || c.b > 0.3f) ++n;
      }
    return n;
  }
};

TEST(UiText, WrapsWithinItsRectangle) {
  struct Case {
    const char* words;
    int minLines;
  };
  const Case cases[] = {
      {"The quick brown fox jumps over the lazy dog again and again", 3},
      {"ウォブタワーへようこそ。ブロックに乗って、高く高く積み上げよう！", 3},
      {"沃布塔欢迎你。跳上方块，一层一层往上堆吧！", 2},
      {"Supercalifragilisticexpialidociousnessly", 2},  // one word longer than the line breaks inside
  };
  // The rectangle covers x 225 to 525, and the two empty strips stop just short of it on either
  // side. Line counts are lower limits, since the exact breaks depend on the font's widths.
  for (const Case& c : cases) {
    TextRig rig(c.words, {300, 400});
    EXPECT_GE(rig.text->lineCount(), c.minLines) << c.words;
    // Stops the test before the width check below would go through a missing texture.
    ASSERT_TRUE(rig.text->texture()) << c.words;
    EXPECT_LE(rig.text->texture()->width(), 300) << c.words;
    // Nothing is drawn outside the rectangle's columns.
    EXPECT_EQ(rig.LitPixels({0, 0, 224, 1334}), 0) << c.words;
    EXPECT_EQ(rig.LitPixels({526, 0, 224, 1334}), 0) << c.words;
    EXPECT_GT(rig.LitPixels({225, 467, 300, 400}), 50) << c.words;
  }
}

TEST(UiText, OverflowKeepsOneLineAndTruncateDropsLinesThatDoNotFit) {
  TextRig rig("one two three four five six seven eight nine ten", {200, 90});
  const int wrapped = rig.text->lineCount();
  EXPECT_GE(wrapped, 1);
  EXPECT_LE(rig.text->texture()->height(), 90);  // only what fits the height
  rig.text->verticalOverflow = Text::VerticalWrapMode::Overflow;
  rig.f.harness.Frame();
  // The count covers only lines that are kept, so it rises once the height no longer cuts any off.
  EXPECT_GT(rig.text->lineCount(), wrapped);
  rig.text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  rig.f.harness.Frame();
  // Without wrapping the words form a single line, wider than the 200 of the rectangle.
  EXPECT_EQ(rig.text->lineCount(), 1);
  EXPECT_GT(rig.text->texture()->width(), 200);
  // Explicit line breaks still break.
  rig.text->SetText("a\nb\nc");
  rig.f.harness.Frame();
  EXPECT_EQ(rig.text->lineCount(), 3);
}

TEST(UiText, JapaneseAndChineseGlyphsReachTheScreen) {
  for (FontScript script : {FontScript::Japanese, FontScript::SimplifiedChinese, FontScript::TraditionalChinese}) {
    TextRig rig("", {600, 100}, 48);
    rig.text->SetText("ウォブタワー · 沃布塔 · 沃布塔");
    rig.text->script = script;
    rig.text->alignment = TextAnchor::MiddleCenter;
    rig.f.harness.Frame();
    EXPECT_EQ(rig.text->lineCount(), 1);
    EXPECT_GT(rig.LitPixels({75, 617, 600, 100}), 200);
  }
}

TEST(UiText, AlignmentPlacesTheBlock) {
  struct Case {
    TextAnchor anchor;
    Rect lit;    // where glyphs must show (screen pixels)
    Rect empty;  // where none may
  };
  // The rectangle spans x 175..575, y 517..817.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {175, 757, 120, 60}, {455, 517, 120, 240}},
      {TextAnchor::LowerRight, {455, 517, 120, 60}, {175, 617, 120, 200}},
      {TextAnchor::MiddleCenter, {315, 637, 120, 60}, {175, 757, 100, 60}},
  };
  for (const Case& c : cases) {
    TextRig rig("", {400, 300}, 40);
    rig.text->SetText("MMMM");
    rig.text->alignment = c.anchor;
    rig.text->SetColor(Color::white());
    rig.f.harness.Frame();
    EXPECT_GT(rig.LitPixels(c.lit), 20) << static_cast<int>(c.anchor);
    EXPECT_EQ(rig.LitPixels(c.empty), 0) << static_cast<int>(c.anchor);
  }
}

TEST(UiText, RichTextColoursItsRuns) {
  TextRig rig("", {600, 100}, 60);
  rig.text->SetText("<color=#ff0000>■■■</color><color=#00ff00>■■■</color>");
  rig.text->alignment = TextAnchor::MiddleLeft;
  rig.f.harness.Frame();
  EXPECT_EQ(Text::StripRichText(rig.text->text()), "■■■■■■");
  // Sample the middle of the first and of the last square.
  const float glyph = static_cast<float>(rig.text->texture()->width()) / 6.0f;
  const Color first = rig.f.Pixel({75 + glyph * 0.5f, 667});
  const Color last = rig.f.Pixel({75 + glyph * 5.5f, 667});
  EXPECT_GT(first.r, 0.8f);
  EXPECT_LT(first.g, 0.2f);
  EXPECT_GT(last.g, 0.8f);
  EXPECT_LT(last.r, 0.2f);
  // A tag that is not ours stays as written.
  EXPECT_EQ(Text::StripRichText("<b>x</b> <y> <color=nope>"), "x <y> <color=nope>");
}

TEST(UiText, TextureIsKeptUntilSomethingChanges) {
  TextRig rig("Score 1200");
  // Taken after the rig's first frame, so the first raster is already in the count.
  const int built = rig.text->rebuildCount();
  rig.f.harness.Frames(5);
  rig.text->SetColor({1, 0, 0, 1});  // a tint, drawn without a new raster
  rig.f.harness.Frames(2);
  EXPECT_EQ(rig.text->rebuildCount(), built);
  rig.text->SetText("Score 1201");
  rig.f.harness.Frame();
  EXPECT_EQ(rig.text->rebuildCount(), built + 1);
  rig.text->fontSize = 40;
  // The new size and the outline get a frame each, so each adds one rebuild: built + 2 here, built
  // + 3 after the outline.
  rig.f.harness.Frame();
  rig.text->gameObject()->AddComponent<Outline>();
  rig.f.harness.Frame();
  EXPECT_EQ(rig.text->rebuildCount(), built + 3);
}

TEST(UiText, OutlineStrokesTheGlyphs) {
  TextRig rig("", {400, 200}, 80);
  rig.text->SetText("88");
  rig.text->font = FontFace::Bold;
  rig.text->alignment = TextAnchor::MiddleCenter;
  const int plain = rig.LitPixels({175, 567, 400, 200});
  auto* outline = rig.text->gameObject()->AddComponent<Outline>();
  outline->effectColor = Color::blue();
  outline->effectDistance = {5, -5};
  rig.f.harness.Frame();
  int blue = 0;
  for (int y = 567; y < 767; y += 2)
    for (int x = 175; x < 575; x += 2) {
      const Color c = rig.f.module->ReadPixel(x, y);
      // The limit on red leaves out white pixels, which are just as high in blue.
      if (c.b > 0.8f && c.r < 0.3f) ++blue;
    }
  EXPECT_GT(blue, 50);
  EXPECT_GT(rig.LitPixels({175, 567, 400, 200}), plain);
}

TEST(UiText, BestFitShrinksLongTextAndPreferredSizeMeasures) {
  TextRig rig("", {300, 60}, 40);
  rig.text->resizeTextForBestFit = true;
  rig.text->resizeTextMinSize = 10;
  rig.text->resizeTextMaxSize = 40;
  rig.text->SetText("Short");
  rig.f.harness.Frame();
  // Best fit takes the largest size that fits, so a short word stays at the maximum. The longer
  // caption has to shrink, but not below 10.
  EXPECT_EQ(rig.text->fontSizeUsed(), 40);
  rig.text->SetText("A much longer caption that cannot fit at forty");
  rig.f.harness.Frame();
  EXPECT_LT(rig.text->fontSizeUsed(), 40);
  EXPECT_GE(rig.text->fontSizeUsed(), 10);
  EXPECT_LE(rig.text->texture()->height(), 60);

  // Turned off so that the measurements below use the fixed font size of 40.
  rig.text->resizeTextForBestFit = false;
  rig.text->SetText("Wide wide wide");
  const float one = rig.text->preferredWidth();
  rig.text->SetText("Wide wide wide wide wide wide");
  // The preferred width is that of the unwrapped line, so it may exceed 300; twice the words give
  // about twice the width.
  EXPECT_GT(rig.text->preferredWidth(), one * 1.8f);
  EXPECT_GT(rig.text->preferredHeight(), 40.0f);  // wrapped at 300: more than one line
}

}  // namespace
}  // namespace wobu::test
