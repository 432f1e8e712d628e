/*
 * Tests the fabric itself: its names and faces, roll width, copying and comparing, physical
 * parameters, textures and opacity, and its place in the fabric library. A RecordingHost shows
 * what the fabric reports upwards, while some steps run without one to show that the values change
 * all the same. A recurring rule is that a face not in use answers with the front material, so a
 * call for the back or side may act on the front. Declaration order matters throughout, because
 * hosts, libraries and images have to outlive the fabrics and textures that use them.
 */
#include "engine/material/Fabric.h"
#include "FabricTestSupport.h"
#include "MaterialTestSupport.h"
#include "engine/core/FabricLibrary.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IFabricHost.h"
#include "engine/material/Image.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace FabricTestDetail {

using VeliraTest::AddTexture;
using VeliraTest::MakeImage;
using VeliraTest::RecordingHost;

} // namespace FabricTestDetail

using namespace FabricTestDetail;

TEST(Fabric, NamesFollowTheFabricAndItsFacesInUse)
{
    RecordingHost host;
    Fabric fabric;
    // The id differs from fabric to fabric, so the expected names are built from it instead of
    // being written out.
    const QString id = QString::number(fabric.id);
    EXPECT_EQ(fabric.type, ElementType::Fabric);
    EXPECT_EQ(fabric.GetName(), "Fabric" + id);
    Material* front = fabric.GetMaterial(0);
    ASSERT_NE(front, nullptr);
    // A face material is called after its fabric, its face and the fabric's id, so renaming the
    // fabric has to rename the materials too.
    EXPECT_EQ(front->name, "Fabric" + id + "_FRONT_" + id);
    // Faces not in use show the front material.
    EXPECT_EQ(fabric.GetMaterial(1), front);
    EXPECT_EQ(fabric.GetMaterial(2), front);

    // Taking a face into use returns its own material; from here on index 1 no longer leads to the
    // front, while index 2 still does.
    Material* back = fabric.SetFaceInUse(true, 1);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, front);
    EXPECT_TRUE(fabric.useBackFace);
    EXPECT_EQ(fabric.GetMaterial(1), back);
    EXPECT_EQ(back->name, "Fabric" + id + "_BACK_" + id);
    EXPECT_EQ(fabric.GetMaterial(2), front);

    fabric.SetName(QStringLiteral("Denim"));
    EXPECT_EQ(front->name, "Denim_FRONT_" + id);
    EXPECT_EQ(back->name, "Denim_BACK_" + id);
    // One entry only: neither the automatic first name nor taking the back into use was reported
    // as a rename.
    EXPECT_EQ(host.renamed, std::vector<QString>{QStringLiteral("Denim")});

    // Giving the face up returns null, and index 1 leads to the front again.
    EXPECT_EQ(fabric.SetFaceInUse(false, 1), nullptr);
    EXPECT_FALSE(fabric.useBackFace);
    EXPECT_EQ(fabric.GetMaterial(1), front);

    // The naming constructors: a file's base name, the library's unique or next name.
    EXPECT_EQ(Fabric(QStringLiteral("/fabrics/Heavy.Denim.zfab"), false, false, false, false).GetName(), "Heavy");
    // The host answers here: it appends _2 for a unique name. The file path above needs no host
    // and is cut at the first dot, so Heavy.Denim.zfab becomes Heavy.
    EXPECT_EQ(Fabric(QStringLiteral("Silk"), true, true, false, false).GetName(), "Silk_2");
    // The text Silk is passed over and the host's next element name is used. The fourth argument
    // sets the aspect ratio lock on the fabric and on its front face.
    const Fabric locked(QStringLiteral("Silk"), true, false, true, false);
    EXPECT_EQ(locked.GetName(), "FABRIC_7");
    EXPECT_TRUE(locked.lockAspectRatio);
    EXPECT_TRUE(locked.GetMaterial2D(0)->m_Front->m_LockAspectRatio);
}

