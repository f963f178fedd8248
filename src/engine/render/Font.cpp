#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace wobu {
namespace {

bool EnsureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
    return false;
  }
  return true;
}

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : static_cast<int>(v * 255.0f + 0.5f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

Font::Font(TTF_Font* font, std::string file, int size, int index, int outline)
    : font_(font), file_(std::move(file)), size_(size), faceIndex_(index), outline_(outline) {}

Font::~Font() {
  if (font_ && TTF_WasInit() > 0) TTF_CloseFont(font_);
}

std::shared_ptr<Font> Font::Open(const std::string& file, int pixelSize, int faceIndex, int outline) {
  if (pixelSize < 1 || pixelSize > 1000) {
    Log::Error("A font size of " + std::to_string(pixelSize) + " is not usable (" + file + ").");
    return nullptr;
  }
  if (!EnsureTtf()) return nullptr;
  TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixelSize, faceIndex);
  if (!f) {
    Log::Error("The font " + file + " (face " + std::to_string(faceIndex) + ") could not be opened: " + TTF_GetError());
    return nullptr;
  }
  if (outline > 0) TTF_SetFontOutline(f, outline);
  return std::shared_ptr<Font>(new Font(f, file, pixelSize, faceIndex, outline > 0 ? outline : 0));
}

std::string Font::familyName() const {
  const char* name = TTF_FontFaceFamilyName(font_);
  return name ? name : "";
}

int Font::lineHeight() const { return TTF_FontLineSkip(font_); }
int Font::ascent() const { return TTF_FontAscent(font_); }
int Font::descent() const { return TTF_FontDescent(font_); }

bool Font::MeasureText(const std::string& utf8, int& width, int& height) const {
  width = 0;
  height = TTF_FontHeight(font_);
  if (utf8.empty()) return true;
  return TTF_SizeUTF8(font_, utf8.c_str(), &width, &height) == 0;
}

bool Font::HasGlyph(char32_t codepoint) const { return TTF_GlyphIsProvided32(font_, codepoint) != 0; }

std::shared_ptr<Texture> Font::RenderText(const std::string& utf8, Color color) const {
  if (utf8.empty()) return Texture::Create(1, 1);
  SDL_Surface* s = TTF_RenderUTF8_Blended(font_, utf8.c_str(), ToSdl(color));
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
  TTF_SetFontWrappedAlign(font_, align);
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font_, utf8.c_str(), ToSdl(color),
                                                  static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
  if (!s) {
    Log::Error(std::string("Text could not be drawn: ") + TTF_GetError());
    return nullptr;
  }
  return Texture::FromSurface(s, "Text");
}

}  // namespace wobu
