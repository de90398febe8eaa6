#pragma once

#include "platform/scene/VectorGeometry.h"

#include <QString>

class TGLDummyCube;
class TGLMaterialLibrary;

// Which parts a rider has and how it holds them; the bits are those the scene tables quote
// (1, 2, 4, 8, 16, 32).
enum TFigurePart {
  fgArmsLow,       // arms lower and closer to the body (BuildFigure, BuildReachingFigure)
  fgArms,          // the two arms
  fgHands,         // a hand on each arm; only with fgArms
  fgLegsBent,      // shins slanting forward
  fgLegsHalfBent,  // shins slanting forward less steeply (without fgLegsBent)
  fgArmsPitched,   // arms pitched forward
};
using TFigureParts = TSet<TFigurePart>;

// Each builder adds one rider to Parent: head, torso, [first arm, second arm], first leg, second
// leg, first foot, second foot. The figure faces -X with its hips round Parent's origin. The head
// takes FaceMaterial, torso and arms TopMaterial, legs LegsMaterial and hands "Pink70", all from
// MatLib; the feet keep the default material. A null Parent adds nothing.

// An upright rider; its arms, when pitched, lean 20 degrees forward.
void BuildFigure(TGLDummyCube *Parent, TGLMaterialLibrary *MatLib, const QString &FaceMaterial,
                 const QString &TopMaterial, const QString &LegsMaterial, float Arm1Roll, float Arm2Roll,
                 TFigureParts Parts);

// A rider with its hips at (OffsetX, OffsetY) whose upper body leans by Lean degrees about Z;
// the legs and feet do not lean and fgArmsLow has no effect.
void BuildPlacedFigure(TGLDummyCube *Parent, TGLMaterialLibrary *MatLib, const QString &FaceMaterial,
                       const QString &TopMaterial, const QString &LegsMaterial, float Arm1Roll, float Arm2Roll,
                       float Lean, float OffsetX, float OffsetY, TFigureParts Parts);

// BuildFigure whose pitched arms lean ArmPitch degrees forward.
void BuildReachingFigure(TGLDummyCube *Parent, TGLMaterialLibrary *MatLib, const QString &FaceMaterial,
                         const QString &TopMaterial, const QString &LegsMaterial, float Arm1Roll, float Arm2Roll,
                         float ArmPitch, TFigureParts Parts);