TEST(Fabric, RollWidthSnapsToThePresetTable)
{
    struct Case
    {
        const char* what;
        float width;
        int preset;
        float expectedWidth;
    };
    // Table entries are inches times 25.4: 60 gives 1524 and 44 gives 1117.6. A width outside the
    // table is kept as entered and reported as preset 0.
    const Case widths[] = {
        {"60 inches", 1524.f, 4, 1524.f},
        {"not in the table", 1500.f, 0, 1500.f},
        {"44 inches", 1117.6f, 1, 1117.6f},
    };
    for (const Case& c : widths) {
        SCOPED_TRACE(c.what);
        Fabric fabric;
        fabric.SetRollWidth(c.width);
        EXPECT_EQ(fabric.GetRollWidthPreset(), c.preset);
        EXPECT_FLOAT_EQ(fabric.GetRollWidth(), c.expectedWidth);
    }
    Fabric fabric;
    // Preset 3 is 58 inches, 58 x 25.4 = 1473.2 mm.
    fabric.SetRollWidthPreset(3);
    EXPECT_FLOAT_EQ(fabric.GetRollWidth(), 1473.2f);
    fabric.SetRollWidthInches(50.f);
    EXPECT_EQ(fabric.GetRollWidthPreset(), 0);
    // Choosing the custom entry changes no width, so the 50 inches entered before remain.
    fabric.SetRollWidthPreset(0);
    EXPECT_FLOAT_EQ(fabric.GetRollWidthInches(), 50.f);
    // The place in this list is the preset number used above, with Custom at 0.
    EXPECT_EQ(Fabric::GetRollWidthPresetNames(),
              QStringList({"Custom", "44\"", "55\"", "58\"", "60\"", "62\"", "70\""}));
}

TEST(Fabric, CopyingAndComparing)
{
    Fabric source;
    source.SetName(QStringLiteral("Source"));
    // The side is taken into use so that the copy has a face setting and a second material to
    // carry over.
    source.SetFaceInUse(true, 2);
    source.GetMaterial(0)->m_BaseColor = {0.1f, 0.2f, 0.3f};
    source.physical.shear = 321.f;
    source.sourcePath = QStringLiteral("/fabrics/a.zfab");

    Fabric target;
    target.SetName(QStringLiteral("Target"));
    // A name and roll width unlike the source's, to show that CopyFrom leaves both with the
    // target.
    target.SetRollWidth(1500.f);
    target.CopyFrom(source, 0);
    EXPECT_EQ(target.GetName(), "Target");
    EXPECT_FLOAT_EQ(target.GetRollWidth(), 1500.f);
    EXPECT_TRUE(target.useSideFace);
    // Different materials prove that the side was copied as a face of its own and does not fall
    // back to the front.
    EXPECT_NE(target.GetMaterial(2), target.GetMaterial(0));
    EXPECT_FLOAT_EQ(target.GetMaterial(0)->m_BaseColor[1], 0.2f);
    EXPECT_FLOAT_EQ(target.physical.shear, 321.f);
    // Name and roll width differ at this point, so neither counts in the comparison.
    EXPECT_TRUE(target.IsEqual(source));

    // The copy constructor names the copy anew.
    const Fabric copy(source);
    EXPECT_EQ(copy.GetName(), "Fabric" + QString::number(copy.id));
    EXPECT_TRUE(copy.IsEqual(source));

    // Fabrics that differ only in their source files are equal only to the default fabric.
    target.sourcePath = QStringLiteral("/fabrics/b.zfab");
    EXPECT_FALSE(target.IsEqual(source));
    target.isDefaultFabric = true;
    EXPECT_TRUE(target.IsEqual(source));
    // Being the default fabric excuses a different source file but not a different physical value.
    target.physical.shear = 1.f;
    EXPECT_FALSE(target.IsEqual(source));

    // Back to basics: plain faces and default values; name and roll stay.
    target.ResetToBasic();
    EXPECT_FALSE(target.useSideFace);
    // With the side out of use both indexes lead to the front again.
    EXPECT_EQ(target.GetMaterial(2), target.GetMaterial(0));
    EXPECT_FLOAT_EQ(target.physical.shear, PatternPhysicalProperty().shear);
    EXPECT_TRUE(target.sourcePath.isEmpty());
    EXPECT_EQ(target.GetName(), "Target");
    EXPECT_FLOAT_EQ(target.GetRollWidth(), 1500.f);
}

