// Orthographic camera: screen/world conversions, viewports, the main camera and drawing order.
#include <gtest/gtest.h>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace wobu {
namespace {

// Checks how an orthographic camera maps world points to the screen and back, which camera counts
// as the main one, and in what order cameras are listed. The helper puts each camera on an object
// of its own, inside the harness the test has just made. Conversion tests compare points within a
// tolerance, since the results pass through float divisions and rotations. Selection tests change
// tags, depths and enabled state, then ask the static Camera lookups again.
Camera* MakeCamera(const char* name, Vector3 at, float size, Rect viewport = {0, 0, 1, 1}) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  Camera* c = go->AddComponent<Camera>();
  c->SetOrthographicSize(size);
  c->SetRect(viewport);
  return c;
}

void ExpectNear(Vector3 a, Vector3 b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(CameraTest, ReferenceScreenShowsOneUnitPerHundredPixels) {
  Harness h;  // 750 x 1334
  // The size is half the view's height: 1334 px over 2 * 6.67 units gives 100 px per unit, so 750
  // px show 7.5 units.
  Camera* cam = MakeCamera("cam", {0, 0, -10}, 6.67f);
  EXPECT_NEAR(cam->pixelsPerUnit(), 100.0f, 1e-3f);
  // Screen z is the distance in front of the camera, 0 - (-10) = 10, so the way back needs z 10 to
  // land on world z 0.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {375, 667, 10}, 1e-3f);
  ExpectNear(cam->WorldToScreenPoint({3.75f, 6.67f, 0}), {750, 1334, 10}, 1e-2f);
  ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {-3.75f, -6.67f, 0}, 1e-3f);
  EXPECT_NEAR(cam->worldRect().width, 7.5f, 1e-3f);
}

TEST(CameraTest, ConversionsRoundTripOnEveryScreenAndViewport) {
  struct Case {
    int w, h;
    Rect viewport;
    Vector3 position;
    float size;
    float degrees;
  };
  const Case cases[] = {
      {750, 1334, {0, 0, 1, 1}, {0, 0, -10}, 6.67f, 0},
      {375, 667, {0, 0, 1, 1}, {1.5f, 20, -10}, 6.67f, 0},
      {1080, 2340, {0, 34.0f / 812, 1, 734.0f / 812}, {0, 4, -10}, 8.0f, 0},
      {2340, 1080, {64.0f / 812, 0, 684.0f / 812, 1}, {-3, 0, -5}, 3.0f, 0},
      {640, 960, {0.25f, 0.5f, 0.5f, 0.5f}, {2, -1, -10}, 2.5f, 30},
      {800, 800, {0, 0, 1, 1}, {0, 0, -10}, 6.67f, -90},
  };
  for (const Case& c : cases) {
    Harness h;
    Screen::SetSize(c.w, c.h);
    Camera* cam = MakeCamera("cam", c.position, c.size, c.viewport);
    cam->transform()->SetEulerAngles({0, 0, c.degrees});
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " rot " + std::to_string(c.degrees));
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{1.25f, -3.5f, 2}, Vector3{-7, 11, 0}}) {
      // The depth travels in screen z, so a point at world z 2 must come back at z 2 and not on
      // the z = 0 plane.
      const Vector3 screen = cam->WorldToScreenPoint(world);
      ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f);
    }
    // The viewport's centre shows the camera's position; its corners the view's edges.
    const Rect px = cam->pixelRect();
    const Vector3 centre = cam->ScreenToWorldPoint({px.x + px.width / 2, px.y + px.height / 2, 10});
    EXPECT_NEAR(centre.x, c.position.x, 1e-3f);
    EXPECT_NEAR(centre.y, c.position.y, 1e-3f);
    // Depth has no effect on x and y in an orthographic view, so z 0 will do for the corner.
    const Vector3 v = cam->WorldToViewportPoint(cam->ScreenToWorldPoint({px.xMax(), px.yMax(), 0}));
    EXPECT_NEAR(v.x, 1, 1e-4f);
    EXPECT_NEAR(v.y, 1, 1e-4f);
    EXPECT_NEAR(cam->aspect(), px.width / px.height, 1e-5f);
  }
}

TEST(CameraTest, TurnedCameraTurnsTheView) {
  Harness h;
  Camera* cam = MakeCamera("cam", {0, 0, -10}, 6.67f);
  cam->transform()->SetEulerAngles({0, 0, 90});
  // Turned a quarter counter-clockwise, the camera's up is world -x: world +x shows below the centre.
  const Vector3 s = cam->WorldToScreenPoint({1, 0, 0});
  EXPECT_NEAR(s.x, 375, 1e-2f);
  EXPECT_NEAR(s.y, 667 - 100, 1e-2f);
}

TEST(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirst) {
  Harness h;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* a = MakeCamera("a", {0, 0, -10}, 5);
  Camera* b = MakeCamera("b", {0, 0, -10}, 5);
  EXPECT_EQ(Camera::main(), a);
  b->gameObject()->SetTag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::main(), b);
  b->SetEnabled(false);
  EXPECT_EQ(Camera::main(), a);
  b->SetEnabled(true);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), a);
  // With a gone and b's object still inactive no camera is left to pick, tagged or not.
  DestroyImmediate(a->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  b->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), b);
}

TEST(CameraTest, AllCamerasComeInDepthOrderThenEnablingOrder) {
  Harness h;
  Camera* ui = MakeCamera("ui", {0, 0, -10}, 5);
  Camera* game = MakeCamera("game", {0, 0, -10}, 5);
  Camera* back = MakeCamera("back", {0, 0, -10}, 5);
  ui->SetDepth(10);
  back->SetDepth(-1);
  const std::vector<Camera*> want = {back, game, ui};
  EXPECT_EQ(Camera::allCameras(), want);
  // Neither game nor game2 sets a depth, so they tie and the one enabled later follows: back,
  // game, game2, ui.
  Camera* game2 = MakeCamera("game2", {0, 0, -10}, 5);
  EXPECT_EQ(Camera::allCameras()[2], game2);
}

}  // namespace
}  // namespace wobu
