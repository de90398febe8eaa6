#pragma once

#include <cstdint>
#include <initializer_list>

// Small vector and matrix helpers for the scene library and the part drawings. Matrices are
// column-major, as OpenGL takes them.

struct TAffineVector {
  float X = 0, Y = 0, Z = 0;

  float operator[](int i) const { return i == 0 ? X : (i == 1 ? Y : Z); }
  const float *Data() const { return &X; }
  bool operator==(const TAffineVector &) const = default;
};

struct TVector4f {
  float X = 0, Y = 0, Z = 0, W = 0;

  float operator[](int i) const { return i == 0 ? X : (i == 1 ? Y : (i == 2 ? Z : W)); }
  const float *Data() const { return &X; }
  bool operator==(const TVector4f &) const = default;
};

// Colours are RGBA in a four-float vector.
using TColorVector = TVector4f;

struct TMatrix4f {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static TMatrix4f Identity() { return TMatrix4f(); }
  // Element at row r, column c.
  float At(int r, int c) const { return m[c * 4 + r]; }
  float &At(int r, int c) { return m[c * 4 + r]; }
};

TAffineVector AffineVectorMake(float x, float y, float z);
TVector4f VectorMake(float x, float y, float z, float w = 1);
TVector4f VectorMake(const TAffineVector &v, float w = 1);
TAffineVector AffineOf(const TVector4f &v);

TAffineVector VectorAdd(const TAffineVector &a, const TAffineVector &b);
TAffineVector VectorSubtract(const TAffineVector &a, const TAffineVector &b);
TAffineVector VectorScale(const TAffineVector &v, float factor);
TAffineVector VectorCrossProduct(const TAffineVector &a, const TAffineVector &b);
float VectorDotProduct(const TAffineVector &a, const TAffineVector &b);
float VectorLength(const TAffineVector &v);
float VectorDistance(const TAffineVector &a, const TAffineVector &b);

// normalise((p2 - p1) x (p3 - p1)): the normal of a counter-clockwise triangle.
TAffineVector CalcPlaneNormal(const TAffineVector &p1, const TAffineVector &p2, const TAffineVector &p3);
// A zero vector stays zero.
void NormalizeVector(TAffineVector &v);
TAffineVector VectorNormalize(const TAffineVector &v);
void NegateVector(TAffineVector &v);

TMatrix4f Multiply(const TMatrix4f &a, const TMatrix4f &b);
// The inverse of an invertible matrix; a singular one gives the identity.
TMatrix4f Invert(const TMatrix4f &a);
TVector4f Transform(const TMatrix4f &m, const TVector4f &v);
TAffineVector TransformPoint(const TMatrix4f &m, const TAffineVector &p);
TAffineVector TransformDirection(const TMatrix4f &m, const TAffineVector &v);

TMatrix4f TranslationMatrix(float x, float y, float z);
TMatrix4f ScaleMatrix(float x, float y, float z);
double Radians(double degrees);

// Rotation by angle degrees about axis (normalised here), right-handed, as glRotatef.
TMatrix4f RotationMatrix(float degrees, float x, float y, float z);

// A set of enumerators stored as bits: bit i is 1 << ordinal, so Value() gives the numbers the
// scene tables quote (a cube's Parts 61, for example).
template <class E> class TSet {
public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> items)
  {
    for (E item : items)
      FBits |= Bit(item);
  }

  constexpr bool Contains(E item) const { return (FBits & Bit(item)) != 0; }
  constexpr TSet &Include(E item)
  {
    FBits |= Bit(item);
    return *this;
  }
  constexpr TSet &Exclude(E item)
  {
    FBits &= ~Bit(item);
    return *this;
  }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr uint32_t Value() const { return FBits; }
  static constexpr TSet FromValue(uint32_t bits)
  {
    TSet set;
    set.FBits = bits;
    return set;
  }
  constexpr bool operator==(const TSet &) const = default;

private:
  static constexpr uint32_t Bit(E item) { return uint32_t(1) << static_cast<int>(item); }

  uint32_t FBits = 0;
};
