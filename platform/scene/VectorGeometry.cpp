/*
 * Implements the vector and matrix helpers: component arithmetic on three- and four-float vectors,
 * and 4x4 matrices read through At(row, column) over column-major storage. Points and directions
 * are transformed by extending them with w 1 or 0. The matrix builders start from the identity
 * default of TMatrix4f and set only the entries they need.
 */
#include "platform/scene/VectorGeometry.h"

#include <cmath>
#include <numbers>

TAffineVector AffineVectorMake(float x, float y, float z)
{
  return {x, y, z};
}

double Radians(double degrees)
{
  return degrees * std::numbers::pi / 180;
}

TVector4f VectorMake(float x, float y, float z, float w)
{
  return {x, y, z, w};
}

TVector4f VectorMake(const TAffineVector &v, float w)
{
  return {v.X, v.Y, v.Z, w};
}

TAffineVector AffineOf(const TVector4f &v)
{
  return {v.X, v.Y, v.Z};
}

TAffineVector VectorAdd(const TAffineVector &a, const TAffineVector &b)
{
  return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}

TAffineVector VectorSubtract(const TAffineVector &a, const TAffineVector &b)
{
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

TAffineVector VectorScale(const TAffineVector &v, float factor)
{
  return {v.X * factor, v.Y * factor, v.Z * factor};
}

TAffineVector VectorCrossProduct(const TAffineVector &a, const TAffineVector &b)
{
  // Right-handed: (1,0,0) x (0,1,0) gives (0,0,1).
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

float VectorDotProduct(const TAffineVector &a, const TAffineVector &b)
{
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

float VectorLength(const TAffineVector &v)
{
  return std::sqrt(VectorDotProduct(v, v));
}

float VectorDistance(const TAffineVector &a, const TAffineVector &b)
{
  return VectorLength(VectorSubtract(a, b));
}

TAffineVector CalcPlaneNormal(const TAffineVector &p1, const TAffineVector &p2, const TAffineVector &p3)
{
  // Collinear or repeated points give a zero cross product, which stays zero after normalising.
  return VectorNormalize(VectorCrossProduct(VectorSubtract(p2, p1), VectorSubtract(p3, p1)));
}

void NormalizeVector(TAffineVector &v)
{
  const float length = VectorLength(v);
  if (length > 0)
    v = VectorScale(v, 1 / length);
}

TAffineVector VectorNormalize(const TAffineVector &v)
{
  TAffineVector result = v;
  NormalizeVector(result);
  return result;
}

void NegateVector(TAffineVector &v)
{
  v = {-v.X, -v.Y, -v.Z};
}

TMatrix4f Multiply(const TMatrix4f &a, const TMatrix4f &b)
{
  TMatrix4f result;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int k = 0; k < 4; ++k)
        sum += a.At(r, k) * b.At(k, c);
      result.At(r, c) = sum;
    }
  return result;
}

TMatrix4f Invert(const TMatrix4f &a)
{
  // Gauss-Jordan elimination with partial pivoting, in double precision.
  double work[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      work[r][c] = a.At(r, c);
      work[r][c + 4] = r == c ? 1 : 0;
    }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    // The largest magnitude in this column becomes the pivot, keeping the divisions away from tiny
    // values.
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(work[r][col]) > std::fabs(work[pivot][col]))
        pivot = r;
    if (std::fabs(work[pivot][col]) < 1e-12)
      return TMatrix4f::Identity();
    for (int c = 0; c < 8; ++c)
      std::swap(work[col][c], work[pivot][c]);
    const double scale = 1 / work[col][col];
    for (int c = 0; c < 8; ++c)
      work[col][c] *= scale;
    for (int r = 0; r < 4; ++r)
      if (r != col) {
        // Clears this column from every other row, above and below, so no back substitution is
        // needed.
        const double factor = work[r][col];
        for (int c = 0; c < 8; ++c)
          work[r][c] -= factor * work[col][c];
      }
  }
  TMatrix4f result;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      result.At(r, c) = float(work[r][c + 4]);
  return result;
}

TVector4f Transform(const TMatrix4f &m, const TVector4f &v)
{
  float out[4];
  for (int r = 0; r < 4; ++r)
    out[r] = m.At(r, 0) * v.X + m.At(r, 1) * v.Y + m.At(r, 2) * v.Z + m.At(r, 3) * v.W;
  return {out[0], out[1], out[2], out[3]};
}

TAffineVector TransformPoint(const TMatrix4f &m, const TAffineVector &p)
{
  // W 1 lets the translation act: TranslationMatrix(1, 2, 3) moves the origin to (1, 2, 3).
  return AffineOf(Transform(m, VectorMake(p, 1)));
}

TAffineVector TransformDirection(const TMatrix4f &m, const TAffineVector &v)
{
  // W 0 drops the translation, so only rotation and scale act on a direction.
  return AffineOf(Transform(m, VectorMake(v, 0)));
}

TMatrix4f TranslationMatrix(float x, float y, float z)
{
  TMatrix4f result;
  // Column 3 holds the translation, which is m[12], m[13] and m[14] in the column-major layout.
  result.At(0, 3) = x;
  result.At(1, 3) = y;
  result.At(2, 3) = z;
  return result;
}

TMatrix4f ScaleMatrix(float x, float y, float z)
{
  TMatrix4f result;
  result.At(0, 0) = x;
  result.At(1, 1) = y;
  result.At(2, 2) = z;
  return result;
}

TMatrix4f RotationMatrix(float degrees, float x, float y, float z)
{
  TAffineVector axis = VectorNormalize({x, y, z});
  const double radians = degrees * std::numbers::pi / 180;
  const float c = float(std::cos(radians)), s = float(std::sin(radians)), t = 1 - c;
  TMatrix4f r;
  // The axis-angle matrix with t = 1 - cos: 90 degrees about (0, 0, 1) gives c 0 and s 1, so (1,
  // 0, 0) goes to (0, 1, 0).
  r.At(0, 0) = t * axis.X * axis.X + c;
  r.At(0, 1) = t * axis.X * axis.Y - s * axis.Z;
  r.At(0, 2) = t * axis.X * axis.Z + s * axis.Y;
  r.At(1, 0) = t * axis.X * axis.Y + s * axis.Z;
  r.At(1, 1) = t * axis.Y * axis.Y + c;
  r.At(1, 2) = t * axis.Y * axis.Z - s * axis.X;
  r.At(2, 0) = t * axis.X * axis.Z - s * axis.Y;
  r.At(2, 1) = t * axis.Y * axis.Z + s * axis.X;
  r.At(2, 2) = t * axis.Z * axis.Z + c;
  return r;
}
