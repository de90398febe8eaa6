/*
 * Tests LoadSceneTexture and LoadSceneModel against a temporary folder. The fixture fills it with
 * a 4×4 red PNG and a text file saved under both a .png and a .3ds name, and points the global
 * TextureDir and ModelDir at it. The cases cover a texture found through a name in different case,
 * failed loads that leave the material's colours as they were, an unset texture folder, and models
 * that are missing or unreadable.
 */
#include "scenes/SceneFiles.h"

#include "platform/scene/FreeForm.h"
#include "platform/scene/Material.h"
#include "scenes/WhlConst.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SceneFiles : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(FDir.isValid());
    TextureDir = FDir.path() + "/";
    ModelDir = TextureDir;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(FDir.filePath("Pirate.png")));
    QFile broken(FDir.filePath("Broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // The .3ds holds the same text bytes, so it exists but cannot be read as a model.
    QFile::copy(FDir.filePath("Broken.png"), FDir.filePath("Broken.3ds"));
  }
  void TearDown() override
  {
    // Clears the globals so no later test looks into the deleted folder.
    TextureDir.clear();
    ModelDir.clear();
  }

  QTemporaryDir FDir;
};

TEST_F(SceneFiles, PresentTextureIsLoadedWithTheSceneSettings)
{
  TGLMaterial material;
  // Shininess is set beforehand to show that the load keeps it while it sets ambient and diffuse
  // to 0.9.
  material.FrontProperties.Shininess = 7;
  // Asked for in different case from the saved Pirate.png, and still found.
  ASSERT_TRUE(LoadSceneTexture(material, "pirate.PNG"));
  EXPECT_TRUE(material.Texture.Enabled);
  EXPECT_EQ(material.Texture.Image().size(), QSize(4, 4));
  EXPECT_EQ(material.Texture.MinFilter, miLinearMipmapNearest);
  EXPECT_EQ(material.Texture.TextureMode, tmModulate);
  EXPECT_FLOAT_EQ(material.FrontProperties.Ambient.X, 0.9f);
  EXPECT_FLOAT_EQ(material.FrontProperties.Diffuse.Z, 0.9f);
  EXPECT_EQ(material.FrontProperties.Shininess, 7);
}

// Missing, unreadable, unnamed and an unset folder all leave the material plain.
TEST_F(SceneFiles, AnyOtherFileLeavesTheMaterialPlain)
{
  for (const char *name : {"Missing.png", "Broken.png", ""}) {
    TGLMaterial material;
    material.FrontProperties.Ambient = {0.1f, 0.2f, 0.3f, 1};
    EXPECT_FALSE(LoadSceneTexture(material, name)) << name;
    EXPECT_FALSE(material.Texture.Enabled) << name;
    EXPECT_FALSE(material.Texture.HasImage()) << name;
    EXPECT_FLOAT_EQ(material.FrontProperties.Ambient.X, 0.1f) << name;
  }
  // With the folder unset, even the file that exists does not load.
  TextureDir.clear();
  TGLMaterial material;
  EXPECT_FALSE(LoadSceneTexture(material, "Pirate.png"));
}

// The node stays in place either way; it only stays empty.
TEST_F(SceneFiles, MissingOrUnreadableModelLeavesTheNodeEmpty)
{
  // Ship.3ds does not exist; Broken.3ds exists but holds no model.
  for (const char *name : {"Ship.3ds", "Broken.3ds"}) {
    TGLFreeForm model;
    EXPECT_FALSE(LoadSceneModel(model, name)) << name;
    EXPECT_TRUE(model.IsEmpty()) << name;
  }
}

}  // namespace
