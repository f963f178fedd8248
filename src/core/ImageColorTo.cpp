/*
 * Runs a linear colour blend through the inherited tween; the overloads differ in where the blend
 * starts.
 */
#include "core/ImageColorTo.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace wobu {

Image* ImageColorTo::image() const {
  Image* i = GetComponent<Image>();
  if (!i) Log::Warning("ImageColorTo on " + gameObject()->name() + " has no Image to colour.");
  return i;
}

void ImageColorTo::ChangeColor(Color color) {
  Stop();
  if (Image* i = image()) i->SetColor(color);
}

void ImageColorTo::ChangeColor(Color target, float interval, Action endCallback) {
  Image* i = image();
  // Without an Image the target also serves as the start, so Begin still gets the interval and
  // callback.
  ChangeColor(i ? i->color() : target, target, interval, std::move(endCallback));
}

void ImageColorTo::ChangeColor(Color start, Color target, float interval, Action endCallback) {
  // The step function keeps this Ref and tests it each time it runs.
  Ref<Image> i = image();
  if (i) i->SetColor(start);
  Begin(
      interval,
      [i, start, target](float t) {
        if (i) i->SetColor(Color::LerpUnclamped(start, target, t));
      },
      std::move(endCallback), EasingType::Linear);
}

}  // namespace wobu
