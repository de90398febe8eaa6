#pragma once

#include "parts/Qb3GLObjects.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Proxy.h"
#include "scenes/tests/support/RideChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

// What the wheel-ride tests look at: where a node is drawn, also when a proxy draws it.

// Where Node draws the descendant at Path below its master (or below itself, when it is not a
// proxy).
inline TMatrix4f DrawnMatrix(const TGLBaseObject &Node, std::initializer_list<int> Path)
{
  TMatrix4f M = DrawnMatrix(Node);
  auto *Proxy = dynamic_cast<const TGLProxyObject *>(&Node);
  const TGLBaseObject *Current = Proxy && Proxy->MasterObject() ? Proxy->MasterObject() : &Node;
  for (int Index : Path) {
    Current = Current->Children(Index);
    M = Multiply(M, Current->LocalMatrix());
  }
  return M;
}

inline TAffineVector OriginOf(const TMatrix4f &M)
{
  return TransformPoint(M, {0, 0, 0});
}

// The angle in degrees by which M turns its x axis about z (in -180..180).
inline float RollOf(const TMatrix4f &M)
{
  const TAffineVector X = TransformDirection(M, {1, 0, 0});
  return std::atan2(X.Y, X.X) * 180 / 3.14159265f;
}

// M's axes are the root's: the node is drawn level, whatever else it is turned by.
inline void ExpectLevel(const TMatrix4f &M, float Tolerance)
{
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(M.At(r, c), r == c ? 1.0f : 0.0f, Tolerance) << "row " << r << " column " << c;
}

inline void ExpectNearPoint(const TAffineVector &Got, const TAffineVector &Want, float Tolerance)
{
  EXPECT_NEAR(Got.X, Want.X, Tolerance);
  EXPECT_NEAR(Got.Y, Want.Y, Tolerance);
  EXPECT_NEAR(Got.Z, Want.Z, Tolerance);
}

// The difference of two angles in degrees, brought into -180..180.
inline float AngleDifference(float A, float B)
{
  return std::remainder(A - B, 360.0f);
}

// The belt's pulley centres are those of Drive and Driven, so that it stands between them.
inline void ExpectBeltBetween(const TBelt &Belt, const TGLBaseObject &Drive, const TGLBaseObject &Driven,
                              float Tolerance)
{
  const float D = Belt.CentreDistance / 2;
  ExpectNearPoint(AffineOf(Belt.LocalToAbsolute(VectorMake(D, 0, 0))), AffineOf(Drive.AbsolutePosition()), Tolerance);
  ExpectNearPoint(AffineOf(Belt.LocalToAbsolute(VectorMake(-D, 0, 0))), AffineOf(Driven.AbsolutePosition()), Tolerance);
}

// The belt runs as fast as both rims, the driven one turned by DrivenAngle.
inline void ExpectBeltRunsWithRims(const TBelt &Belt, float DrivenAngle, float Tolerance)
{
  EXPECT_NEAR(Belt.DriveRadius * Belt.Angle(), Belt.DrivenRadius * DrivenAngle, Tolerance);
}
