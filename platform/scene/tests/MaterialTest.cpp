/*
 * Tests, through the recording back end, how a scene object's material reaches GL. TProbe reads
 * the recorder's state while its list is being built, which is the state the node draws with. The
 * cases check that a library material binds only on an exact name match and that texturing turns
 * on only for an enabled texture that has a picture. They also check that uploads are flipped,
 * repeating and done once, and that anisotropy is set only when the driver offers it. Finally,
 * unreadable files must disable the texture, and nodes that load one file must share an upload
 * until the file changes.
 */
#include "platform/scene/GLRecorder.h"
#include "platform/scene/SceneObject.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
// Defined here when the GL headers lack the extension's name, so the test can still query that
// parameter from the recorder.
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif

namespace {

// Notes the texturing state the renderer left for the node while its list is built.
class TProbe : public TGLSceneObject {
public:
  explicit TProbe(TGLRecorder &recorder) : FRecorder(recorder) {}
  bool Texturing = false, SphereMap = false;
  TColorVector Ambient;

  // Runs after the renderer has applied the material, so the values read here are what the node's
  // list draws with.
  void BuildList(TGLRenderContext &) override
  {
    Texturing = FRecorder.IsEnabled(GL_TEXTURE_2D);
    SphereMap = FRecorder.IsEnabled(GL_TEXTURE_GEN_S) && FRecorder.IsEnabled(GL_TEXTURE_GEN_T) &&
                FRecorder.TexGenMode(GL_S) == GL_SPHERE_MAP;
    Ambient = FRecorder.MaterialColor(GL_AMBIENT);
  }

private:
  TGLRecorder &FRecorder;
};

// The top row is red and the bottom row blue, so the order of rows in an upload shows whether it
// was flipped.
QImage TwoRowImage()
{
  QImage image(2, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(1, 0, qRgb(255, 0, 0));
  image.setPixel(0, 1, qRgb(0, 0, 255));
  image.setPixel(1, 1, qRgb(0, 0, 255));
  return image;
}

}  // namespace

TEST(MaterialBinding, LibraryNameMatchesExactlyElseOwnMaterial)
{
  TGLMaterialLibrary library;
  library.AddMaterial("pink50").Material.FrontProperties.Ambient = {0.92f, 0.78f, 0.62f, 1};
  struct TCase {
    const char *Name;
    TColorVector Ambient;
  };
  // Matching is case-sensitive: "Pink50" and the empty name both leave the node with its own
  // ambient colour.
  const TCase cases[] = {
      {"pink50", {0.92f, 0.78f, 0.62f, 1}}, {"Pink50", {0.1f, 0.2f, 0.3f, 1}}, {"", {0.1f, 0.2f, 0.3f, 1}}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TGLRecorder recorder;
    TProbe probe(recorder);
    probe.Material().FrontProperties.Ambient = {0.1f, 0.2f, 0.3f, 1};
    probe.Material().MaterialLibrary = &library;
    probe.Material().LibMaterialName = c.Name;
    TGLRenderContext rci;
    probe.Render(rci);
    EXPECT_EQ(probe.Ambient, c.Ambient);
  }
  EXPECT_EQ(library.LibMaterialByName("PINK50"), nullptr);
  EXPECT_THROW(library.Materials(1), std::out_of_range);
}

TEST(MaterialBinding, TexturingOnlyForAnEnabledTextureWithAPicture)
{
  TGLMaterialLibrary library;
  TGLTexture &shiny = library.AddMaterial("ShinyMetal").Material.Texture;
  shiny.SetImage(TwoRowImage());
  shiny.Enabled = true;
  shiny.MappingMode = tmmSphere;
  TGLTexture &green = library.AddMaterial("Green").Material.Texture;
  // Without Enabled set, the loaded picture must not turn texturing on.
  green.SetImage(TwoRowImage());  // loaded but disabled

  TGLRecorder recorder;
  TGLDummyCube root;
  auto *sphereMapped = root.AddNewChild<TProbe>(recorder);
  sphereMapped->Material().MaterialLibrary = &library;
  sphereMapped->Material().LibMaterialName = "ShinyMetal";
  auto *disabled = root.AddNewChild<TProbe>(recorder);
  disabled->Material().MaterialLibrary = &library;
  disabled->Material().LibMaterialName = "Green";
  auto *plainTextured = root.AddNewChild<TProbe>(recorder);
  plainTextured->Material().Texture.SetImage(TwoRowImage());
  plainTextured->Material().Texture.Enabled = true;
  auto *enabledWithoutPicture = root.AddNewChild<TProbe>(recorder);
  enabledWithoutPicture->Material().Texture.Enabled = true;
  TGLRenderContext rci;
  root.Render(rci);

  EXPECT_TRUE(sphereMapped->Texturing);
  EXPECT_TRUE(sphereMapped->SphereMap);
  EXPECT_FALSE(disabled->Texturing);
  EXPECT_TRUE(plainTextured->Texturing);
  EXPECT_FALSE(plainTextured->SphereMap);
  EXPECT_FALSE(enabledWithoutPicture->Texturing);
  // Sphere-map generation is off again after the render, so it does not carry over to later nodes.
  EXPECT_FALSE(recorder.IsEnabled(GL_TEXTURE_GEN_S));
}

TEST(MaterialBinding, UploadIsFlippedRepeatingAndLazy)
{
  TGLRecorder recorder;
  TProbe probe(recorder);
  TGLTexture &texture = probe.Material().Texture;
  texture.Enabled = true;
  texture.MinFilter = miLinearMipmapNearest;
  texture.SetImage(TwoRowImage());
  // SetImage alone uploads nothing, and two renders produce only one upload.
  EXPECT_TRUE(recorder.Uploads().empty());
  TGLRenderContext rci;
  probe.Render(rci);
  probe.Render(rci);
  ASSERT_EQ(recorder.Uploads().size(), 1u);
  const TRecordedUpload &upload = recorder.Uploads()[0];
  // A mipmapping minification filter makes the upload build the whole chain.
  EXPECT_TRUE(upload.Mipmaps);
  // The first row GL receives is the bottom of the picture (blue).
  EXPECT_EQ(upload.Pixels[0], 0);
  EXPECT_EQ(upload.Pixels[2], 255);
  EXPECT_EQ(recorder.TexParameter(upload.Texture, GL_TEXTURE_WRAP_S), GL_REPEAT);
  EXPECT_EQ(recorder.TexParameter(upload.Texture, GL_TEXTURE_WRAP_T), GL_REPEAT);
  EXPECT_EQ(recorder.TexParameter(upload.Texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_NEAREST);
  EXPECT_EQ(recorder.TexEnvMode(), GL_MODULATE);
}

TEST(MaterialBinding, AnisotropyOnlyWhenTheDriverOffersIt)
{
  for (float maximum : {0.0f, 8.0f}) {
    TGLRecorder recorder;
    recorder.SetMaxAnisotropy(maximum);
    TProbe probe(recorder);
    TGLTexture &texture = probe.Material().Texture;
    texture.Enabled = true;
    texture.FilteringQuality = tfAnisotropic;
    texture.MinFilter = miLinear;
    texture.SetImage(TwoRowImage());
    TGLRenderContext rci;
    probe.Render(rci);
    // Anisotropic quality with a maximum of 8 sets exactly 8. With no extension the test expects
    // -1, meaning the parameter was never set.
    EXPECT_EQ(recorder.TexParameter(recorder.BoundTexture(), GL_TEXTURE_MAX_ANISOTROPY_EXT),
              maximum > 0 ? maximum : -1);
  }
}

// A pipe in a texture's place would hold the scene's building up for good, waiting for a writer.
TEST(MaterialBinding, UnreadablePictureLeavesTheTextureDisabled)
{
  QTemporaryDir dir;
  const QString pipe = dir.filePath("pipe.png");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString broken = dir.filePath("broken.png");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\x89PNG not really");
  file.close();
  const QString good = dir.filePath("good.png");
  ASSERT_TRUE(TwoRowImage().save(good));

  TGLTexture texture;
  texture.Enabled = true;
  EXPECT_TRUE(texture.LoadImageFromFile(good));
  EXPECT_TRUE(texture.HasImage());
  // Each of these follows the good load, which checks that a failed load clears the earlier
  // picture and disables the texture. The four cases are a corrupt file, a missing file, a pipe
  // and an endless device.
  for (const QString &path : {broken, dir.filePath("missing.png"), pipe, QString("/dev/zero")}) {
    texture.Enabled = true;
    EXPECT_FALSE(texture.LoadImageFromFile(path));
    EXPECT_FALSE(texture.Enabled);
    EXPECT_FALSE(texture.HasImage());
  }
}

// A scene shows one picture file on many nodes and is built again on each switch to it.
TEST(MaterialBinding, TexturesOfOneFileShareAnUploadUntilTheFileChanges)
{
  QTemporaryDir dir;
  const QString path = dir.filePath("picture.png");
  ASSERT_TRUE(TwoRowImage().save(path));
  TGLRecorder recorder;
  TProbe first(recorder), second(recorder);
  for (TProbe *probe : {&first, &second}) {
    probe->Material().Texture.Enabled = true;
    ASSERT_TRUE(probe->Material().Texture.LoadImageFromFile(path));
  }
  TGLRenderContext rci;
  first.Render(rci);
  second.Render(rci);
  ASSERT_EQ(recorder.Uploads().size(), 1u);

  QImage green(2, 2, QImage::Format_RGB32);
  green.fill(qRgb(0, 255, 0));
  ASSERT_TRUE(green.save(path));
  // Rewriting the file and loading it again on one node gives it a new upload under a new texture
  // name.
  ASSERT_TRUE(second.Material().Texture.LoadImageFromFile(path));
  second.Render(rci);
  ASSERT_EQ(recorder.Uploads().size(), 2u);
  // Byte 1 is green, so 255 there shows the upload holds the new green picture.
  EXPECT_EQ(recorder.Uploads()[1].Pixels[1], 255);
  EXPECT_NE(recorder.Uploads()[1].Texture, recorder.Uploads()[0].Texture);
  // The other node keeps the picture it loaded.
  first.Render(rci);
  EXPECT_EQ(recorder.BoundTexture(), recorder.Uploads()[0].Texture);
}
