/*
 * Builds the shared stage under Parent: a root dummy cube lit by four parallel lights, with the
 * scene root as its child and the camera aimed at it. The child order is lights 0 to 2, SceneBase
 * at 3, then the fourth light at 4.
 */
#include "scenes/Stage.h"

#include "platform/scene/BaseObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Lights.h"

namespace {

struct TLightSetting {
  float Ambient, Diffuse, Specular;
  TAffineVector Direction;
};

// Each light gets a single grey level per channel, with alpha 1.
void AddLight(TGLBaseObject &Parent, const TLightSetting &Setting)
{
  auto *light = Parent.AddNewChild<TGLLight>();
  light->LightStyle = lsParallel;
  light->Ambient = {Setting.Ambient, Setting.Ambient, Setting.Ambient, 1};
  light->Diffuse = {Setting.Diffuse, Setting.Diffuse, Setting.Diffuse, 1};
  light->Specular = {Setting.Specular, Setting.Specular, Setting.Specular, 1};
  light->ShiningDirection = Setting.Direction;
}

}  // namespace

TStage AddStage(TGLBaseObject &Parent, TGLCamera &Camera)
{
  auto *rootDC = Parent.AddNewChild<TGLDummyCube>();
  AddLight(*rootDC, {0.2f, 0.2f, 0.6f, {1, 1, 1}});
  AddLight(*rootDC, {0.2f, 0.2f, 0.3f, {1, 0, 3}});
  AddLight(*rootDC, {0.2f, 0.2f, 0, {-1, -2, -3}});
  // SceneBase is added before the fourth light, which puts it at child index 3 of RootDC.
  auto *sceneBase = rootDC->AddNewChild<TGLDummyCube>();
  AddLight(*rootDC, {0, 0.2f, 0, {-4, 1, -4}});
  Camera.DepthOfView = 1000;
  Camera.FocalLength = 200;
  Camera.SetTargetObject(rootDC);
  return {rootDC, sceneBase};
}
