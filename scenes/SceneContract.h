#pragma once

#include <cstdint>

class TGLBaseObject;
class TGLMaterialLibrary;

// The routine kinds of a scene unit. Root is the scene root: a builder adds its model to an
// empty root, and every later routine addresses the root's children by the index in which the
// builder added them. Phases are in degrees, between 0 and the type's phase range; ratios are
// 1..4 and radii in scene units. A scene unit declares its routines with these signatures.

// Builders, called once per scene switch after the root was emptied.
using TBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
using TRatioBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio);
using TMarkersBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, bool ShowMarkers);
using TTwoCogBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int Teeth1, int Teeth2,
                            bool ShowMarkers);
using TPulleysBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Radius1,
                             float Radius2, bool ShowMarkers);
using TWormBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int WheelTeeth,
                          bool ShowMarkers);

// Animators, called at every animation step and every scroll; they only pose what the builder
// made and give the same pose for the same arguments.
using TAnimator = void(TGLBaseObject &Root, float Phase);
using TRatioAnimator = void(TGLBaseObject &Root, float Phase, float InvRatio);
using TDriveAnimator = void(TGLBaseObject &Root, bool UseHandle, float Phase, float InvRatio);
// SpinUp is 1 during the first cycle after a start or a scene switch, while the ride speeds up.
using TSpinUpAnimator = void(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase);
using TSpinUpRatioAnimator = void(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase,
                                  float InvRatio);
using TTwoValueAnimator = void(TGLBaseObject &Root, float Phase, float Value1, float Value2);
using TWormAnimator = void(TGLBaseObject &Root, int WheelTeeth, float Phase);
// Delta: the motor's speed times the elapsed seconds.
using TDeltaAnimator = void(TGLBaseObject &Root, float Delta);

// Option routines: they change visibility or part parameters of existing nodes, never the
// node list.
using TShowAssemblyRoutine = void(TGLBaseObject &Root, bool Show);
using TSetRatioRoutine = void(TGLBaseObject &Root, float Ratio);
using TSetDriveRoutine = void(TGLBaseObject &Root, bool UseHandle);
using TShowMarkersRoutine = void(TGLBaseObject &Root, bool Visible);
// Adds Delta degrees to a unit's accumulated angle (the worm wheel's).
using TAdvanceRoutine = void(float Delta);
