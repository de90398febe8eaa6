#include "scenes/rides/ExForce.h"

#include "scenes/tests/support/RideGLTest.h"

namespace {

class ExForceGL : public RideGLTest {
protected:
  ExForceGL() : RideGLTest({-42.36f, 3.69f, 56.22f}, -0.47f, 1.4f) {}
};

// The ride framed hanging, swinging and over the top; then close to the gondola and the drive.
TEST_F(ExForceGL, RendersFramed)
{
  BuildExForce(FStage.Root(), FStage.MatLib);
  for (const float Phase : {0.0f, 270.0f, 495.0f}) {
    SCOPED_TRACE(Phase);
    AnimateExForce(FStage.Root(), Phase);
    ExpectFramed(ShotAndNear(QString("exforce-%1").arg(int(Phase)), 0.5f));
  }
  AnimateExForce(FStage.Root(), 0);
  FStage.Camera.ScaleDistanceToTarget(0.25f);
  FStage.Root().Position().SetPoint(0, 8.5f, 0);
  Shot("exforce-gondola");
  FStage.Root().Position().SetPoint(-0.5f, 0, 0);
  FStage.Camera.ScaleDistanceToTarget(0.4f);
  Shot("exforce-drive");
}

}  // namespace
