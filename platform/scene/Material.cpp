#include "platform/scene/Material.h"

#include "platform/scene/GLReleases.h"
#include "platform/scene/XOpenGL.h"

#include <stdexcept>

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif

namespace {

GLint MinFilterValue(TGLMinFilter filter)
{
  static constexpr GLint values[] = {GL_NEAREST,
                                     GL_LINEAR,
                                     GL_NEAREST_MIPMAP_NEAREST,
                                     GL_LINEAR_MIPMAP_NEAREST,
                                     GL_NEAREST_MIPMAP_LINEAR,
                                     GL_LINEAR_MIPMAP_LINEAR};
  return values[filter];
}

GLint TextureModeValue(TGLTextureMode mode)
{
  static constexpr GLint values[] = {GL_DECAL, GL_MODULATE, GL_BLEND, GL_REPLACE};
  return values[mode];
}

bool IsMipmapFilter(TGLMinFilter filter)
{
  return filter != miNearest && filter != miLinear;
}

}  // namespace

TGLTexture::TGLTexture(const TGLTexture &other)
{
  Copy(other);
}

TGLTexture &TGLTexture::operator=(const TGLTexture &other)
{
  if (this != &other) {
    xgl::ReleaseTexture(FContext, FHandle);
    FHandle = 0;
    FContext = 0;
    FUploadedVersion = -1;
    Copy(other);
  }
  return *this;
}

TGLTexture::~TGLTexture()
{
  xgl::ReleaseTexture(FContext, FHandle);
}

void TGLTexture::Copy(const TGLTexture &other)
{
  Enabled = other.Enabled;
  MinFilter = other.MinFilter;
  MagFilter = other.MagFilter;
  TextureMode = other.TextureMode;
  FilteringQuality = other.FilteringQuality;
  MappingMode = other.MappingMode;
  FImage = other.FImage;
  ++FVersion;
}

bool TGLTexture::LoadImageFromFile(const QString &path)
{
  QImage image;
  if (!image.load(path)) {
    FImage = QImage();
    ++FVersion;
    Enabled = false;
    return false;
  }
  SetImage(image);
  return true;
}

void TGLTexture::SetImage(const QImage &image)
{
  FImage = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGBA8888).mirrored();
  ++FVersion;
}

void TGLTexture::Upload(bool mipmaps) const
{
  xgl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  xgl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Rows of a 32-bit image are 4-byte aligned, as GL unpacks them by default.
  xgl::Backend().TexImage2D(FImage.width(), FImage.height(), FImage.constBits(), mipmaps);
  FUploadedVersion = FVersion;
  FUploadedMipmaps = mipmaps;
}

void TGLTexture::Apply() const
{
  if (!Enabled || !HasImage()) {
    ApplyNone();
    return;
  }
  const int context = xgl::ContextId();
  if (FHandle == 0 || FContext != context) {
    xgl::ReleaseTexture(FContext, FHandle);
    xgl::GenTextures(1, &FHandle);
    FContext = context;
    FUploadedVersion = -1;
  }
  xgl::BindTexture(GL_TEXTURE_2D, FHandle);
  const bool mipmaps = IsMipmapFilter(MinFilter);
  if (FUploadedVersion != FVersion || FUploadedMipmaps != mipmaps)
    Upload(mipmaps);
  xgl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilterValue(MinFilter));
  xgl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, MagFilter == maNearest ? GL_NEAREST : GL_LINEAR);
  if (FilteringQuality == tfAnisotropic) {
    const float maximum = xgl::Backend().MaxAnisotropy();
    if (maximum > 0)
      xgl::TexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, maximum);
  }
  xgl::Enable(GL_TEXTURE_2D);
  xgl::TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, TextureModeValue(TextureMode));
  if (MappingMode == tmmSphere) {
    xgl::TexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    xgl::TexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    xgl::Enable(GL_TEXTURE_GEN_S);
    xgl::Enable(GL_TEXTURE_GEN_T);
  } else {
    xgl::Disable(GL_TEXTURE_GEN_S);
    xgl::Disable(GL_TEXTURE_GEN_T);
  }
}

void TGLTexture::ApplyNone()
{
  xgl::Disable(GL_TEXTURE_2D);
  xgl::Disable(GL_TEXTURE_GEN_S);
  xgl::Disable(GL_TEXTURE_GEN_T);
}

const TGLMaterial &TGLMaterial::Effective() const
{
  if (MaterialLibrary && !LibMaterialName.isEmpty())
    if (const TGLLibMaterial *found = MaterialLibrary->LibMaterialByName(LibMaterialName))
      return found->Material;
  return *this;
}

void TGLMaterial::Apply() const
{
  const TGLMaterial &material = Effective();
  const TGLFaceProperties &front = material.FrontProperties;
  xgl::Materialfv(GL_FRONT, GL_AMBIENT, front.Ambient.Data());
  xgl::Materialfv(GL_FRONT, GL_DIFFUSE, front.Diffuse.Data());
  xgl::Materialfv(GL_FRONT, GL_SPECULAR, front.Specular.Data());
  xgl::Materialfv(GL_FRONT, GL_EMISSION, front.Emission.Data());
  xgl::Materiali(GL_FRONT, GL_SHININESS, front.Shininess);
  material.Texture.Apply();
}

TGLLibMaterial &TGLMaterialLibrary::AddMaterial(const QString &name)
{
  if (!FIndex.contains(name))
    FIndex.insert(name, int(FMaterials.size()));
  FMaterials.push_back({name, {}});
  return FMaterials.back();
}

TGLLibMaterial *TGLMaterialLibrary::LibMaterialByName(const QString &name)
{
  auto found = FIndex.constFind(name);
  return found == FIndex.constEnd() ? nullptr : &FMaterials[size_t(found.value())];
}

const TGLLibMaterial *TGLMaterialLibrary::LibMaterialByName(const QString &name) const
{
  return const_cast<TGLMaterialLibrary *>(this)->LibMaterialByName(name);
}

TGLLibMaterial &TGLMaterialLibrary::Materials(int index)
{
  if (index < 0 || index >= Count())
    throw std::out_of_range("material index out of range");
  return FMaterials[size_t(index)];
}

void TGLMaterialLibrary::Clear()
{
  FMaterials.clear();
  FIndex.clear();
}
