/*
 * Renders the pictures in the Renders table from live scenes into PNG files, two sizes each.
 * WriteSceneRenders makes one offscreen OpenGL context and keeps it current for the whole run. For
 * each row it builds a fresh TStage, places the camera and scene base from the row's mechanism
 * type, and scales the camera distance by the row's Zoom. The row's builder then fills the scene
 * base, and the stage is rendered twice through TOffscreenGL. SavePng encodes each image in memory
 * and only then writes the file.
 */
#include "tools/pictures/SceneRenders.h"

#include "tools/pictures/ContentPictures.h"

#include "platform/scene/Lights.h"
#include "platform/scene/Material.h"
#include "platform/scene/Renderer.h"
#include "platform/system/SafeSave.h"
#include "scenes/MatLib.h"
#include "scenes/mechanisms/BevelGears.h"
#include "scenes/mechanisms/Qb3Gears.h"
#include "scenes/mechanisms/Worms.h"
#include "viewer/types/MechTypes.h"

#include <QBuffer>
#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include <memory>
#include <stdexcept>

namespace {

// One scene picture: the mechanism type picks the camera and root placement, and Build fills the
// scene base with that mechanism's objects.
struct TSceneRender {
  const char *Name;  // picture base name
  int MechType;      // camera and root placement from the type table
  float Zoom;        // camera distance as a fraction of the viewer's
  void (*Build)(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
};

// A scene that lands gets a row here in place of its drawing in RideDiagrams.cpp.
const TSceneRender Renders[] = {
    {"TwoCog", 19, 0.32f,
     [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildTwoCog(Root, MatLib, 20, 10, true); }},
    {"BevelGear", 26, 0.42f,
     [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildBevelGears(Root, MatLib, true); }},
    {"WormGear", 27, 0.3f,
     [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildWormGears(Root, MatLib, 10, true); }},
};

// The background of the rendered pictures, the pale grey-blue of the page pictures' sky.
const TColorVector Background{0.92f, 0.95f, 0.98f, 1};

// The viewer's stage: three parallel lights, the scene root, a fourth light, all under the
// camera's target.
struct TStage {
  TGLDummyCube RootDC;
  TGLDummyCube *SceneBase = nullptr;
  TGLCamera Camera;
  TGLMaterialLibrary MatLib;

  TStage()
  {
    // Grey sets ambient and diffuse alike, so the first three lights differ only in specular
    // strength and direction.
    AddLight(0.2f, 0.6f, {1, 1, 1});
    AddLight(0.2f, 0.3f, {1, 0, 3});
    AddLight(0.2f, 0, {-1, -2, -3});
    SceneBase = RootDC.AddNewChild<TGLDummyCube>();
    // With Grey 0 this light adds neither ambient nor specular, and the override leaves it a dim
    // diffuse fill.
    AddLight(0, 0, {-4, 1, -4})->Diffuse = {0.2f, 0.2f, 0.2f, 1};
    Camera.DepthOfView = 1000;
    Camera.FocalLength = 200;
    // Aiming at RootDC keeps the whole stage, lights and scene base included, centred in view.
    Camera.SetTargetObject(&RootDC);
    // The materials are loaded into the stage's own library before any scene builder gets it.
    AddSceneMaterials(MatLib);
  }

  TGLLight *AddLight(float Grey, float Specular, TAffineVector Direction)
  {
    auto *Light = RootDC.AddNewChild<TGLLight>();
    Light->LightStyle = lsParallel;
    Light->Ambient = {Grey, Grey, Grey, 1};
    Light->Diffuse = {Grey, Grey, Grey, 1};
    Light->Specular = {Specular, Specular, Specular, 1};
    Light->ShiningDirection = Direction;
    return Light;
  }
};

class TOffscreenGL {
public:
  TOffscreenGL()
  {
    FSurface.setFormat(QSurfaceFormat::defaultFormat());
    FSurface.create();
    FContext.setFormat(QSurfaceFormat::defaultFormat());
    // The context must be current before any framebuffer can be made, so a failure throws here,
    // before any picture is attempted.
    if (!FContext.create() || !FContext.makeCurrent(&FSurface))
      throw std::runtime_error("no OpenGL context (is DISPLAY set?)");
  }

  QImage Render(TStage &Stage, QSize Size)
  {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    // The combined depth and stencil attachment is needed for depth testing of the scene, and the
    // eight samples smooth the edges.
    format.setSamples(8);
    QOpenGLFramebufferObject framebuffer(Size, format);
    framebuffer.bind();
    // The viewport is set to the framebuffer's size so that each of the two picture sizes fills
    // its whole image.
    FContext.functions()->glViewport(0, 0, Size.width(), Size.height());
    TRenderSettings settings;
    settings.Width = Size.width();
    settings.Height = Size.height();
    settings.Background = Background;
    RenderScene(Stage.RootDC, Stage.Camera, settings);
    framebuffer.release();
    return framebuffer.toImage();
  }

private:
  QOffscreenSurface FSurface;
  QOpenGLContext FContext;
};

// The image is fully encoded in memory first, so an encoding failure throws before the file at
// Path is touched.
void SavePng(const QImage &Image, const QString &Path)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!Image.save(&buffer, "PNG"))
    throw std::runtime_error(("cannot encode " + Path).toStdString());
  WriteFileAtomically(Path, bytes);
}

}  // namespace

void WriteSceneRenders(const QString &folder)
{
  QDir().mkpath(folder);
  // Made once, before the loop, so a missing display fails before any file is written.
  TOffscreenGL gl;
  for (const TSceneRender &render : Renders) {
    const TMechTypeInfo &info = MechTypeInfo(render.MechType);
    // A new stage per row keeps one scene's objects and camera out of the next.
    TStage stage;
    stage.Camera.Position().SetPoint(info.CameraX, info.CameraY, info.CameraZ);
    stage.SceneBase->Position().SetPoint(info.RootX, info.RootY, 0);
    // Scaling comes after the camera is placed, since it works on the distance the camera then has
    // from the root.
    stage.Camera.ScaleDistanceToTarget(render.Zoom);
    render.Build(*stage.SceneBase, stage.MatLib);
    // The same stage is rendered at both sizes, so the page picture and its big picture show the
    // same view.
    SavePng(gl.Render(stage, PagePictureSize), QDir(folder).filePath(QString(render.Name) + ".png"));
    SavePng(gl.Render(stage, BigPictureSize), QDir(folder).filePath(QString(render.Name) + "Big.png"));
  }
}
