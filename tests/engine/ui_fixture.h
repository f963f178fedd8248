/*
 * Builds canvases, rectangles and images for UI tests and reads back the pixels they produce. A
 * test creates a UiFixture, makes a canvas, hangs elements below it and runs frames through the
 * inherited harness before it looks at rects or pixels. Element positions count from the parent's
 * centre, while pointer input and Pixel use screen points.
 */
#pragma once
// A headless engine with an offscreen target and helpers to build UI trees in tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render_fixture.h"

namespace wobu::test {

// Compares each component on its own, with the tolerance itself still accepted. A NaN fails, since
// no comparison with it is true.
inline ::testing::AssertionResult RectNear(Rect actual, Rect expected, float tolerance = 0.01f) {
  const bool ok = std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
                  std::fabs(actual.width - expected.width) <= tolerance &&
                  std::fabs(actual.height - expected.height) <= tolerance;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got {" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                       << actual.height << "} wanted {" << expected.x << ", " << expected.y << ", "
                                       << expected.width << ", " << expected.height << "}";
}

class UiFixture : public RenderFixture {
 public:
  explicit UiFixture(int width = 750, int height = 1334) : RenderFixture(width, height, false) {}

  // A screen-space overlay canvas scaled from 750 x 1334.
  Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, float match = 0.0f) {
    // The RectTransform is handed over at creation and becomes the object's transform.
    GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, nullptr);
    Canvas* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = match;
    // Comes after the sorting order and the match value are set, so the refresh works with both.
    c->Refresh();
    return c;
  }

  // A rectangle of `size` at `position` from the parent's centre (anchors and pivot centred).
  static RectTransform* MakeRect(const std::string& name, Component* parent, Vector2 position = {},
                                 Vector2 size = {100, 100}) {
    GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent->transform());
    // The cast holds because CreateWith was given a RectTransform just above. `parent` must not be
    // null, as it is dereferenced there.
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }

  static Image* MakeImage(const std::string& name, Component* parent, Vector2 position = {}, Vector2 size = {100, 100},
                          Color color = Color::white()) {
    RectTransform* rt = MakeRect(name, parent, position, size);
    Image* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }

  // The screen point of a canvas-space point (origin at the canvas centre).
  static Vector2 ScreenOf(const RectTransform* rect) {
    // Uses the centre of the rect, which differs from the transform's own position when the pivot
    // is off centre.
    const Vector3 p = rect->TransformPoint(Vector3{rect->rect().center().x, rect->rect().center().y, 0});
    return {p.x, p.y};
  }

  Color Pixel(Vector2 screen) const {
    // Floor picks the pixel that contains the point, so 562.5 reads column 562; a plain cast would
    // turn -0.5 into column 0.
    return module->ReadPixel(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
  }
};

}  // namespace wobu::test
