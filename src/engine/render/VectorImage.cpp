/*
 * Finds an SVG's size and sprite hints by scanning its root tag as plain text, then draws the
 * document into a fresh surface whenever one is asked for. Parse uses Attribute and Length for the
 * scan, so faulty shapes pass it and show up only in Rasterize. A failed draw sets broken_, which
 * makes later calls return at once, while successful ones add to a process-wide counter.
 */
#include "engine/render/VectorImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace wobu {
namespace {

std::atomic<uint64_t> g_rasterizations{0};

// The value of `name="..."` inside the root tag, or nothing.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string::npos) {
    // The name must follow whitespace: in <svg stroke-width="2" width="120"> the first "width"
    // comes after '-' and is skipped, so the result is 120.
    const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                       tag[at - 1] == '\r');
    size_t p = at + name.size();
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (startsWord && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && tag[p] == ' ') ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        const char quote = tag[p];
        // Only the quote that opened the value ends it, so the other kind may appear inside.
        const size_t end = tag.find(quote, p + 1);
        if (end != std::string::npos) return tag.substr(p + 1, end - p - 1);
      }
      return std::nullopt;
    }
    at = p;
  }
  return std::nullopt;
}

// A plain length ("120", "120px"); other units are not used by our art.
std::optional<float> Length(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  char* end = nullptr;
  const float v = std::strtof(text->c_str(), &end);
  // Written as !(v > 0) so that NaN is refused along with zero and negative numbers.
  if (end == text->c_str() || !(v > 0.0f)) return std::nullopt;
  const std::string unit(end);
  // "100%" leaves "%" as its unit and gives nothing, which sends Parse on to the viewBox.
  if (!unit.empty() && unit != "px") return std::nullopt;
  return v;
}

}  // namespace

std::shared_ptr<VectorImage> VectorImage::Parse(std::string svgText, std::string name) {
  const size_t open = svgText.find("<svg");
  const size_t close = open == std::string::npos ? std::string::npos : svgText.find('>', open);
  if (close == std::string::npos) {
    Log::Error("The vector image " + name + " is broken: it has no complete <svg> element.");
    return nullptr;
  }
  const std::string tag = svgText.substr(open, close - open);
  std::optional<float> w = Length(Attribute(tag, "width"));
  std::optional<float> h = Length(Attribute(tag, "height"));
  if (!w || !h) {
    // One missing length is enough to take both from the viewBox: "0 0 64 32" and "0,0,64,32" both
    // give 64 by 32. A number that cannot be read leaves bw or bh at 0, and the box is then
    // ignored.
    if (auto box = Attribute(tag, "viewBox")) {
      std::istringstream in(*box);
      float x = 0, y = 0, bw = 0, bh = 0;
      char sep = 0;
      if (in >> x) {
        if (in.peek() == ',') in >> sep;
        in >> y;
        if (in.peek() == ',') in >> sep;
        in >> bw;
        if (in.peek() == ',') in >> sep;
        in >> bh;
      }
      if (bw > 0 && bh > 0) {
        w = bw;
        h = bh;
      }
    }
  }
  if (!w || !h) {
    Log::Error("The vector image " + name + " is broken: it has no size (width/height or viewBox).");
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  auto image = std::shared_ptr<VectorImage>(new VectorImage());
  image->text_ = std::move(svgText);
  image->name_ = std::move(name);
  image->width_ = *w;
  image->height_ = *h;
  image->id_ = NewImageId();
  if (auto pivot = Attribute(tag, "data-pivot")) {
    std::istringstream in(*pivot);
    float px = 0, py = 0;
    if (in >> px >> py) image->pivotHint_ = Vector2{px, py};
  }
  if (auto ppu = Length(Attribute(tag, "data-ppu"))) image->ppuHint_ = *ppu;
  // The drawing itself is read only when it is first rasterised, at the size it is drawn.
  return image;
}

SDL_Surface* VectorImage::Rasterize(int height) const {
  if (broken_) return nullptr;
  if (height < 1) height = 1;
  // SDL reads straight from text_ without copying it, so the stream is closed before returning.
  SDL_RWops* rw = SDL_RWFromConstMem(text_.data(), static_cast<int>(text_.size()));
  // Width 0 lets SDL_image work the width out from the aspect ratio. The caller must free the
  // surface.
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 0, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) {
    // Said once: it draws nothing from now on.
    broken_ = true;
    Log::Error("The vector image " + name_ + " is broken: " + IMG_GetError());
    return nullptr;
  }
  g_rasterizations.fetch_add(1);
  return s;
}

uint64_t VectorImage::rasterizeCount() { return g_rasterizations.load(); }

}  // namespace wobu
