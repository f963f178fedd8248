#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"

struct SDL_Surface;

namespace wobu {

// An image in memory (32-bit RGBA), independent of any renderer: each renderer uploads it on
// first use and again after `Apply()`. Pixel coordinates have the origin at the bottom left,
// y up, as everywhere else in the engine.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // A blank texture filled with `fill`; nothing for a size below 1 or above 16384.
  static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::clear());
  // Takes the surface (any format; converted to RGBA). Nothing, and the surface freed, on failure.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
  // PNG (or any raster format SDL_image reads) from memory; nothing with a log line when broken.
  static std::shared_ptr<Texture> Decode(const std::string& bytes, const std::string& name);
  // Reads and decodes a file; nothing with a log line when it is missing or broken.
  static std::shared_ptr<Texture> LoadFromFile(const std::string& path);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int width() const;
  int height() const;
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Marks the pixels as changed so renderers upload them again.
  void Apply() { ++version_; }
  // Writes a PNG (replacing the file atomically; only a regular file or a new one in an
  // existing folder); false with a log line on failure.
  bool SavePng(const std::string& path) const;
  // The PNG encoding of the pixels (the same pixels always give the same bytes); empty with a
  // log line on failure.
  std::string EncodePng() const;

  SDL_Surface* surface() const { return surface_; }
  // Every pixel fully opaque (looked at once per version).
  bool opaque() const;
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }

 private:
  Texture(SDL_Surface* surface, std::string name);
  SDL_Surface* surface_;
  std::string name_;
  uint64_t id_;
  uint64_t version_ = 1;
  mutable uint64_t opaqueVersion_ = 0;
  mutable bool opaque_ = false;
};

// A fresh id for anything a renderer caches uploads of (textures, vector images).
uint64_t NewImageId();

// Writes any surface as PNG to `path` through a temporary file and a rename, so a reader
// never sees half a file. A link, folder, FIFO or device at `path` is refused, and so is a
// missing folder. False with a log line on failure.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path);

}  // namespace wobu
