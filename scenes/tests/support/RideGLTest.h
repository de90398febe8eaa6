#pragma once

#include "platform/testing/GLTestContext.h"
#include "scenes/WhlConst.h"
#include "scenes/tests/support/RideStage.h"

#include <gtest/gtest.h>

// A GL test of one ride: a context of the viewer's proportions and the ride's stage; the scene
// folders are set for the test and cleared after it.
class RideGLTest : public ::testing::Test {
protected:
    RideGLTest(const TAffineVector &CameraAt, float RootX, float RootY) : FStage(WHRLN_BIN_DIR, CameraAt, RootX, RootY) {}
    void SetUp() override
    {
        ASSERT_TRUE(FGL.IsValid()) << "no OpenGL context (is DISPLAY set?)";
        FGL.Bind();
    }
    void TearDown() override
    {
        ModelDir.clear();
        TextureDir.clear();
    }
    QImage Shot(const QString &Name)
    {
        return FStage.Shot(FGL.Size(), [this] { return FGL.Grab(); }, Name);
    }
    // The picture shows the ride across at least half its width without running off its edges.
    void ExpectFramed(const QImage &Image)
    {
        const QRect Box = ContentBox(Image);
        EXPECT_GT(Box.width(), Image.width() / 2);
        EXPECT_TRUE(QRect(1, 1, Image.width() - 2, Image.height() - 2).contains(Box)) << "content runs off the view";
    }

    TGLTestContext FGL{QSize(1000, 625)};
    TRideStage FStage;
};
