/*
 * Drives a fabric through unit-dependent setters and getters and compares what was entered with
 * what is stored. Sizes go in and come out in the library's display unit but are kept in
 * millimetres on the face's texture, so the tests set the unit, call the fabric, then look at both
 * the texture and the getters. PageLibrary supplies that unit and the physical presets. A library
 * has to exist before a texture is added, because AddTexture registers the texture with the
 * current one.
 */
#include "FabricTestSupport.h"
#include "MaterialTestSupport.h"

#include "engine/material/FaceMaterial.h"
#include "engine/material/Material2D.h"
#include "engine/material/PatternPhysicalProperty.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace VeliraTest;

namespace FabricPropertiesTestDetail {

// The library side with a display unit and physical-property presets of the test's choosing.
class PageLibrary : public TestMaterialLibrary
{
public:
    // The tests below expect 2 to mean inches, 3 centimetres and 4 millimetres.
    int GetUnitMode() const override { return unitMode; }
    std::vector<const PatternPhysicalProperty*> GetPhysicalPresets() const override
    {
        // The pointers lead into presets, so a list obtained here is good only until presets is
        // assigned again or the library goes.
        std::vector<const PatternPhysicalProperty*> list;
        for (const PatternPhysicalProperty& preset : presets)
            list.push_back(&preset);
        return list;
    }
    int unitMode = 4;
    std::vector<PatternPhysicalProperty> presets;
};

PatternPhysicalProperty Preset(const char* name, float stretchWeft)
{
    PatternPhysicalProperty preset;
    preset.name = QString::fromLatin1(name);
    preset.stretchWeft = stretchWeft;
    return preset;
}

} // namespace FabricPropertiesTestDetail

using namespace FabricPropertiesTestDetail;

