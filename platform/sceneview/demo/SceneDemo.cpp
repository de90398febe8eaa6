/*
 * Builds a small lit scene and shows it in a viewer whose wheel turns by itself, or, with a file
 * name argument, saves one grabbed frame and quits. Four lights, a flat base, an axle and a wheel
 * carrying a small cube hang under one root, and the camera aims at that root. The cadencer drives
 * the viewer and turns the wheel on each step. UseCompatibilityGLFormat runs before the
 * QApplication is made, which the viewer requires.
 */
#include "platform/glformat/GLFormat.h"
#include "platform/scene/Lights.h"
#include "platform/scene/Primitives.h"
#include "platform/sceneview/Cadencer.h"
#include "platform/sceneview/Viewer.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

void AddLight(TGLBaseObject &parent, TAffineVector direction, float specular)
{
  auto *light = parent.AddNewChild<TGLLight>();
  light->Ambient = light->Diffuse = {0.2f, 0.2f, 0.2f, 1};
  light->Specular = {specular, specular, specular, 1};
  light->ShiningDirection = direction;
}

}  // namespace

// Usage: scene_demo [snapshot.png]; with a file name it saves one frame and quits.
int main(int argc, char **argv)
{
  UseCompatibilityGLFormat();
  QApplication app(argc, argv);

  TGLDummyCube root;
  AddLight(root, {1, 1, 1}, 0.6f);
  AddLight(root, {1, 0, 3}, 0.3f);
  AddLight(root, {-1, -2, -3}, 0);
  AddLight(root, {-4, 1, -4}, 0);
  // Children(0) is the first light added above, the one shining along (1, 1, 1), so the cast holds
  // only while that AddLight call stays first; its diffuse is raised from 0.2 to 0.8.
  static_cast<TGLLight *>(root.Children(0))->Diffuse = {0.8f, 0.8f, 0.8f, 1};

  auto *base = root.AddNewChild<TGLCube>();
  base->SetCubeWidth(4);
  base->SetCubeHeight(0.2f);
  base->SetCubeDepth(3);
  base->Position().SetY(-1);
  base->Material().FrontProperties.Diffuse = {0.3f, 0.6f, 0.3f, 1};

  auto *axle = root.AddNewChild<TGLCylinder>();
  axle->SetHeight(1.8f);
  axle->SetTopRadius(0.3f);
  axle->SetBottomRadius(0.3f);
  axle->SetSlices(24);
  axle->Material().FrontProperties.Diffuse = {0.8f, 0.3f, 0.2f, 1};
  auto *wheel = root.AddNewChild<TGLCylinder>();
  wheel->SetHeight(0.2f);
  wheel->SetTopRadius(1);
  wheel->SetBottomRadius(1);
  wheel->SetSlices(32);
  wheel->Position().SetPoint(1.5f, 0.2f, 0);
  wheel->SetPitchAngle(90);
  wheel->Material().FrontProperties.Diffuse = {0.3f, 0.4f, 0.9f, 1};
  // A child of the wheel, so it takes on the wheel's position, pitch and every turn the cadencer
  // gives it.
  auto *crate = wheel->AddNewChild<TGLCube>();
  crate->Position().SetPoint(0, 0.3f, 0.6f);
  crate->Scale().SetPoint(0.3f, 0.3f, 0.3f);
  crate->SetParts(TCubeParts::FromValue(61));

  TGLCamera camera;
  camera.Position().SetPoint(3, 3, 6);
  camera.SetTargetObject(&root);

  TGLViewer viewer;
  viewer.resize(800, 500);
  viewer.SetScene(&root);
  viewer.SetCamera(&camera);
  viewer.show();

  TCadencer cadencer;
  cadencer.Viewer = &viewer;
  cadencer.OnProgress = [wheel](TCadencer &, double delta, double) {
    // Turns 90 degrees per unit of delta; a delta of 0.5 adds 45 degrees.
    wheel->SetTurnAngle(wheel->TurnAngle() + float(delta * 90));
  };
  cadencer.SetEnabled(true);

  if (argc > 1) {
    const QString file = QString::fromLocal8Bit(argv[1]);
    // Runs once the event loop has gone for 300 ms after show. The lambda holds viewer and app by
    // reference, which is valid because both outlive app.exec().
    QTimer::singleShot(300, &app, [&viewer, file, &app] {
      const QImage image = viewer.GrabImage();
      std::printf("%s\n%s\n%s\nmultisample %d\n", qPrintable(viewer.Vendor()), qPrintable(viewer.Renderer()),
                  qPrintable(viewer.Version()), int(viewer.MultisampleSupported()));
      image.save(file);
      app.quit();
    });
  }
  return app.exec();
}
