/*
 * Configures GL materials and textures. A material sets its front colours and shininess, then its
 * texture, taking both from a named library entry when one is found. A texture keeps its picture
 * as bottom-up RGBA and uploads it lazily in Apply. One GL texture is shared among textures with
 * the same picture, context and mipmap need through a reference-counted map. Decoded pictures are
 * cached by path and reused while the file's bytes are unchanged. Handles are given back through
 * ReleaseTexture, which defers the deletion when their context isn't current.
 */
#include "platform/scene/Material.h"

#include "platform/scene/GLReleases.h"
#include "platform/scene/XOpenGL.h"
#include "platform/system/ReadFile.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif

namespace {

GLint MinFilterValue(TGLMinFilter filter)
{
  // The table is indexed by the enumerator's value, so its order must follow TGLMinFilter's.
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
  // Every filter except the two plain ones samples mipmaps, so those filters need mipmaps built.
  return filter != miNearest && filter != miLinear;
}

QImage Stored(const QImage &image)
{
  // The image is mirrored so its bottom row comes first. A null image stays null.
  return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGBA8888).mirrored();
}

// Pictures decoded so far, by path, with the bytes they were decoded from: a scene shows the
// same few files on many nodes and is built again on every switch to it, and reading a file
// costs little beside decoding it. A file whose bytes changed is decoded again.
struct TCachedPicture {
  QByteArray Bytes;
  QImage Image;  // as stored
};

QImage StoredPictureOf(const QString &path)
{
  // Never destroyed.
  static auto &cache = *new std::unordered_map<std::string, TCachedPicture>;
  const std::optional<QByteArray> read = ReadOptionalFile(path, MaxPictureBytes);
  // An unreadable file yields a null image and leaves the cache alone.
  if (!read)
    return {};
  const QByteArray &bytes = *read;
  const std::string key = QFile::encodeName(path).toStdString();
  if (auto cached = cache.find(key); cached != cache.end() && cached->second.Bytes == bytes)
    return cached->second.Image;
  const QImage image = Stored(QImage::fromData(bytes));
  // A failed decode drops any older entry for the path, so its earlier picture is not returned
  // again.
  if (image.isNull())
    cache.erase(key);
  else
    cache[key] = {bytes, image};
  return image;
}

// Uploads shared by the textures that hold the same picture (the same image data, as QImage's
// cache key tells) in one context: a scene shows one picture on many nodes, and each upload
// builds the picture's mipmaps.
using TUploadKey = std::tuple<qint64, int, bool>;  // picture, context, mipmaps
struct TSharedUpload {
  GLuint Handle = 0;
  int Users = 0;
};
// Never destroyed: a texture may outlive the other statics.
std::map<TUploadKey, TSharedUpload> &Uploads()
{
  static auto *uploads = new std::map<TUploadKey, TSharedUpload>;
  return *uploads;
}

// Bound on return.
GLuint AcquireUpload(const QImage &image, int context, bool mipmaps)
{
  // operator[] creates an empty entry on first use. Every call counts one more user, which one
  // ReleaseUpload must match.
  TSharedUpload &upload = Uploads()[{image.cacheKey(), context, mipmaps}];
  ++upload.Users;
  if (upload.Handle != 0) {
    xgl::BindTexture(GL_TEXTURE_2D, upload.Handle);
    return upload.Handle;
  }
  xgl::GenTextures(1, &upload.Handle);
  xgl::BindTexture(GL_TEXTURE_2D, upload.Handle);
  // Wrap is set only when the GL texture is made.
  xgl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  xgl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Rows of a 32-bit image are 4-byte aligned, as GL unpacks them by default.
  xgl::Backend().TexImage2D(image.width(), image.height(), image.constBits(), mipmaps);
  return upload.Handle;
}

void ReleaseUpload(int context, GLuint handle)
{
  if (handle == 0)
    return;
  auto &uploads = Uploads();
  // The entry is found by a linear search, because callers keep only the context and the handle,
  // not the key.
  const auto shared = std::find_if(uploads.begin(), uploads.end(), [=](const auto &entry) {
    return std::get<1>(entry.first) == context && entry.second.Handle == handle;
  });
  // While other users remain, the GL texture stays alive.
  if (shared != uploads.end() && --shared->second.Users > 0)
    return;
  if (shared != uploads.end())
    uploads.erase(shared);
  // This is also reached for a handle not in the map. ReleaseTexture deletes the handle now or
  // queues it for its context.
  xgl::ReleaseTexture(context, handle);
}

}  // namespace

