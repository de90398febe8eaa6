#include "scenes/rides/FlyBoats.h"

#include "platform/scene/FreeForm.h"
#include "scenes/tests/support/RideGLTest.h"

namespace {

class FlyBoatsGL : public RideGLTest {
protected:
  FlyBoatsGL() : RideGLTest({18.04f, 5.72f, 31.26f}, -0.04f, 2.88f) {}
};

// The ride with its models and pictures, framed at three phases, then with the covers hidden
// as the viewer hides them, close to the gears.
TEST_F(FlyBoatsGL, RendersFramed)
{
  BuildFlyBoats(FStage.Root(), FStage.MatLib);
  auto &Boat = dynamic_cast<TGLFreeForm &>(*FStage.Root().Children(FlyBoatsHub)->Children(0)->Children(0));
  EXPECT_FALSE(Boat.IsEmpty());
  for (const float Phase : {0.0f, 90.0f, 500.0f}) {
    SCOPED_TRACE(Phase);
    AnimateFlyBoats(FStage.Root(), Phase);
    ExpectFramed(ShotAndNear(QString("flyboats-%1").arg(int(Phase)), 0.45f));
  }
  for (int i = FlyBoatsCovers; i < FStage.Root().Count(); ++i)
    FStage.Root().Children(i)->SetVisible(false);
  AnimateFlyBoats(FStage.Root(), 13);
  Shot("flyboats-gears");
  FStage.Camera.ScaleDistanceToTarget(0.12f);
  FStage.Root().Position().SetPoint(-0.5f, 6.3f, -0.4f);
  Shot("flyboats-gears-near");
}

}  // namespace
