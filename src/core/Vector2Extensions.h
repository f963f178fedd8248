#pragma once
#include "engine/base/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace wobu {

// Small operations on 2D vectors. Angles are in degrees unless the name says Rad; a signed
// angle is positive when the target lies clockwise of the reference direction.
namespace Vector2Extensions {

Vector2 SetX(Vector2 v, float x);
Vector2 SetY(Vector2 v, float y);
Vector2 AddX(Vector2 v, float x);
Vector2 AddY(Vector2 v, float y);
Vector2 MulX(Vector2 v, float x);
Vector2 MulY(Vector2 v, float y);
Vector2 Mul(Vector2 a, Vector2 b);
Vector2 Div(Vector2 a, Vector2 b);
// (x, 0, y): a 2D point on the ground plane.
Vector3 ToVector3XZ(Vector2 v);
// Squared length, for comparisons that need no square root.
float MagnitudeNotSqrt(Vector2 v);
float Dot(Vector2 a, Vector2 b);
// a.x·b.y − a.y·b.x.
float Cross(Vector2 a, Vector2 b);
// Squared distance <= max², so the boundary counts as near.
bool NearCheck(Vector2 a, Vector2 b, float max);
Vector2 RotateRad(Vector2 v, float radians);
Vector2 RotateDeg(Vector2 v, float degrees);
// Turned by a uniform angle in [-range, range].
Vector2 RandomRotateRad(Vector2 v, float range, Random& random = Random::Shared());
Vector2 RandomRotateDeg(Vector2 v, float range, Random& random = Random::Shared());
// Signed angle from direction `from` to direction `to`: atan2(t.x·v.y − t.y·v.x, t.x·v.x + t.y·v.y)
// of the normalised vectors.
float TargetAngle(Vector2 from, Vector2 to);
// Signed angle from `forward` to the direction from `position` to `target`.
float ForwardToTargetPositionAngle(Vector2 position, Vector2 forward, Vector2 target);
Vector2 FixIfNaN(Vector2 v);
// Each component to the nearest integer, halves to even.
Vector2 Round(Vector2 v);
// Round(a + b).
Vector2 Round(Vector2 a, Vector2 b);
Vector2 Center(Vector2 a, Vector2 b);
Vector2 Min(Vector2 a, Vector2 b);
Vector2 Max(Vector2 a, Vector2 b);

}  // namespace Vector2Extensions
}  // namespace wobu