TEST(FabricProperties, TextureTransformSizesFollowTheUnitAndTheAspectRatioLock)
{
    UploadedImage image;
    // Declared after the image: its purge lets go of the image before the image goes.
    PageLibrary library;
    MakeImage(image, QStringLiteral("/fabrics/base.png"));
    RecordingHost host;
    Fabric fabric;
    Texture* base = AddTexture(*fabric.GetMaterial(Material2D::kFront), image, Texture::kBaseTexture);
    auto* front = static_cast<FaceMaterial*>(fabric.GetMaterial(Material2D::kFront));

    struct Case
    {
        const char* what;
        int unitMode;
        bool lock;
        bool width; // the width is entered, else the height
        float entered;
        float widthAfter; // millimetres
        float heightAfter;
    };
    // The start size is 100 x 50, a ratio of 2 to 1. With the lock a height of 25 pulls the width
    // to 50, and 2 inches become 50.8 mm wide and 25.4 mm high; without it the other side keeps
    // its start value.
    const Case cases[] = {
        {"locked width", 4, true, true, 200.f, 200.f, 100.f},
        {"locked height", 4, true, false, 25.f, 50.f, 25.f},
        {"free width", 4, false, true, 200.f, 200.f, 50.f},
        {"free height in centimetres", 3, false, false, 3.f, 100.f, 30.f},
        {"locked width in inches", 2, true, true, 2.f, 50.8f, 25.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, since the case before may have changed the ratio: "free width"
        // leaves 200 x 50.
        base->m_Width = 100.f;
        base->m_Height = 50.f;
        library.unitMode = c.unitMode;
        // The back tab edits the front while the back is not in use.
        fabric.SetTransformLockAspectRatio(Material2D::kBack, c.lock);
        EXPECT_EQ(front->m_LockAspectRatio, c.lock);
        EXPECT_EQ(fabric.GetTransformLockAspectRatio(Material2D::kFront), c.lock);
        // Counted after the lock was set, so the one refresh expected below belongs to the size
        // setter alone.
        const int refreshes = host.materialRefreshes;
        if (c.width)
            fabric.SetTransformWidth(Material2D::kBack, Texture::kBaseTexture, c.entered);
        else
            fabric.SetTransformHeight(Material2D::kBack, Texture::kBaseTexture, c.entered);
        EXPECT_FLOAT_EQ(base->m_Width, c.widthAfter);
        EXPECT_FLOAT_EQ(base->m_Height, c.heightAfter);
        EXPECT_EQ(host.materialRefreshes, refreshes + 1);
        // Millimetres per display unit: a stored width of 100 mm reads as 10 in centimetres.
        const float factor = c.unitMode == 2 ? 25.4f : c.unitMode == 3 ? 10.f : 1.f;
        EXPECT_FLOAT_EQ(fabric.GetTransformWidth(Material2D::kFront, Texture::kBaseTexture), c.widthAfter / factor);
        EXPECT_FLOAT_EQ(fabric.GetTransformHeight(Material2D::kFront, Texture::kBaseTexture), c.heightAfter / factor);
    }

    // A map type the face has not: 1 mm and 0 degrees, and the setters leave everything alone.
    library.unitMode = 3;
    // The 1 mm of a missing texture is converted like a real size, hence 0.1 in centimetres.
    EXPECT_FLOAT_EQ(fabric.GetTransformWidth(Material2D::kFront, Texture::kNormalMap), 0.1f);
    EXPECT_EQ(fabric.GetTransformAngle(Material2D::kFront, Texture::kNormalMap), 0.f);
    fabric.SetTransformWidth(Material2D::kFront, Texture::kNormalMap, 40.f);
    fabric.SetTransformAngle(Material2D::kFront, Texture::kSpecularMap, 30.f);
    EXPECT_EQ(front->FindTexture(Texture::kNormalMap), nullptr);
    EXPECT_EQ(front->FindTexture(Texture::kSpecularMap), nullptr);
    // 50.8 is what the last table case, 2 inches, left behind.
    EXPECT_FLOAT_EQ(base->m_Width, 50.8f);

    // A back face in use has its own texture and lock.
    Material* back = fabric.SetFaceInUse(true, Material2D::kBack);
    ASSERT_NE(back, nullptr);
    fabric.SetTransformLockAspectRatio(Material2D::kBack, false);
    // The last table case locked the front; unlocking the back, now in use, must not reach it.
    EXPECT_TRUE(front->m_LockAspectRatio);
    fabric.SetTransformWidth(Material2D::kBack, Texture::kBaseTexture, 1.f);
    // One centimetre is entered and 10 mm arrive on the back's own texture, while the front's
    // stays at 50.8.
    EXPECT_FLOAT_EQ(back->FindTexture(Texture::kBaseTexture)->m_Width, 10.f);
    EXPECT_FLOAT_EQ(base->m_Width, 50.8f);
}

TEST(FabricProperties, AnglesAreStoredWithinOneTurn)
{
    UploadedImage image;
    TestMaterialLibrary library;
    MakeImage(image, QStringLiteral("/fabrics/base.png"));
    Fabric fabric;
    Texture* normalMap = AddTexture(*fabric.GetMaterial(Material2D::kFront), image, Texture::kNormalMap);
    // Whole turns are added or taken off until the angle lies from 0 up to but not including 360:
    // 725 - 720 = 5, -725 + 1080 = 355, and both 360 and -360 end at 0.
    const std::pair<float, float> cases[] = {{725.f, 5.f}, {-90.f, 270.f}, {-725.f, 355.f},
                                             {360.f, 0.f}, {45.5f, 45.5f}, {-360.f, 0.f}};
    for (const auto& [entered, stored] : cases) {
        SCOPED_TRACE(entered);
        // The side is not in use, so the angle lands on the front's normal map.
        fabric.SetTransformAngle(Material2D::kSide, Texture::kNormalMap, entered);
        EXPECT_FLOAT_EQ(normalMap->m_Angle, stored);
        EXPECT_FLOAT_EQ(fabric.GetTransformAngle(Material2D::kFront, Texture::kNormalMap), stored);
    }
}

TEST(FabricProperties, RollWidthInInchesSelectsItsPreset)
{
    TestMaterialLibrary library;
    Fabric fabric;
    // 60 inches are 1524 mm, which is entry 4 of the preset table. 61 inches are not in the table,
    // so the preset falls back to 0, the custom entry.
    fabric.SetRollWidthInches(60.f);
    EXPECT_EQ(fabric.GetRollWidthPreset(), 4);
    EXPECT_FLOAT_EQ(fabric.GetRollWidth(), 1524.f);
    EXPECT_FLOAT_EQ(fabric.GetRollWidthInches(), 60.f);
    fabric.SetRollWidthInches(61.f);
    EXPECT_EQ(fabric.GetRollWidthPreset(), 0);
}

TEST(FabricProperties, PhysicalPresetsByNameAndIndex)
{
    PageLibrary library;
    Fabric fabric;
    // Read before any preset is applied, to show that choosing from an empty list leaves the value
    // alone.
    const float defaultStretch = fabric.GetStretchWeft();
    // Without presets there is nothing to choose.
    fabric.SetPhysicalPreset(0);
    EXPECT_EQ(fabric.GetStretchWeft(), defaultStretch);
    EXPECT_EQ(fabric.GetPhysicalPresetIndex(), -1);

    library.presets = {Preset("Cotton", 1000.f), Preset("Silk", 2000.f), Preset("Denim", 3000.f)};
    EXPECT_EQ(Fabric::GetPhysicalPresetNames(), (QStringList{"Cotton", "Silk", "Denim"}));
    // The index after the call is not simply the one chosen: 7 and -1 both end at entry 0 with
    // Cotton's stretch of 1000.
    struct Case
    {
        int chosen;
        int indexAfter;
        float stretchWeft;
    };
    // An index outside the list applies the first preset.
    for (const Case& c : {Case{1, 1, 2000.f}, Case{2, 2, 3000.f}, Case{7, 0, 1000.f}, Case{-1, 0, 1000.f}}) {
        SCOPED_TRACE(c.chosen);
        fabric.SetPhysicalPreset(c.chosen);
        EXPECT_EQ(fabric.GetPhysicalPresetIndex(), c.indexAfter);
        EXPECT_EQ(fabric.GetStretchWeft(), c.stretchWeft);
    }
    // A fabric whose preset name the list does not hold shows no entry.
    fabric.physical.name = QStringLiteral("Wool");
    // The index is found through the name, so changing the name alone is enough to lose it.
    EXPECT_EQ(fabric.GetPhysicalPresetIndex(), -1);
}
