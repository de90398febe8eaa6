#include "scenes/rides/Quantum.h"

#include "scenes/tests/support/RideGLTest.h"

namespace {

class QuantumGL : public RideGLTest {
protected:
  QuantumGL() : RideGLTest({-24.52f, 5.26f, 28.22f}, 0.76f, 0.65f) {}
};

// The ride framed at rest, swinging out after a start, over the top and upside down; then once
// without its pictures, plainly coloured.
TEST_F(QuantumGL, RendersFramed)
{
  BuildQuantum(FStage.Root(), FStage.MatLib);
  const struct {
    std::uint8_t SpinUp;
    float Phase;
    const char *Name;
  } Poses[] = {{1, 0, "quantum-rest"}, {1, 450, "quantum-swing"}, {0, 45, "quantum-over"}, {0, 90, "quantum-top"}};
  for (const auto &Pose : Poses) {
    SCOPED_TRACE(Pose.Name);
    AnimateQuantum(FStage.Root(), Pose.SpinUp, Pose.Phase);
    ExpectFramed(ShotAndNear(Pose.Name, 0.4f));
  }
  FStage.Root().DeleteChildren();
  TextureDir.clear();
  BuildQuantum(FStage.Root(), FStage.MatLib);
  AnimateQuantum(FStage.Root(), 0, 45);
  ExpectFramed(Shot("quantum-plain"));
}

}  // namespace
