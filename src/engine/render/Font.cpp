/*
 * Opens font faces through SDL_ttf and measures or draws text with them. Open looks for a live
 * SharedFace in a map of weak pointers and opens the font file only when there is none. Measuring,
 * glyph lookup and rendering reach SDL_ttf through ttf(), which first brings the shared face to
 * this font's size and outline. Rendering gives an SDL surface that becomes a Texture; failures
 * there and in Open are logged and give null.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace wobu {
namespace {

// Starts SDL_ttf on first need. A failed start is not remembered, so the next Open tries again and
// logs again.
bool EnsureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
    return false;
  }
  return true;
}

// Clamps each channel to 0..1 and rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : static_cast<int>(v * 255.0f + 0.5f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

struct Font::SharedFace {
  TTF_Font* font = nullptr;
  int size = 0;     // the size it is set to now
  int outline = 0;  // and the outline width
  ~SharedFace() {
    // A font may outlive SDL_ttf, and closing a face after the library has shut down is not
    // allowed, hence the second test.
    if (font && TTF_WasInit() > 0) TTF_CloseFont(font);
  }
};

namespace {

// The open faces by file and collection index, while any size or outline of them is in use.
std::map<std::tuple<std::string, int>, std::weak_ptr<Font::SharedFace>>& OpenFaces() {
  // The weak pointers keep no face open: it closes with the last Font that shares it, and its
  // expired entry stays until the same key is opened again.
  static std::map<std::tuple<std::string, int>, std::weak_ptr<Font::SharedFace>> faces;
  return faces;
}

}  // namespace

Font::Font(std::shared_ptr<SharedFace> face, std::string file, int size, int index, int outline)
    : face_(std::move(face)), file_(std::move(file)), size_(size), faceIndex_(index), outline_(outline) {}

Font::~Font() = default;

TTF_Font* Font::ttf() const {
  // The size is recorded only when SDL_ttf accepted it, so a failed change is tried again at the
  // next call.
  if (face_->size != size_ && TTF_SetFontSize(face_->font, size_) == 0) face_->size = size_;
  if (face_->outline != outline_) {
    TTF_SetFontOutline(face_->font, outline_);
    face_->outline = outline_;
  }
  return face_->font;
}

std::shared_ptr<Font> Font::Open(const std::string& file, int pixelSize, int faceIndex, int outline) {
  if (pixelSize < 1 || pixelSize > 1000) {
    Log::Error("A font size of " + std::to_string(pixelSize) + " is not usable (" + file + ").");
    return nullptr;
  }
  if (!EnsureTtf()) return nullptr;
  outline = outline > 0 ? outline : 0;
  auto& faces = OpenFaces();
  const auto key = std::make_tuple(file, faceIndex);
  // For a new key operator[] adds an empty entry, and locking that or an expired one gives null;
  // both lead to opening the file.
  std::shared_ptr<SharedFace> face = faces[key].lock();
  if (!face) {
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixelSize, faceIndex);
    if (!f) {
      Log::Error("The font " + file + " (face " + std::to_string(faceIndex) + ") could not be opened: " + TTF_GetError());
      return nullptr;
    }
    face = std::make_shared<SharedFace>();
    face->font = f;
    // The face's outline stays 0 here; ttf() sets the wanted width at first use.
    face->size = pixelSize;
    faces[key] = face;
  }
  return std::shared_ptr<Font>(new Font(std::move(face), file, pixelSize, faceIndex, outline));
}

std::string Font::familyName() const {
  const char* name = TTF_FontFaceFamilyName(ttf());
  return name ? name : "";
}

int Font::lineHeight() const { return TTF_FontLineSkip(ttf()); }
int Font::ascent() const { return TTF_FontAscent(ttf()); }
int Font::descent() const { return TTF_FontDescent(ttf()); }

bool Font::MeasureText(const std::string& utf8, int& width, int& height) const {
  width = 0;
  TTF_Font* font = ttf();
  height = TTF_FontHeight(font);
  // Empty text is 0 wide but keeps the font's height, so an empty line still takes up its row.
  if (utf8.empty()) return true;
  return TTF_SizeUTF8(font, utf8.c_str(), &width, &height) == 0;
}

bool Font::HasGlyph(char32_t codepoint) const { return TTF_GlyphIsProvided32(ttf(), codepoint) != 0; }

std::shared_ptr<Texture> Font::RenderText(const std::string& utf8, Color color) const {
  if (utf8.empty()) return Texture::Create(1, 1);
  SDL_Surface* s = TTF_RenderUTF8_Blended(ttf(), utf8.c_str(), ToSdl(color));
  if (!s) {
    Log::Error(std::string("Text could not be drawn: ") + TTF_GetError());
    return nullptr;
  }
  return Texture::FromSurface(s, "Text");
}

std::shared_ptr<Texture> Font::RenderTextWrapped(const std::string& utf8, int wrapWidth, Color color,
                                                 TextAlignment alignment) const {
  if (utf8.empty()) return Texture::Create(1, 1);
  const int align = alignment == TextAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                    : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_LEFT;
  TTF_Font* font = ttf();
  // The alignment is kept in the shared face, so it is set before each wrapped drawing rather than
  // once per font.
  TTF_SetFontWrappedAlign(font, align);
  // A width of 0, also used for negative ones, makes SDL_ttf break at newlines only.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), ToSdl(color),
                                                  static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
  if (!s) {
    Log::Error(std::string("Text could not be drawn: ") + TTF_GetError());
    return nullptr;
  }
  return Texture::FromSurface(s, "Text");
}

}  // namespace wobu
