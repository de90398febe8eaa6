#include "scenes/rides/Speedway.h"

#include "platform/scene/FreeForm.h"
#include "scenes/tests/support/RideGLTest.h"

namespace {

class SpeedwayGL : public RideGLTest {
protected:
  SpeedwayGL() : RideGLTest({-34.79f, 13.13f, 57.89f}, -0.04f, -1.33f) {}
};

// The ride with its models and pictures, framed at three phases, then with the drive shown.
TEST_F(SpeedwayGL, RendersFramed)
{
  BuildSpeedway(FStage.Root(), FStage.MatLib);
  auto &Car = dynamic_cast<TGLFreeForm &>(*FStage.Root().Children(SpeedwayRing)->Children(0));
  EXPECT_FALSE(Car.IsEmpty());
  EXPECT_TRUE(Car.Material().Texture.Enabled);
  for (const float Phase : {0.0f, 120.0f, 250.0f}) {
    SCOPED_TRACE(Phase);
    AnimateSpeedway(FStage.Root(), Phase);
    ExpectFramed(ShotAndNear(QString("speedway-%1").arg(int(Phase)), 0.45f));
  }
  AnimateSpeedway(FStage.Root(), 0);
  ShowSpeedwayAssembly(FStage.Root(), false);
  ExpectFramed(Shot("speedway-drive"));
  // Close to the first car's drive.
  FStage.Camera.ScaleDistanceToTarget(0.1f);
  FStage.Root().Position().SetPoint(0.5f, -1.0f, -9.75f);
  Shot("speedway-drive-near");
}

}  // namespace
