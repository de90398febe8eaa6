#pragma once

#include "platform/scene/VectorGeometry.h"

#include <GL/gl.h>

#include <QHash>
#include <QImage>
#include <QString>

#include <deque>

struct TGLFaceProperties {
  TColorVector Ambient{0.2f, 0.2f, 0.2f, 1};
  TColorVector Diffuse{0.8f, 0.8f, 0.8f, 1};
  TColorVector Specular{0, 0, 0, 1};
  TColorVector Emission{0, 0, 0, 1};
  int Shininess = 0;  // 0..128
};

enum TGLMinFilter {
  miNearest,
  miLinear,
  miNearestMipmapNearest,
  miLinearMipmapNearest,
  miNearestMipmapLinear,
  miLinearMipmapLinear
};
enum TGLMagFilter { maNearest, maLinear };
enum TGLTextureMode { tmDecal, tmModulate, tmBlend, tmReplace };
enum TGLTextureFilteringQuality { tfIsotropic, tfAnisotropic };
enum TGLTextureMappingMode { tmmUser, tmmSphere };

// A picture with its sampling settings. The picture is decoded when it is loaded or set and
// uploaded to the context at first use, so settings and picture may come in any order and no
// context is needed while a scene is built. Rows are stored bottom first, so t = 0 is the
// bottom of the picture; both axes repeat.
class TGLTexture {
public:
  TGLTexture() = default;
  TGLTexture(const TGLTexture &other);
  TGLTexture &operator=(const TGLTexture &other);
  ~TGLTexture();

  bool Enabled = false;
  TGLMinFilter MinFilter = miLinearMipmapLinear;
  TGLMagFilter MagFilter = maLinear;
  TGLTextureMode TextureMode = tmModulate;
  TGLTextureFilteringQuality FilteringQuality = tfIsotropic;
  TGLTextureMappingMode MappingMode = tmmUser;

  // False when the file cannot be read or decoded: the picture is then cleared and the
  // texture disabled.
  bool LoadImageFromFile(const QString &path);
  void SetImage(const QImage &image);
  bool HasImage() const { return !FImage.isNull(); }
  // The stored picture: RGBA, bottom row first.
  const QImage &Image() const { return FImage; }

  // Texturing state for this texture in the current context (uploading it when needed), or
  // texturing off when it is disabled or has no picture.
  void Apply() const;
  static void ApplyNone();

private:
  void Copy(const TGLTexture &other);
  void Upload(bool mipmaps) const;

  QImage FImage;
  int FVersion = 0;
  mutable GLuint FHandle = 0;
  mutable int FContext = 0;
  mutable int FUploadedVersion = -1;
  mutable bool FUploadedMipmaps = false;
};

class TGLMaterialLibrary;

class TGLMaterial {
public:
  TGLFaceProperties FrontProperties;
  TGLTexture Texture;
  TGLMaterialLibrary *MaterialLibrary = nullptr;
  QString LibMaterialName;

  // The library material when the library holds LibMaterialName (exact match), else this one.
  const TGLMaterial &Effective() const;
  // Sets the effective material's face properties and texturing state (GL_FRONT).
  void Apply() const;
};

struct TGLLibMaterial {
  QString Name;
  TGLMaterial Material;
};

class TGLMaterialLibrary {
public:
  // Materials keep their address for the library's life.
  TGLLibMaterial &AddMaterial(const QString &name);
  // Exact, case-sensitive; nullptr when absent. With two of one name, the first.
  TGLLibMaterial *LibMaterialByName(const QString &name);
  const TGLLibMaterial *LibMaterialByName(const QString &name) const;
  int Count() const { return int(FMaterials.size()); }
  // std::out_of_range past Count.
  TGLLibMaterial &Materials(int index);
  void Clear();

private:
  std::deque<TGLLibMaterial> FMaterials;
  QHash<QString, int> FIndex;
};
