/*
 * Keeps a shared list of enabled cameras and converts points between world, viewport and screen
 * for an orthographic view. A world point first goes to camera space, which takes out the camera's
 * position and z turn, then to viewport fractions, then to pixels inside pixelRect; the way back
 * runs the same steps in reverse. OnEnable and OnDisable maintain the list from which main and
 * allCameras choose.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"

namespace wobu {
namespace {

// Enabled cameras, kept by OnEnable/OnDisable so Camera::main() never walks the scene.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}

uint64_t g_enableCounter = 0;

}  // namespace

// Takes the pointer out even if OnDisable did not run, so the list keeps no destroyed camera.
Camera::~Camera() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::OnEnable() {
  auto& list = Enabled();
  // A repeated OnEnable changes nothing, but enabling again after OnDisable gives a higher number,
  // so the camera then draws after others of equal depth.
  if (std::find(list.begin(), list.end(), this) == list.end()) {
    enableOrder_ = ++g_enableCounter;
    list.push_back(this);
  }
}

void Camera::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : Enabled()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject()->CompareTag(kMainCameraTag)) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Enabled())
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
    return a->enableOrder_ < b->enableOrder_;
  });
  return out;
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // The edges are clamped, not the size, so only the part off the screen is lost: x -0.25 with
  // width 0.5 on 750 pixels gives 0 to 187.5.
  const float x0 = std::clamp(rect_.x, 0.0f, 1.0f) * w;
  const float y0 = std::clamp(rect_.y, 0.0f, 1.0f) * h;
  const float x1 = std::clamp(rect_.x + rect_.width, 0.0f, 1.0f) * w;
  const float y1 = std::clamp(rect_.y + rect_.height, 0.0f, 1.0f) * h;
  return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A viewport without height counts as square, to avoid dividing by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

// Turns the offset by the opposite of the camera's angle: for a camera at the origin with an angle
// of 90 degrees, the world point (0, 1) becomes (1, 0), on its right.
Vector3 Camera::ToCameraSpace(Vector3 world) const {
  const Matrix4x4& m = transform()->localToWorldMatrix();
  const Vector3 p = m.GetPosition();
  // Only the turn about z counts; the camera's scale does not zoom.
  const float angle = std::atan2(m.m[0][1], m.m[0][0]);
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float dx = world.x - p.x;
  const float dy = world.y - p.y;
  return {c * dx + s * dy, -s * dx + c * dy, world.z - p.z};
}

// Undoes ToCameraSpace by turning first and adding the position last; both must take the angle the
// same way or round trips stop matching.
Vector3 Camera::FromCameraSpace(Vector3 local) const {
  const Matrix4x4& m = transform()->localToWorldMatrix();
  const Vector3 p = m.GetPosition();
  const float angle = std::atan2(m.m[0][1], m.m[0][0]);
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return {p.x + c * local.x - s * local.y, p.y + s * local.x + c * local.y, p.z + local.z};
}

// The camera's own position lands at 0.5. With a half height of 6.67, a point 3.335 above it gives
// 3.335 / 13.34 + 0.5 = 0.75; z stays a distance in world units.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = ToCameraSpace(world);
  const float halfH = orthographicSize_;
  const float halfW = orthographicSize_ * aspect();
  return {local.x / (2.0f * halfW) + 0.5f, local.y / (2.0f * halfH) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float halfH = orthographicSize_;
  const float halfW = orthographicSize_ * aspect();
  return FromCameraSpace({(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z});
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

// An axis on which the viewport is empty answers 0 instead of dividing by zero.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
          screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// All four corners count because a turn can make any of them the outermost: a 2 x 2 view turned 45
// degrees has a box about 2.83 wide.
Rect Camera::worldRect() const {
  const Vector3 corners[4] = {ViewportToWorldPoint({0, 0, 0}), ViewportToWorldPoint({1, 0, 0}),
                              ViewportToWorldPoint({0, 1, 0}), ViewportToWorldPoint({1, 1, 0})};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vector3& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace wobu
