/*
 * Checks the vector, colour, dictionary and bool helpers with small hand-computed values. Results
 * that are exact in float are compared with equality; rotations and angles go through a tolerance.
 * The tests also fix the conventions callers depend on: halves round to even, distance limits are
 * inclusive, angles in the (x, y) plane are positive clockwise, and Euler rotations run z, x, y.
 * The axis rotations are compared with the engine's quaternions, so the two cannot drift apart
 * unnoticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/BoolExtensions.h"
#include "core/ColorExtensions.h"
#include "core/DictionaryExtensions.h"
#include "core/Vector2Extensions.h"
#include "core/Vector3Extensions.h"
#include "engine/base/Random.h"
#include "engine/math/Quaternion.h"

namespace wobu {
namespace {

// The tolerance is absolute, which suits the small coordinates used here; for large ones, float
// rounding alone could exceed 1e-5.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}
void ExpectNear(Vector3 actual, Vector3 expected, const char* what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(Vector2ExtensionsTest, ComponentsProductsAndRounding) {
  namespace V = Vector2Extensions;
  // v is const, so every expectation starts again from (2, 3).
  const Vector2 v{2, 3};
  EXPECT_EQ(V::SetX(v, 5), Vector2(5, 3));
  EXPECT_EQ(V::SetY(v, 5), Vector2(2, 5));
  EXPECT_EQ(V::AddX(v, 1), Vector2(3, 3));
  EXPECT_EQ(V::AddY(v, 1), Vector2(2, 4));
  EXPECT_EQ(V::MulX(v, 2), Vector2(4, 3));
  EXPECT_EQ(V::MulY(v, 2), Vector2(2, 6));
  EXPECT_EQ(V::Mul(v, {4, 5}), Vector2(8, 15));
  EXPECT_EQ(V::Div(v, {4, 6}), Vector2(0.5f, 0.5f));
  EXPECT_EQ(V::ToVector3XZ(v), Vector3(2, 0, 3));
  // The squared length: 9 + 16 = 25, with no root taken.
  EXPECT_EQ(V::MagnitudeNotSqrt({3, 4}), 25.0f);
  EXPECT_EQ(V::Dot(v, {4, 5}), 23.0f);
  // The 2D cross product is the scalar x1 * y2 - y1 * x2, so swapping the operands flips its sign.
  EXPECT_EQ(V::Cross({1, 0}, {0, 1}), 1.0f);
  EXPECT_EQ(V::Cross({0, 1}, {1, 0}), -1.0f);
  EXPECT_EQ(V::FixIfNaN({std::nanf(""), 2}), Vector2(0, 2));
  // Halves go to the even neighbour.
  EXPECT_EQ(V::Round({0.5f, 1.5f}), Vector2(0, 2));
  // 2.5 lies halfway and goes to the even 2; -0.6 is simply nearer to -1.
  EXPECT_EQ(V::Round({2.5f, -0.6f}), Vector2(2, -1));
  // The sums are 0.5 and 1.5, which round to 0 and 2. Rounding the operands first would give 0 and
  // 1.
  EXPECT_EQ(V::Round({0.2f, 0.3f}, {0.3f, 1.2f}), Vector2(0, 2)) << "rounds the sum";
  EXPECT_EQ(V::Center({0, 0}, {2, 4}), Vector2(1, 2));
  EXPECT_EQ(V::Min({1, 5}, {3, 2}), Vector2(1, 2));
  EXPECT_EQ(V::Max({1, 5}, {3, 2}), Vector2(3, 5));
}

TEST(Vector2ExtensionsTest, NearCheckCountsTheBoundary) {
  namespace V = Vector2Extensions;
  EXPECT_TRUE(V::NearCheck({1, 1}, {1, 1}, 0));
  EXPECT_FALSE(V::NearCheck({0, 0}, {1e-4f, 0}, 0)) << "max 0 is only the same point";
  // A 3-4-5 triangle puts the distance at exactly 5, so this tests the limit itself. The 3D case
  // below does the same with 4 + 9 + 36 = 49, distance 7.
  EXPECT_TRUE(V::NearCheck({0, 0}, {3, 4}, 5));
  EXPECT_FALSE(V::NearCheck({0, 0}, {3, 4}, 4.99f));
  EXPECT_TRUE(Vector3Extensions::NearCheck({1, 2, 3}, {1, 2, 3}, 0));
  EXPECT_TRUE(Vector3Extensions::NearCheck({0, 0, 0}, {2, 3, 6}, 7));
  EXPECT_FALSE(Vector3Extensions::NearCheck({0, 0, 0}, {2, 3, 6}, 6.99f));
}

TEST(Vector2ExtensionsTest, RotationsAndSignedAngles) {
  namespace V = Vector2Extensions;
  ExpectNear(V::RotateDeg({1, 0}, 90), {0, 1}, "counter-clockwise");
  ExpectNear(V::RotateRad({1, 0}, 3.14159265f), {-1, 0});
  ExpectNear(V::RotateDeg({2, 0}, -90), {0, -2});

  // Two generators with one seed must stay in step: each is drawn from once per turn of the loop,
  // and a is used for the extra call only after it.
  Random a(3);
  Random b(3);
  for (int i = 0; i < 50; ++i) {
    const Vector2 r = V::RandomRotateDeg({1, 0}, 30, a);
    EXPECT_NEAR(r.magnitude(), 1.0f, 1e-5f);
    // The range reaches to both sides, from -30 to 30 degrees. 57.29578 converts radians to
    // degrees.
    EXPECT_LE(std::fabs(std::atan2(r.y, r.x) * 57.29578f), 30.0f + 1e-4f);
    ExpectNear(V::RandomRotateDeg({1, 0}, 30, b), r, "seeded");
  }
  ExpectNear(V::RandomRotateRad({1, 0}, 0, a), {1, 0}, "a zero range leaves it");

  // Positive when the target lies clockwise of the reference.
  EXPECT_NEAR(V::TargetAngle({1, 0}, {0, 1}), -90.0f, 1e-4f);
  EXPECT_NEAR(V::TargetAngle({0, 1}, {1, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(V::TargetAngle({1, 0}, {5, 0}), 0.0f, 1e-4f);
  // Exactly opposite directions may come out as 180 or -180, so only the size is checked.
  EXPECT_NEAR(std::fabs(V::TargetAngle({1, 0}, {-1, 0})), 180.0f, 1e-4f);
  // The arguments are position, forward and target position. The direction is (1, 3) - (1, 1) =
  // (0, 2), a quarter turn counter-clockwise from (1, 0), hence -90.
  EXPECT_NEAR(V::ForwardToTargetPositionAngle({1, 1}, {1, 0}, {1, 3}), -90.0f, 1e-4f);
}

TEST(Vector3ExtensionsTest, ComponentsAndAxisRotations) {
  namespace V = Vector3Extensions;
  const Vector3 v{1, 2, 3};
  EXPECT_EQ(V::SetZ(v, 9), Vector3(1, 2, 9));
  EXPECT_EQ(V::AddZ(v, 1), Vector3(1, 2, 4));
  EXPECT_EQ(V::MulZ(v, 2), Vector3(1, 2, 6));
  EXPECT_EQ(V::SetX(v, 0), Vector3(0, 2, 3));
  EXPECT_EQ(V::AddY(v, 1), Vector3(1, 3, 3));
  EXPECT_EQ(V::MulX(v, 3), Vector3(3, 2, 3));
  EXPECT_EQ(V::Mul(v, {2, 2, 2}), Vector3(2, 4, 6));
  EXPECT_EQ(V::Div(v, {1, 2, 3}), Vector3(1, 1, 1));
  EXPECT_EQ(V::ToVector2(v), Vector2(1, 2));
  EXPECT_EQ(V::ToVector2XZ(v), Vector2(1, 3));
  EXPECT_EQ(V::ToVector3XZ(v), Vector3(1, 0, 3));
  EXPECT_EQ(V::MagnitudeNotSqrt(v), 14.0f);
  EXPECT_EQ(V::Dot(v, {1, 1, 1}), 6.0f);
  EXPECT_EQ(V::FixIfNaN({std::nanf(""), 1, std::nanf("")}), Vector3(0, 1, 0));
  EXPECT_EQ(V::Round({0.5f, 1.5f, 2.4f}), Vector3(0, 2, 2));
  // The sums are (0.5, 0.5, 0), and both halves go to the even 0.
  EXPECT_EQ(V::Round({0.25f, 0, 0}, {0.25f, 0.5f, 0}), Vector3(0, 0, 0));
  EXPECT_EQ(V::Center({0, 0, 0}, {2, 4, 6}), Vector3(1, 2, 3));
  EXPECT_EQ(V::Min({1, 5, 0}, {3, 2, 1}), Vector3(1, 2, 0));
  EXPECT_EQ(V::Max({1, 5, 0}, {3, 2, 1}), Vector3(3, 5, 1));

  // The axis rotations agree with the engine's quaternions.
  const Vector3 p{0.3f, -1.2f, 2.0f};
  ExpectNear(V::RotateXDeg(p, 35), Quaternion::AngleAxis(35, Vector3::right()) * p, "x");
  ExpectNear(V::RotateYDeg(p, 35), Quaternion::AngleAxis(35, Vector3::up()) * p, "y");
  ExpectNear(V::RotateZDeg(p, 35), Quaternion::AngleAxis(35, Vector3::forward()) * p, "z");
  // A positive quarter turn about y takes +x to -z; a flipped sine sign would give +z.
  ExpectNear(V::RotateYRad({1, 0, 0}, 1.5707963f), {0, 0, -1});
  // Euler angles: z first, then x, then y.
  const Vector3 e{20, 40, 60};
  // The nested calls run from the inside out: 60 degrees about z, 20 about x, 40 about y.
  // Rotations about different axes do not commute, so another nesting would give another point.
  ExpectNear(V::Rotate(p, e), V::RotateYDeg(V::RotateXDeg(V::RotateZDeg(p, 60), 20), 40), "z, x, y");
}

TEST(Vector3ExtensionsTest, GroundPlaneAngles) {
  namespace V = Vector3Extensions;
  EXPECT_NEAR(V::ForwardToVectorXZAngle({0, 0, 1}, {1, 0, 0}), 90.0f, 1e-4f) << "right is positive";
  EXPECT_NEAR(V::ForwardToVectorXZAngle({0, 0, 1}, {-1, 5, 0}), -90.0f, 1e-4f) << "height is ignored";
  EXPECT_NEAR(std::fabs(V::ForwardToVectorXZAngle({0, 0, 1}, {0, 0, -1})), 180.0f, 1e-4f);
  // The offset is (1, -5, 0). Without its height it points along +x, which is to the right of a +z
  // forward.
  EXPECT_NEAR(V::ForwardToTargetPositionXZAngle({1, 5, 1}, {0, 0, 1}, {2, 0, 1}), 90.0f, 1e-4f);
  // Here z is dropped instead of y: (1, 0) to (0, 1) is counter-clockwise, so negative as in the
  // 2D version.
  EXPECT_NEAR(V::TargetAngle({1, 0, 7}, {0, 1, -3}), -90.0f, 1e-4f) << "in the (x, y) plane";
  EXPECT_NEAR(V::ForwardToTargetPositionAngle({1, 1, 0}, {1, 0, 0}, {1, 3, 0}), -90.0f, 1e-4f);
}

TEST(ColorExtensionsTest, ChannelsClampAndColorCodes) {
  namespace C = ColorExtensions;
  const Color c{0.5f, 0.5f, 0.5f, 0.5f};
  EXPECT_EQ(C::SetR(c, 2.0f), Color(1, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(C::SetG(c, 0.25f), Color(0.5f, 0.25f, 0.5f, 0.5f));
  EXPECT_EQ(C::SetB(c, -1.0f), Color(0.5f, 0.5f, 0, 0.5f));
  EXPECT_EQ(C::SetA(c, 1.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(C::AddR(c, 0.25f), Color(0.75f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(C::AddG(c, 0.75f), Color(0.5f, 1, 0.5f, 0.5f));
  EXPECT_EQ(C::AddB(c, -0.75f), Color(0.5f, 0.5f, 0, 0.5f));
  EXPECT_EQ(C::AddA(c, -0.25f), Color(0.5f, 0.5f, 0.5f, 0.25f));
  // The unclamped sum is (1.25, 0.75, -0.5, 0.5); only red and blue leave the range 0 to 1 and are
  // pulled back.
  EXPECT_EQ(C::Add(c, {0.75f, 0.25f, -1.0f, 0}), Color(1, 0.75f, 0, 0.5f));
  EXPECT_EQ(C::invisibleWhite, Color(1, 1, 1, 0));

  EXPECT_EQ(C::ToColorCode(Color::red()), "#FF0000");
  // Channels are rounded to bytes: 0.5 * 255 = 127.5 becomes 128 (80) and 63.75 becomes 64 (40).
  // Truncating would give 7F and 3F.
  EXPECT_EQ(C::ToColorCode({0.5f, 0.25f, 1, 0.3f}), "#8040FF") << "alpha is dropped";
  EXPECT_EQ(C::ToColorCode({-1, 2, 0}), "#00FF00") << "channels clamp";
  EXPECT_EQ(C::ToColorCode(Color::FromBytes(0x12, 0xAB, 0xEF)), "#12ABEF");
  EXPECT_EQ(C::Slice(C::ToColorCode(Color::red())), "FF0000");
  EXPECT_EQ(C::Slice(""), "");
  // The first character takes three bytes in UTF-8, so dropping a single byte would leave broken
  // text.
  EXPECT_EQ(C::Slice("万a"), "a") << "drops a whole character";
}

TEST(SmallExtensionsTest, DictionaryAndBool) {
  const std::map<int, int> counts{{1, 10}};
  EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, 1, 5), 10);
  EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, 2, 5), 5);
  // Without a fallback argument a miss returns the value type's default, 0 here and an empty
  // string below.
  EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, 2), 0);
  EXPECT_EQ(counts.size(), 1u) << "a miss adds nothing";
  const std::unordered_map<std::string, std::string> words{{"a", "b"}};
  EXPECT_EQ(DictionaryExtensions::GetOrDefault(words, "x"), "");
  EXPECT_EQ(DictionaryExtensions::GetOrDefault(words, "a", "?"), "b");
  EXPECT_EQ(BoolExtensions::ToInt(true), 1);
  EXPECT_EQ(BoolExtensions::ToInt(false), 0);
}

}  // namespace
}  // namespace wobu
