#pragma once

class TGLBaseObject;
class TGLCamera;
class TGLDummyCube;

// What every scene stands in: the dummy cube RootDC holding three parallel lights, the scene
// root and a fourth light, with the camera aimed at RootDC.
struct TStage {
  TGLDummyCube *RootDC;
  TGLDummyCube *SceneBase;
};

// Adds the stage to Parent and aims Camera at it.
TStage AddStage(TGLBaseObject &Parent, TGLCamera &Camera);
