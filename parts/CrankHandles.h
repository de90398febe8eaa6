#pragma once

#include "platform/scene/Pipe.h"

#include <memory>

// A bent hand crank in the local XY plane: a shaft from the origin along +X to ShaftLength, a
// quarter bend of BendRadius down to an arm, a second bend, and a grip back along +X at
// y = -ArmLength ending at x = ShaftLength + GripLength. Straight segments, both ends closed.
std::unique_ptr<TGLPipe> MakeCrankHandle(float ShaftLength, float GripLength, float ArmLength, float PipeRadius,
                                         float BendRadius);
