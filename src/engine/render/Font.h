#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"

typedef struct _TTF_Font TTF_Font;

namespace wobu {

class Texture;

enum class FontFace { Regular = 0, Bold = 1 };

// Which face of the CJK collection: the same family drawn the way each language writes it.
enum class FontScript { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// One face of a font file at one pixel size (and outline width), through SDL_ttf. Text is
// rendered into a new texture; the UI's text component caches what it shows.
//
// Every size and outline width of a face shares one open face: a CJK face holds megabytes of
// tables, and the game draws in dozens of sizes and outlines (one face per size once took most of
// the game's memory, and one per outline width added a megabyte and a half for each width a
// screen scaled its outline to). Each use sets the shared face to its own size and outline first.
class Font {
 public:
  // `faceIndex` picks the face of a collection (.ttc); nothing with a log line on failure.
  static std::shared_ptr<Font> Open(const std::string& file, int pixelSize, int faceIndex = 0, int outline = 0);
  // The collection index of a script in Noto Sans CJK (JP 0, KR 1, SC 2, TC 3).
  static int CollectionIndex(FontScript script) { return static_cast<int>(script); }

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& file() const { return file_; }
  int size() const { return size_; }
  int faceIndex() const { return faceIndex_; }
  int outline() const { return outline_; }
  std::string familyName() const;
  // Distance between baselines of two lines, and the parts above and below the baseline.
  int lineHeight() const;
  int ascent() const;
  int descent() const;

  // The size in pixels of one line of UTF-8 text; false when it cannot be measured.
  bool MeasureText(const std::string& utf8, int& width, int& height) const;
  bool HasGlyph(char32_t codepoint) const;
  // Anti-aliased text in `color` on transparency; nothing (with a log line) for broken text.
  // Empty text gives a 1-pixel transparent texture so callers need no special case.
  std::shared_ptr<Texture> RenderText(const std::string& utf8, Color color = Color::white()) const;
  // Broken into lines no wider than `wrapWidth` pixels (and at '\n').
  std::shared_ptr<Texture> RenderTextWrapped(const std::string& utf8, int wrapWidth, Color color = Color::white(),
                                             TextAlignment alignment = TextAlignment::Left) const;

  // The SDL_ttf font at this size and outline; it stays so until another size or outline of the
  // same face is used, so take it again for each piece of work.
  TTF_Font* ttf() const;

  struct SharedFace;

 private:
  Font(std::shared_ptr<SharedFace> face, std::string file, int size, int index, int outline);
  std::shared_ptr<SharedFace> face_;
  std::string file_;
  int size_;
  int faceIndex_;
  int outline_;
};

}  // namespace wobu
