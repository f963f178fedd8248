#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace wobu {

// Small operations on 3D vectors. Angles are in degrees unless the name says Rad; rotations
// about an axis follow the engine's quaternions; the ground plane is (x, z).
namespace Vector3Extensions {

Vector3 SetX(Vector3 v, float x);
Vector3 SetY(Vector3 v, float y);
Vector3 SetZ(Vector3 v, float z);
Vector3 AddX(Vector3 v, float x);
Vector3 AddY(Vector3 v, float y);
Vector3 AddZ(Vector3 v, float z);
Vector3 MulX(Vector3 v, float x);
Vector3 MulY(Vector3 v, float y);
Vector3 MulZ(Vector3 v, float z);
Vector3 Mul(Vector3 a, Vector3 b);
Vector3 Div(Vector3 a, Vector3 b);
// (x, y).
Vector2 ToVector2(Vector3 v);
// (x, z): the ground-plane part.
Vector2 ToVector2XZ(Vector3 v);
// (x, 0, z).
Vector3 ToVector3XZ(Vector3 v);
float MagnitudeNotSqrt(Vector3 v);
float Dot(Vector3 a, Vector3 b);
// Squared distance <= max², so the boundary counts as near.
bool NearCheck(Vector3 a, Vector3 b, float max);
Vector3 RotateXRad(Vector3 v, float radians);
Vector3 RotateYRad(Vector3 v, float radians);
Vector3 RotateZRad(Vector3 v, float radians);
Vector3 RotateXDeg(Vector3 v, float degrees);
Vector3 RotateYDeg(Vector3 v, float degrees);
Vector3 RotateZDeg(Vector3 v, float degrees);
// By Euler angles in degrees: about z first, then x, then y.
Vector3 Rotate(Vector3 v, Vector3 eulerDegrees);
// Signed angle in the (x, y) plane from direction `from` to direction `to`.
float TargetAngle(Vector3 from, Vector3 to);
// Signed angle in the (x, y) plane from `forward` to the direction from `position` to `target`.
float ForwardToTargetPositionAngle(Vector3 position, Vector3 forward, Vector3 target);
// Signed angle in the ground plane from `forward` to `direction` (positive towards +x from +z).
float ForwardToVectorXZAngle(Vector3 forward, Vector3 direction);
// Signed angle in the ground plane from `forward` to the direction from `position` to `target`.
float ForwardToTargetPositionXZAngle(Vector3 position, Vector3 forward, Vector3 target);
Vector3 FixIfNaN(Vector3 v);
// Each component to the nearest integer, halves to even.
Vector3 Round(Vector3 v);
// Round(a + b).
Vector3 Round(Vector3 a, Vector3 b);
Vector3 Center(Vector3 a, Vector3 b);
Vector3 Min(Vector3 a, Vector3 b);
Vector3 Max(Vector3 a, Vector3 b);

}  // namespace Vector3Extensions
}  // namespace wobu
