/*
 * Checks the library that AddSceneMaterials fills: how many materials there are, that names are
 * exact and unique, the colour and shininess values of some sample rows, and the picture settings
 * of the textured materials. The fixture fills a fresh library in SetUp before every test, and
 * Find looks a material up by name while reporting a miss as a failure.
 */
#include "scenes/MatLib.h"

#include "platform/scene/Material.h"

#include <gtest/gtest.h>

namespace {

class MatLib : public ::testing::Test {
protected:
  void SetUp() override { AddSceneMaterials(FLib); }

  // When the name is missing, a failure is recorded and a static default material is returned, so
  // the caller never dereferences null and the test carries on.
  const TGLMaterial &Find(const char *name)
  {
    const TGLLibMaterial *found = FLib.LibMaterialByName(name);
    EXPECT_NE(found, nullptr) << name;
    static const TGLMaterial missing;
    return found ? found->Material : missing;
  }

  TGLMaterialLibrary FLib;
};

// Compares the three colour channels and requires the alpha to be 1.
void ExpectColour(const TColorVector &got, float r, float g, float b, const char *what)
{
  EXPECT_FLOAT_EQ(got.X, r) << what;
  EXPECT_FLOAT_EQ(got.Y, g) << what;
  EXPECT_FLOAT_EQ(got.Z, b) << what;
  EXPECT_FLOAT_EQ(got.W, 1) << what;
}

TEST_F(MatLib, HoldsEveryMaterialOnceUnderItsExactName)
{
  // Each material's own name finds that very entry, so no duplicate name hides another.
  EXPECT_EQ(FLib.Count(), 33);
  for (int i = 0; i < FLib.Count(); ++i)
    EXPECT_EQ(FLib.LibMaterialByName(FLib.Materials(i).Name), &FLib.Materials(i)) << i;
  // Lookup is case-sensitive: the lower-case name finds a material and the capitalised one does
  // not.
  EXPECT_NE(FLib.LibMaterialByName("pink50"), nullptr);
  EXPECT_EQ(FLib.LibMaterialByName("Pink50"), nullptr);
  EXPECT_NE(FLib.LibMaterialByName("brown70"), nullptr);
  EXPECT_EQ(FLib.LibMaterialByName("Brown70"), nullptr);
}

// Rows that exercise each kind of column: all four values set, diffuse and shininess only,
// ambient alone (the rest keep the face defaults).
TEST_F(MatLib, RowsSetOnlyTheirOwnValues)
{
  const TGLFaceProperties &metal = Find("Metal").FrontProperties;
  ExpectColour(metal.Specular, 0.6f, 0.6f, 0.6f, "Metal specular");
  EXPECT_EQ(metal.Shininess, 64);

  const TGLFaceProperties &blue = Find("Blue").FrontProperties;
  ExpectColour(blue.Ambient, 0.502f, 0.5255f, 0.8824f, "Blue ambient");
  ExpectColour(blue.Diffuse, 0.6f, 0.5765f, 0.8f, "Blue diffuse");
  ExpectColour(blue.Specular, 0, 0, 0, "Blue specular");
  EXPECT_EQ(blue.Shininess, 128);

  const TGLFaceProperties &navy = Find("Navy").FrontProperties;
  ExpectColour(navy.Ambient, 0.2588f, 0.2588f, 0.4353f, "Navy ambient");
  ExpectColour(navy.Diffuse, 0.8f, 0.8f, 0.8f, "Navy diffuse");
  EXPECT_EQ(navy.Shininess, 0);

  ExpectColour(Find("DarkBrass").FrontProperties.Diffuse, 0.549f, 0.5471f, 0.141f, "DarkBrass diffuse");
}

TEST_F(MatLib, PicturesAndTheirTextureSettings)
{
  struct Row {
    const char *Name;
    int Size;
    bool Enabled;
    TGLTextureMappingMode Mapping;
  };
  // Green has a 256-pixel picture loaded but not enabled; ShinyMetal alone is sphere-mapped.
  for (const Row &row : {Row{"Green", 256, false, tmmUser}, Row{"FaceBrown", 128, true, tmmUser},
                         Row{"FaceYellow", 128, true, tmmUser}, Row{"ShinyMetal", 64, true, tmmSphere}}) {
    const TGLTexture &texture = Find(row.Name).Texture;
    EXPECT_EQ(texture.Image().size(), QSize(row.Size, row.Size)) << row.Name;
    EXPECT_EQ(texture.Enabled, row.Enabled) << row.Name;
    EXPECT_EQ(texture.MappingMode, row.Mapping) << row.Name;
    // Every textured row shares the linear-mipmap-nearest minifying filter and the modulate mode.
    EXPECT_EQ(texture.MinFilter, miLinearMipmapNearest) << row.Name;
    EXPECT_EQ(texture.TextureMode, tmModulate) << row.Name;
  }
  // A material with no picture column has no image at all.
  EXPECT_FALSE(Find("Metal").Texture.HasImage());
  // The two face materials hold different pictures, not one shared image.
  EXPECT_NE(Find("FaceBrown").Texture.Image(), Find("FaceYellow").Texture.Image());
}

}  // namespace