TEST(Fabric, ParametersArePushedInTheirOrder)
{
    Fabric fabric;
    // Without a host only the value changes.
    fabric.SetFriction(0.5f);
    EXPECT_FLOAT_EQ(fabric.GetFriction(), 0.5f);

    RecordingHost host;
    PatternPhysicalProperty property;
    property.name = QStringLiteral("Wool");
    const float values[12] = {1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f, 10.f, 11.f, 12.f};
    // The order is that of the host's Parameter values: position i must be pushed as parameter i.
    // The getters below follow the same order, so a new parameter has to go into the same place in
    // all three arrays.
    float* fields[12] = {&property.density,
                         &property.stretchWeft,
                         &property.stretchWarp,
                         &property.shear,
                         &property.bendingWeft,
                         &property.bendingWarp,
                         &property.bucklingRatioWeft,
                         &property.bucklingRatioWarp,
                         &property.internalDamping,
                         &property.friction,
                         &property.bucklingStiffnessWeft,
                         &property.bucklingStiffnessWarp};
    for (int i = 0; i < 12; ++i)
        *fields[i] = values[i];
    fabric.SetPhysicalProperty(property);

    EXPECT_EQ(fabric.physical.name, "Wool");
    const float got[12] = {fabric.GetDensity(),
                           fabric.GetStretchWeft(),
                           fabric.GetStretchWarp(),
                           fabric.GetShear(),
                           fabric.GetBendingWeft(),
                           fabric.GetBendingWarp(),
                           fabric.GetBucklingRatioWeft(),
                           fabric.GetBucklingRatioWarp(),
                           fabric.GetInternalDamping(),
                           fabric.GetFriction(),
                           fabric.GetBucklingStiffnessWeft(),
                           fabric.GetBucklingStiffnessWarp()};
    // Must hold before the loop, which indexes pushed up to 11.
    ASSERT_EQ(host.pushed.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(got[i], values[i]);
        EXPECT_EQ(host.pushed[std::size_t(i)].first, &fabric);
        EXPECT_EQ(int(host.pushed[std::size_t(i)].second), i);
    }
    // The scaled fabrics are updated once for the whole property, not once per parameter.
    EXPECT_EQ(host.scaledUpdates, 1);
}

