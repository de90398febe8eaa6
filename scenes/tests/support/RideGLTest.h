#pragma once

#include "platform/testing/GLTestContext.h"
#include "scenes/tests/support/RideStage.h"
#include "scenes/tests/support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

// A GL test of one ride: a context of the viewer's proportions and the ride's stage placed as
// the viewer places it on the 1200 pixel high screen the tests run on; the scene folders are set
// for the test and cleared after it.
class RideGLTest : public ::testing::Test {
protected:
  static constexpr float s = 768.0f / 1200;
  RideGLTest(const TAffineVector &CameraAt, float RootX, float RootY)
      : FStage(VectorScale(CameraAt, s), s * RootX, s * RootY)
  {
  }
  void SetUp() override
  {
    ASSERT_TRUE(FGL.IsValid()) << "no OpenGL context (is DISPLAY set?)";
    FGL.Bind();
  }
  QImage Shot(const QString &Name) { return Snapshot(FGL, FStage, Name, std::nullopt); }
  // Shot, and Name-near from closer by Factor, to judge the parts.
  QImage ShotAndNear(const QString &Name, float Factor) { return Snapshot(FGL, FStage, Name, Factor); }
  // The picture shows the ride round its middle, across a fifth of its width or height at
  // least, without running off its edges.
  void ExpectFramed(const QImage &Image)
  {
    const QRect Box = ContentBox(Image);
    EXPECT_TRUE(Box.width() * 5 > Image.width() || Box.height() * 5 > Image.height()) << "too small";
    EXPECT_TRUE(Box.contains(Image.rect().center()));
    EXPECT_TRUE(QRect(1, 1, Image.width() - 2, Image.height() - 2).contains(Box)) << "content runs off the view";
  }

  const TShippedSceneFiles FFiles;
  TGLTestContext FGL{QSize(1000, 625)};
  TRideStage FStage;
};
