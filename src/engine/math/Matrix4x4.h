/*
 * Builds, combines and applies affine transforms. TRS bakes scale, rotation and translation into
 * the four columns, operator* chains two matrices, and MultiplyPoint and MultiplyVector apply the
 * result. Those two read only rows 0 to 2, so they rely on the bottom row staying 0, 0, 0, 1.
 */
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace wobu {

// Column-major 4x4 affine matrix (m[column][row]).
struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4x4 identity() { return {}; }

  // Scale acts first, then rotation, then translation. r must have unit length, because the
  // expansion below doesn't divide by its norm.
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    const float x = r.x, y = r.y, z = r.z, w = r.w;
    const float xx = x * x, yy = y * y, zz = z * z, xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y,
                wz = w * z;
    // Each linear column is a rotated axis times its own scale: 90 degrees about z with s.x = 2
    // gives a column 0 of about (0, 2, 0).
    out.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
    out.m[0][1] = (2 * (xy + wz)) * s.x;
    out.m[0][2] = (2 * (xz - wy)) * s.x;
    out.m[0][3] = 0;
    out.m[1][0] = (2 * (xy - wz)) * s.y;
    out.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
    out.m[1][2] = (2 * (yz + wx)) * s.y;
    out.m[1][3] = 0;
    out.m[2][0] = (2 * (xz + wy)) * s.z;
    out.m[2][1] = (2 * (yz - wx)) * s.z;
    out.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
    out.m[2][3] = 0;
    out.m[3][0] = t.x;
    out.m[3][1] = t.y;
    out.m[3][2] = t.z;
    out.m[3][3] = 1;
    return out;
  }

  Vector3 MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
  }
  // Leaves out column 3, so translation doesn't shift directions or offsets.
  Vector3 MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
  }
  Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }

  Matrix4x4 operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    // Column c of the result is this matrix applied to column c of o, so a * b acts on a point
    // with b first.
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row)
        r.m[c][row] = m[0][row] * o.m[c][0] + m[1][row] * o.m[c][1] + m[2][row] * o.m[c][2] + m[3][row] * o.m[c][3];
    return r;
  }

  // General inverse of an affine matrix.
  Matrix4x4 inverse() const;
};

}  // namespace wobu
