/*
 * Makes images from a fill colour, a surface, encoded bytes or a file, and writes them back as
 * PNG. Loading runs from LoadFromFile through Decode to FromSurface, which settles on RGBA32, so
 * the pixel code can count on four bytes in the order r, g, b, a. Row 0 of a surface is the top
 * one while callers count y from the bottom, so GetPixel and SetPixel flip it.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/files/SafeFile.h"

namespace wobu {
namespace {

constexpr int kMaxTextureSide = 16384;
// A picture file larger than this is refused rather than read.
constexpr std::size_t kMaxImageFileBytes = 64u * 1024u * 1024u;

uint8_t ToByte(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}

}  // namespace

// Atomic, so that threads making images at once get different ids.
uint64_t NewImageId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), name_(std::move(name)), id_(NewImageId()) {}

Texture::~Texture() { SDL_FreeSurface(surface_); }

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
  if (width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide) {
    Log::Error("A texture of " + std::to_string(width) + " x " + std::to_string(height) + " cannot be made.");
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error(std::string("A texture could not be made: ") + SDL_GetError());
    return nullptr;
  }
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)));
  return std::shared_ptr<Texture>(new Texture(s, {}));
}

// Scans the pixels once per version and keeps the answer. version_ starts at 1 and opaqueVersion_
// at 0, so the first call scans; after that a SetPixel shows here only once Apply() has raised the
// version.
bool Texture::opaque() const {
  if (opaqueVersion_ == version_) return opaque_;
  opaqueVersion_ = version_;
  opaque_ = true;
  // RGBA32: the alpha byte is the fourth of each pixel.
  const auto* base = static_cast<const uint8_t*>(surface_->pixels);
  for (int y = 0; y < surface_->h && opaque_; ++y) {
    // Rows are pitch bytes apart, which may be more than width * 4.
    const uint8_t* row = base + static_cast<ptrdiff_t>(y) * surface_->pitch;
    for (int x = 0; x < surface_->w; ++x) {
      if (row[x * 4 + 3] != 255) {
        opaque_ = false;
        break;
      }
    }
  }
  return opaque_;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so the caller's surface is released whether or not the conversion
    // worked.
    SDL_FreeSurface(surface);
    if (!rgba) {
      Log::Error("The image " + name + " could not be converted: " + SDL_GetError());
      return nullptr;
    }
  }
  return std::shared_ptr<Texture>(new Texture(rgba, std::move(name)));
}

std::shared_ptr<Texture> Texture::Decode(const std::string& bytes, const std::string& name) {
  // The stream reads bytes in place, so the string has to outlive the load; the 1 passed to
  // IMG_Load_RW closes the stream on success and failure alike.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) {
    Log::Error("The image " + name + " is broken: " + IMG_GetError());
    return nullptr;
  }
  return FromSurface(s, name);
}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::string& path) {
  std::string bytes;
  try {
    bytes = SafeFile::ReadAll(path, kMaxImageFileBytes);
  } catch (const std::system_error& e) {
    Log::Error("The image " + path + " cannot be read: " + e.what());
    return nullptr;
  }
  return Decode(bytes, path);
}

int Texture::width() const { return surface_->w; }
int Texture::height() const { return surface_->h; }

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::clear();
  // In a picture 4 rows high, y = 0 is the bottom row, row 3 in memory.
  const int row = surface_->h - 1 - y;
  const auto* p = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
  const int row = surface_->h - 1 - y;
  auto* p = static_cast<uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

bool Texture::SavePng(const std::string& path) const { return SaveSurfacePng(surface_, path); }

namespace {

// An SDL stream that appends what is written to a string.
size_t AppendWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  // data1 holds the string that EncodePng() put there.
  auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  return count;
}
Sint64 AppendSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
// Writes go to the end of the string, so a seek moves nothing and answers with the size so far.
Sint64 AppendSeek(SDL_RWops* rw, Sint64, int) { return AppendSize(rw); }
size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int NoClose(SDL_RWops*) { return 0; }

}  // namespace

std::string Texture::EncodePng() const {
  std::string bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw || !surface_) {
    if (rw) SDL_FreeRW(rw);
    Log::Error("The picture " + name_ + " could not be encoded.");
    return {};
  }
  rw->size = AppendSize;
  rw->seek = AppendSeek;
  rw->read = NoRead;
  rw->write = AppendWrite;
  rw->close = NoClose;
  rw->hidden.unknown.data1 = &bytes;
  // The 0 leaves the stream open, as it came from SDL_AllocRW and is freed by hand on the next
  // line, before the result is looked at.
  const int rc = IMG_SavePNG_RW(surface_, rw, 0);
  SDL_FreeRW(rw);
  if (rc != 0) {
    Log::Error("The picture " + name_ + " could not be encoded: " + IMG_GetError());
    return {};
  }
  return bytes;
}

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path) {
  if (!surface) {
    Log::Error("Nothing to write to " + path + ".");
    return false;
  }
  try {
    // Only over a regular file or as a new one in an existing folder, never through a link.
    SafeFile::ReplaceAtomically(path, [&](int fd) {
      // Closing the FILE also closes its descriptor, so it gets a duplicate and fd stays open for
      // ReplaceAtomically.
      const int copy = ::dup(fd);
      FILE* file = copy >= 0 ? ::fdopen(copy, "wb") : nullptr;
      if (!file) {
        // Saved first, as close() may change errno.
        const int err = errno;
        if (copy >= 0) ::close(copy);
        throw std::system_error(err, std::generic_category(), "open");
      }
      // SDL_TRUE hands the FILE to the stream, which closes it when IMG_SavePNG_RW below closes
      // the stream. That close also flushes the buffered bytes before the callback returns.
      SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
      if (!rw) {
        std::fclose(file);
        throw std::runtime_error(SDL_GetError());
      }
      if (IMG_SavePNG_RW(surface, rw, 1) != 0) throw std::runtime_error(IMG_GetError());
    });
  } catch (const std::exception& e) {
    Log::Error("The picture " + path + " could not be written: " + e.what());
    return false;
  }
  return true;
}

}  // namespace wobu
