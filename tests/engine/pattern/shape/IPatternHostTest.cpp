#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"

#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/scene/ColorAndStyle.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Velira;

// Drawing code that still asks for appearance values by name gets what the appearance file set,
// through the built-in pattern host and material library alike; a material initialised after the
// change takes the new selected colours.
TEST(IPatternHost, BuiltInAnswersFollowTheAppearanceFile)
{
    ColorAndStyle reset;
    const IPatternHost& host = IPatternHost::Get();
    EXPECT_EQ(host.GetAppearanceValue("UVGuideLineWidth"), 2.f);
    EXPECT_EQ(host.GetAppearanceValue("AttachToAvatarTapeClothLineWidth"), 4.f);
    EXPECT_EQ(host.GetAppearanceValue("NoSuchValue"), 1.f);
    EXPECT_EQ(host.GetAppearanceColor("NoSuchColour").w, 1.f);

    QTemporaryDir folder;
    QFile file(folder.filePath("style.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<Style><PinColor R="0" G="51" B="102" A="255"/><UVGuideLineWidth Value="6"/>)"
               R"(<AVATAR_SELECTED_AMBIENT R="0" G="0" B="255" A="255"/></Style>)");
    file.close();
    ASSERT_TRUE(ColorAndStyle::LoadFromFile(file.fileName()));

    const vec4 pin = host.GetAppearanceColor("PinColor");
    EXPECT_FLOAT_EQ(pin.y, 0.2f);
    EXPECT_FLOAT_EQ(pin.z, 0.4f);
    EXPECT_EQ(host.GetAppearanceValue("UVGuideLineWidth"), 6.f);
    EXPECT_EQ(IPatternHost::DefaultAppearanceColor("PinColor").z, pin.z);
    EXPECT_EQ(IMaterialLibrary::Get().GetAppearanceColor("AVATAR_SELECTED_AMBIENT"),
              (std::array<float, 4>{0.f, 0.f, 1.f, 1.f}));
    Material material;
    material.InitializeDefaults();
    EXPECT_EQ(material.m_SelectedAmbient, (Material::Rgba{0.f, 0.f, 1.f, 1.f}));

    ColorAndStyle back;
    EXPECT_FLOAT_EQ(host.GetAppearanceColor("PinColor").x, 218.f / 255.f);
}

// A shape takes its kind's colour when it is made: a reloaded appearance file changes the shapes made
// afterwards, not the ones that exist.
TEST(IPatternHost, ShapesMadeAfterAReloadTakeTheNewColour)
{
    ColorAndStyle reset;
    const Shape2D before;
    QTemporaryDir folder;
    QFile file(folder.filePath("style.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<Style><InternalShapeColor R="0" G="255" B="0" A="255"/></Style>)");
    file.close();
    ASSERT_TRUE(ColorAndStyle::LoadFromFile(file.fileName()));
    const Shape2D after;
    EXPECT_FLOAT_EQ(before.m_Color.x, 0.55f);
    EXPECT_EQ(after.m_Color.x, 0.f);
    EXPECT_EQ(after.m_Color.y, 1.f);
    ColorAndStyle back;
}