TGLTexture::TGLTexture(const TGLTexture &other)
{
  // Only the settings and the picture are copied, not the upload; the copy uploads on its first
  // Apply.
  Copy(other);
}

TGLTexture &TGLTexture::operator=(const TGLTexture &other)
{
  if (this != &other) {
    // The old upload is given back before the settings change, so its user count stays right.
    ReleaseUpload(FContext, FHandle);
    FHandle = 0;
    FContext = 0;
    FUploadedVersion = -1;
    Copy(other);
  }
  return *this;
}

TGLTexture::~TGLTexture()
{
  ReleaseUpload(FContext, FHandle);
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
  // Bumping the version makes the next Apply upload again.
  ++FVersion;
}

bool TGLTexture::LoadImageFromFile(const QString &path)
{
  FImage = StoredPictureOf(path);
  ++FVersion;
  // A picture that can't be read or decoded also turns texturing off.
  if (FImage.isNull())
    Enabled = false;
  return !FImage.isNull();
}

void TGLTexture::SetImage(const QImage &image)
{
  FImage = Stored(image);
  ++FVersion;
}

// The sampling settings are set on every use: an upload may be shared with other textures.
void TGLTexture::Upload(bool mipmaps) const
{
  // Any previous upload is released before acquiring, so each texture holds at most one user
  // count.
  ReleaseUpload(FContext, FHandle);
  FContext = xgl::ContextId();
  FHandle = AcquireUpload(FImage, FContext, mipmaps);
  FUploadedVersion = FVersion;
  FUploadedMipmaps = mipmaps;
}

void TGLTexture::Apply() const
{
  if (!Enabled || !HasImage()) {
    ApplyNone();
    return;
  }
  const bool mipmaps = IsMipmapFilter(MinFilter);
  // Uploads again when there is no upload yet, when the current context differs, when the picture
  // changed since the last upload or when the filter switched between plain and mipmapped.
  if (FHandle == 0 || FContext != xgl::ContextId() || FUploadedVersion != FVersion || FUploadedMipmaps != mipmaps)
    Upload(mipmaps);
  else
    xgl::BindTexture(GL_TEXTURE_2D, FHandle);
  xgl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilterValue(MinFilter));
  xgl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, MagFilter == maNearest ? GL_NEAREST : GL_LINEAR);
  if (FilteringQuality == tfAnisotropic) {
    // The anisotropy is set only when the back end reports a positive maximum.
    const float maximum = xgl::Backend().MaxAnisotropy();
    if (maximum > 0)
      xgl::TexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, maximum);
  }
  xgl::Enable(GL_TEXTURE_2D);
  xgl::TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, TextureModeValue(TextureMode));
  // Any other mapping mode turns coordinate generation off, so sphere mapping set by an earlier
  // texture doesn't carry over to this one.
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
  // Falls back to this material when there is no library, no name or no entry by that name.
  if (MaterialLibrary && !LibMaterialName.isEmpty())
    if (const TGLLibMaterial *found = MaterialLibrary->LibMaterialByName(LibMaterialName))
      return found->Material;
  return *this;
}

void TGLMaterial::Apply() const
{
  const TGLMaterial &material = Effective();
  const TGLFaceProperties &front = material.FrontProperties;
  // Only the front face is set.
  xgl::Materialfv(GL_FRONT, GL_AMBIENT, front.Ambient.Data());
  xgl::Materialfv(GL_FRONT, GL_DIFFUSE, front.Diffuse.Data());
  xgl::Materialfv(GL_FRONT, GL_SPECULAR, front.Specular.Data());
  xgl::Materialfv(GL_FRONT, GL_EMISSION, front.Emission.Data());
  xgl::Materiali(GL_FRONT, GL_SHININESS, front.Shininess);
  material.Texture.Apply();
}

TGLLibMaterial &TGLMaterialLibrary::AddMaterial(const QString &name)
{
  // A repeated name still adds an entry, but lookup by name keeps finding the first one.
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
  // An out-of-range index throws std::out_of_range.
  if (index < 0 || index >= Count())
    throw std::out_of_range("material index out of range");
  return FMaterials[size_t(index)];
}

void TGLMaterialLibrary::Clear()
{
  FMaterials.clear();
  FIndex.clear();
}