TEST(Fabric, FaceTexturesAndOpacity)
{
    VeliraTest::UploadedImage image;
    // Declared after the image: its purge lets go of the image before the image goes.
    const VeliraTest::TestMaterialLibrary library;
    MakeImage(image, QStringLiteral("/fabrics/base.png"));
    Fabric fabric;
    // Without a base texture: angle 0, size 1 x 1, and setting a size changes nothing.
    float width = 0.f;
    float height = 0.f;
    // There is no texture to take 30 x 40, so the getter must still write 1 into both outputs,
    // replacing the zeros.
    fabric.SetTextureSize(0, 30.f, 40.f, Texture::kBaseTexture);
    fabric.GetTextureSize(0, width, height, Texture::kBaseTexture);
    EXPECT_EQ(width, 1.f);
    EXPECT_EQ(height, 1.f);
    EXPECT_EQ(fabric.GetTextureAngle(0, Texture::kBaseTexture), 0.f);

    RecordingHost host;
    // The host reports the fabric as lying on a placeable pattern whatever is asked, so the
    // answers below depend on used2 and on the base image: both are needed.
    fabric.used2 = true;
    EXPECT_FALSE(fabric.HasPlaceablePattern()); // no image to place yet
    Texture* base = AddTexture(*fabric.GetMaterial(0), image, Texture::kBaseTexture);
    EXPECT_TRUE(fabric.HasPlaceablePattern());
    fabric.used2 = false;
    EXPECT_FALSE(fabric.HasPlaceablePattern());
    base->SetAngle(45.f);
    fabric.SetTextureSize(1, 30.f, 40.f, Texture::kBaseTexture); // the back shows the front
    fabric.GetTextureSize(0, width, height, Texture::kBaseTexture);
    EXPECT_EQ(width, 30.f);
    EXPECT_EQ(height, 40.f);
    // The side is not in use and shows the front's angle, while a map type without a texture gives
    // 0.
    EXPECT_EQ(fabric.GetTextureAngle(2, Texture::kBaseTexture), 45.f);
    EXPECT_EQ(fabric.GetTextureAngle(0, Texture::kNormalMap), 0.f);

    // Opacity reaches the faces in use only; the back face copied the front's texture as its own.
    Material* side = fabric.SetFaceInUse(true, 2);
    ASSERT_NE(side, nullptr);
    ASSERT_NE(side->FindTexture(Texture::kBaseTexture), nullptr);
    // Same kind of map but another object, so later edits of one face's texture need not touch the
    // other's.
    EXPECT_NE(side->FindTexture(Texture::kBaseTexture), base);
    fabric.SetOpacityPercent(40);
    EXPECT_EQ(fabric.GetOpacityPercent(), 40);
    // Percent becomes the fourth diffuse component: 40 gives 0.4.
    EXPECT_FLOAT_EQ(side->m_DiffuseFront[3], 0.4f);
    fabric.SetFaceInUse(false, 2);
    // With the side given up, the front alone takes the new value and the getter returns it.
    fabric.SetOpacityPercent(75);
    EXPECT_EQ(fabric.GetOpacityPercent(), 75);
}

TEST(Fabric, TheLibraryFindsFabricsAndTheSelectedOnes)
{
    Fabric first;
    Fabric second;
    Fabric third;
    FabricLibrary library;
    library.push_back(&first);
    library.push_back(&second);
    library.push_back(&third);
    EXPECT_EQ(library.IndexOf(&third), 2);
    // Being selected is not enough: third is selected too, but it is hidden and must be left out.
    // Selecting first through Select() leaves second's flag standing.
    second.selected = true;
    third.selected = true;
    third.visible = false;
    first.Select();
    std::vector<Fabric*> selected;
    library.GetSelectedFabrics(selected);
    // The result follows the order of the library, not the order in which the fabrics were
    // selected.
    EXPECT_EQ(selected, (std::vector<Fabric*>{&first, &second}));
}

TEST(Fabric, ATextureChangeUndoneOnAFaceRefreshesTheFabricsPatterns)
{
    // The library answers that the face belongs to the fabric.
    class OwnerLibrary : public VeliraTest::TestMaterialLibrary
    {
    public:
        Element* FindMaterialOwner(const Material* material) override
        {
            // Answers for the front material of the one known fabric and with null for anything
            // else, including the time before owner is set.
            return owner != nullptr && owner->GetMaterial(0) == material ? owner : nullptr;
        }
        Fabric* owner = nullptr;
    };
    OwnerLibrary library;
    RecordingHost host;
    Fabric fabric;
    // Set before the texture changes, as the owner is looked up to find which fabric has to
    // refresh.
    library.owner = &fabric;
    auto* texture = new Texture(QString(), QString());
    // The texture is registered with the library before a face uses it.
    library.AddTexture(texture);
    fabric.GetMaterial(0)->ReplaceTexture(texture, Texture::kBaseTexture);
    EXPECT_EQ(fabric.GetMaterial(0)->FindTexture(Texture::kBaseTexture), texture);
    // Exactly one refresh, caused by ReplaceTexture; building the fabric caused none.
    EXPECT_EQ(host.materialRefreshes, 1);
}
