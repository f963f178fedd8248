#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace wobu {

class Texture;

// UTF-8 text (Japanese, Chinese and Latin alike, through Noto Sans CJK) laid out in the element's
// rectangle: wrapped at its width (or running past it), lines beyond its height dropped (or
// running past it; the first line always shows), aligned at one of nine anchors, with
// `lineSpacing` times the font's line height between baselines. Rich text colours runs with
// <color=#rrggbb> or <color=#rrggbbaa> ... </color>; <b>, <i> and <size=n> tags are removed.
// Best fit picks the largest size from resizeTextMinSize to resizeTextMaxSize that fits.
// An Outline on the same object strokes the glyphs.
//
// The text is rasterised at its size on screen (font size x the canvas's scale factor) into one
// texture, kept until the text or a setting that changes its look changes.
class Text : public Graphic {
 public:
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  FontFace font = FontFace::Regular;
  // Which face of the collection; nothing follows Text::defaultScript() (the game's language).
  std::optional<FontScript> script;
  // Another font file instead of Noto Sans CJK (an asset path or an absolute path).
  std::string fontFile;
  int fontFileIndex = 0;
  // In canvas units.
  int fontSize = 32;
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // The script texts use when they name none (set from the language setting).
  static FontScript defaultScript();
  static void SetDefaultScript(FontScript script);

  // Layout: the width of the longest unwrapped line, and the height of the text wrapped at the
  // rectangle's width (canvas units).
  float preferredWidth() const override;
  float preferredHeight() const override;

  // The result of the last rebuild.
  int lineCount() const { return lineCount_; }
  int fontSizeUsed() const { return sizeUsed_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // How many times the texture was made (tests check the cache).
  int rebuildCount() const { return rebuilds_; }
  // Lays out and rasterises now if anything changed, at `pixelScale` screen pixels per unit.
  void Rebuild(float pixelScale);

  // The text without rich-text tags.
  static std::string StripRichText(const std::string& text);

  void DrawGraphic(Graphics& graphics, const UiDrawContext& context) override;
  bool DrawsInsideRect() const override { return false; }

 private:
  struct Key {
    std::string text;
    int face, script, size, minSize, maxSize, alignment, hWrap, vWrap, fileIndex;
    std::string file;
    bool rich, bestFit;
    float lineSpacing, pixelScale, width, height, outline;
    Color baked, outlineColor;
    bool operator==(const Key&) const = default;
  };
  Key MakeKey(float pixelScale) const;
  float PixelScale() const;
  std::shared_ptr<Font> LoadFont(int pixelSize, int outline) const;

  std::string text_;
  std::optional<Key> key_;
  std::shared_ptr<Texture> texture_;
  // The texture's size in canvas units.
  float texWidth_ = 0, texHeight_ = 0;
  // The outline's width round the glyphs, in canvas units.
  float padding_ = 0;
  bool bakedColours_ = false;
  int lineCount_ = 0;
  int sizeUsed_ = 0;
  int rebuilds_ = 0;
};

}  // namespace wobu
