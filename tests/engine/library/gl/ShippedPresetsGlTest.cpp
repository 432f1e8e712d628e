// The presets the program ships in its program folder ("Preset", copied beside this test program
// as beside the program), read as a new scene reads them: every file reads with the program's own
// readers without a message, carries sensible values, and brings the pictures it names; the
// pictures the program loads by fixed names are there at the sizes their users expect.
#include "support/GlTestContext.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/ElementType.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/material/Texture.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

namespace shipped_presets_test {

// Every test runs against a library that SetUp empties and initialises again, so the presets are
// read afresh each time and nothing a test does to them reaches the next one. The tests look at
// the result through the static lists of Library.
class ShippedPresets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The context has to be current before Initialize, as the presets bring textures. A failed
        // ASSERT here ends SetUp, and the test body is then skipped, while TearDown still runs.
        ASSERT_EQ(gl.MakeCurrent(), "");
        ASSERT_TRUE(QFileInfo(GetProgramFolderPath() + QStringLiteral("Preset")).isDir())
            << "the program data is copied beside the test program";
        Library::ReleaseAll();
        // The colorways are emptied in a step of their own, so that Initialize starts without
        // those of an earlier scene.
        Library::GetMaterialStore().GetColorways().m_Coordinations.clear();
        // The recorder has to exist before Initialize to catch what the readers tell. It goes with
        // the end of SetUp, so a test that reads more files sets up its own.
        VeliraTest::RecordingMessageBoxService boxes;
        Library::Initialize();
        // ADD_FAILURE does not stop the run: each message is reported, and the test body still
        // follows.
        for (const auto& box : boxes.shown)
            ADD_FAILURE() << "a new scene told: " << qPrintable(box.request.text);
    }
    void TearDown() override { Library::ReleaseAll(); }

    // The folder path is joined without a separator, so it has to end in one, and the relative
    // path must not start with one.
    static QString PresetFile(const QString& relative)
    {
        return GetProgramFolderPath() + QStringLiteral("Preset/") + relative;
    }

    // As a member, the context is made before SetUp and destroyed after TearDown, so it outlives
    // the textures that ReleaseAll lets go of.
    VeliraTest::GlTestContext gl;
};

// The size in millimetres a texture's picture covers.
QSizeF MillimetresOf(const Texture& texture)
{
    float width = 0.f;
    float height = 0.f;
    texture.GetImageSize(width, height);
    return {width, height};
}

} // namespace shipped_presets_test

using namespace shipped_presets_test;

// Checks ranges and relations rather than exact values, so a preset may be retuned as long as it
// still behaves like cloth. Only the preset a new fabric is named after has to match in full.
TEST_F(ShippedPresets, EveryFabricPhysicsPresetIsARealFabricAndTheNewFabricFindsItsOwn)
{
    const auto& presets = Library::PhysicalPresets();
    ASSERT_GE(presets.size(), 5u);
    for (const auto& preset : presets) {
        SCOPED_TRACE(qPrintable(preset->name));
        // Between a chiffon's 30 and a leather's 1000 grams a square metre.
        EXPECT_GE(preset->density, 0.00003f);
        // Densities are in grams a square millimetre: 1000 g spread over the 1,000,000 square
        // millimetres of a square metre give 0.001, and 30 g give 0.00003.
        EXPECT_LE(preset->density, 0.001f);
        for (const float stiffness :
             {preset->stretchWeft, preset->stretchWarp, preset->shear, preset->bendingWeft, preset->bendingWarp}) {
            // Tested apart from the sign because positive infinity would pass the comparison with
            // zero.
            EXPECT_TRUE(std::isfinite(stiffness));
            EXPECT_GT(stiffness, 0.f);
        }
        // A cloth gives more easily to bending than to stretching, and shears more easily than it
        // stretches.
        EXPECT_LT(preset->bendingWeft, preset->stretchWeft);
        EXPECT_LT(preset->shear, preset->stretchWarp);
        EXPECT_GT(preset->friction, 0.f);
        EXPECT_LT(preset->friction, 1.f);
        EXPECT_GT(preset->bucklingRatioWeft, 0.f);
        EXPECT_LE(preset->bucklingRatioWeft, 1.f);
    }
    // A new fabric's physics are the preset it is named after.
    const int own = Library::FindPhysicalPropertyPresetIndex(PatternPhysicalProperty().name);
    // Asserted before the cast below: a negative index turned into std::size_t would become a huge
    // one and read far outside the list.
    ASSERT_GE(own, 0);
    EXPECT_TRUE(presets[std::size_t(own)]->IsEqual(PatternPhysicalProperty()));
    const int denim = Library::FindPhysicalPropertyPresetIndex(QStringLiteral("Denim"));
    const int silk = Library::FindPhysicalPropertyPresetIndex(QStringLiteral("Silk_Charmeuse"));
    ASSERT_GE(denim, 0);
    ASSERT_GE(silk, 0);
    // Ratios keep the two cloths apart without fixing their weights: next to a silk of 60 grams a
    // square metre, the denim has to weigh more than 240.
    EXPECT_GT(presets[std::size_t(denim)]->density, 4 * presets[std::size_t(silk)]->density);
    EXPECT_GT(presets[std::size_t(denim)]->bendingWarp, 10 * presets[std::size_t(silk)]->bendingWarp);
}

// Cost is taken as simulation count times solver iterations. The names are listed from cheapest to
// dearest, and starting from 0 also requires the first to cost something.
TEST_F(ShippedPresets, TheSimulationQualitiesAreThereByNameAndCostMoreAsTheyGetBetter)
{
    float lastCost = 0.f;
    for (const char* name : {"Fast", "Normal", "Complete", "Best"}) {
        SCOPED_TRACE(name);
        const int index = Library::FindSimulationPropertiesIndex(QLatin1String(name));
        ASSERT_GE(index, 0);
        const SimulationProperties& quality = *Library::SimulationPresets()[std::size_t(index)];
        // The file keeps six decimals.
        EXPECT_NEAR(quality.timeStep, SimulationProperties().timeStep, 1e-6f);
        const float cost = float(quality.numberOfSimulation) * float(quality.parameters.cgIterationCount);
        // Strictly greater, so two qualities of equal cost fail: 2 x 15 after 1 x 30 is no step
        // up.
        EXPECT_GT(cost, lastCost);
        lastCost = cost;
    }
    // "Normal" is what a new scene simulates with, so its settings show it as their preset.
    const SimulationProperties& normal =
        *Library::SimulationPresets()[std::size_t(Library::FindSimulationPropertiesIndex(QStringLiteral("Normal")))];
    // The index of "Normal" was cast above without a check of its own, because the loop has
    // already left the test if that name is not found.
    EXPECT_EQ(normal.ToRecord(), SimulationProperties().ToRecord());
    // The right side is known to be a real index by now, so a preset name that is not found cannot
    // match it by both being negative.
    EXPECT_EQ(Library::FindSimulationPropertiesIndex(Library::GetSimulationSettings().presetName),
              Library::FindSimulationPropertiesIndex(QStringLiteral("Normal")));
}

TEST_F(ShippedPresets, TheRenderSizesIncludeTheCustomOneTheRenderPageKeeps)
{
    const int custom = Library::FindRenderPropertiesIndex(QStringLiteral("Custom"));
    ASSERT_GE(custom, 0);
    const RenderProperties& preset = *Library::RenderPresets()[std::size_t(custom)];
    // The custom size has to equal what a default-constructed RenderProperties holds, so a change
    // to those defaults needs the preset file changed with it.
    EXPECT_EQ(preset.width, RenderProperties().width);
    EXPECT_EQ(preset.height, RenderProperties().height);
    EXPECT_GE(Library::RenderPresets().size(), 3u);
    for (const auto& size : Library::RenderPresets()) {
        SCOPED_TRACE(qPrintable(size->name));
        EXPECT_GT(size->width, 0.f);
        EXPECT_GT(size->height, 0.f);
        EXPECT_TRUE(size->unit >= 0 && size->unit <= 3);
    }
}

// A stitch preset brings its picture, and the stitch texture made from it spans the stitch's repeat
// and thickness (a zigzag's or overlock's length and width) in pixels of the picture's resolution.
TEST_F(ShippedPresets, EveryStitchPresetReadsWithItsPictureAndMakesItsTexture)
{
    ASSERT_GE(Library::StitchPresetNames().size(), 4);
    for (int i = 0; i < Library::StitchPresetNames().size(); ++i) {
        const QString file = Library::StitchPresetNames()[i];
        SCOPED_TRACE(qPrintable(file));
        // A recorder for each round ties a message to the preset being read in that round.
        VeliraTest::RecordingMessageBoxService boxes;
        StitchProperty* stitch = Library::GetStitchProperty(i);
        ASSERT_NE(stitch, nullptr);
        // The streamed text is evaluated only when the expectation fails, that is when the list
        // has a front to read.
        EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
        EXPECT_EQ(stitch->m_PresetName, QFileInfo(file).completeBaseName());
        EXPECT_FALSE(stitch->m_TypeName.isEmpty());
        EXPECT_TRUE(stitch->m_InUse);
        EXPECT_TRUE(QFileInfo::exists(stitch->m_ImagePath));
        EXPECT_FALSE(QImage(stitch->m_ImagePath).isNull());
        EXPECT_GT(stitch->m_Length, 0.f);
        EXPECT_GT(stitch->m_ThreadThickness, 0.f);
        Material* thread = stitch->GetMaterial();
        ASSERT_NE(thread, nullptr);
        const Texture* texture = thread->FindTexture(Texture::kBaseTexture);
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(texture->GetImage(), nullptr);
        const int width = texture->GetImage()->m_Width;
        const int height = texture->GetImage()->m_Height;
        // Pictures store dots a metre: 11811 of them, which is 300 dpi, make 11.811 a millimetre.
        const float dotsPerMillimetre = float(QImage(stitch->m_ImagePath).dotsPerMeterX()) / 1000.f;
        const float across =
            StitchProperty::IsPickedType(stitch->m_TypeName) ? stitch->m_StitchWidth : stitch->m_ThreadThickness;
        // Other stitches repeat after the stitch and its gap. At 10 dots a millimetre, length 3
        // and space 1 give 40 pixels, where a picked type of length 3 gives 30.
        const float along =
            StitchProperty::IsPickedType(stitch->m_TypeName) ? stitch->m_Length : stitch->m_Length + stitch->m_Space;
        // Texture sizes are whole pixels while the product is not, so the tolerance leaves room
        // for rounding.
        EXPECT_NEAR(width, along * dotsPerMillimetre, 1.5f);
        EXPECT_NEAR(height, across * dotsPerMillimetre, 1.5f);
        EXPECT_GE(height, 8) << "the thread is drawn at a resolution that keeps its look";
    }
    EXPECT_GE(Library::FindStitchPresetIndex(QStringLiteral("Basic.STP")), 0);
    EXPECT_EQ(Library::ThreadPresets().size(), 8u);
}

TEST_F(ShippedPresets, EveryMultiStitchAndTopstitchStyleSewsAtLeastOneStitch)
{
    ASSERT_GE(Library::MultiStitchPresetNames().size(), 2);
    // Counting starts at 1, so entry 0 is not read here; the size of at least 2 asserted above
    // makes sure the loop runs.
    for (int i = 1; i < Library::MultiStitchPresetNames().size(); ++i) {
        SCOPED_TRACE(qPrintable(Library::MultiStitchPresetNames()[i]));
        VeliraTest::RecordingMessageBoxService boxes;
        const MultiStitchProperty* stitches = Library::GetMultiStitchProperty(i);
        ASSERT_NE(stitches, nullptr);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(stitches->presetName, QFileInfo(Library::MultiStitchPresetNames()[i]).completeBaseName());
        ASSERT_EQ(stitches->m_Stitches.size(), 5u);
        ASSERT_EQ(stitches->m_Puckerings.size(), 5u);
        int inUse = 0;
        // Only slots in use need a picture that exists, whereas the puckerings below need a
        // texture in all five slots.
        for (const SewingStyleStitchProperty* stitch : stitches->m_Stitches)
            if (stitch->m_InUse) {
                ++inUse;
                EXPECT_TRUE(QFileInfo::exists(stitch->m_ImagePath)) << qPrintable(stitch->m_ImagePath);
            }
        EXPECT_GE(inUse, 1);
        for (const PuckeringProperty* puckering : stitches->m_Puckerings)
            EXPECT_NE(puckering->m_Texture, nullptr);
    }
    const auto& styles = Library::TopStitchStylePresets();
    ASSERT_GE(styles.size(), 1u);
    for (const TopStitchStyleProperty* style : styles) {
        SCOPED_TRACE(qPrintable(style->name));
        ASSERT_NE(style->stitchDefinition, nullptr);
        EXPECT_GE(style->CountStitchesInUse(), 1);
        ASSERT_NE(style->preview, nullptr);
        EXPECT_EQ(style->preview->size(), QSize(36, 36));
    }
}

TEST_F(ShippedPresets, TheSeamAllowancesFollowNoneAndEachPuckersWithItsPicture)
{
    const auto& presets = Library::SeamAllowancePresets();
    ASSERT_GE(presets.size(), 3u);
    EXPECT_EQ(presets.front()->m_Name, QStringLiteral("None"));
    // Entry 0 is "None" and is left out, as the puckering asked for here is expected only of the
    // entries after it.
    for (std::size_t i = 1; i < presets.size(); ++i) {
        SCOPED_TRACE(qPrintable(presets[i]->m_Name));
        ASSERT_NE(presets[i]->m_Puckering, nullptr);
        EXPECT_EQ(presets[i]->m_Puckering->type, ElementType::SeamAllowancePuckering);
        ASSERT_NE(presets[i]->m_Puckering->m_Texture, nullptr);
        EXPECT_NE(presets[i]->m_Puckering->m_Texture->GetImage(), nullptr);
    }
}

// Every puckering preset of either kind, the puckering a new stitch slot starts with and the seam
// allowance strip load a picture a few centimetres long and about a centimetre across.
TEST_F(ShippedPresets, EveryPuckeringPictureTheProgramNamesLoadsAtABandsSize)
{
    struct Kind
    {
        int type;
        int presets;
    };
    for (const Kind kind : {Kind{ElementType::PuckeringProperty, 10}, Kind{ElementType::SeamAllowancePuckering, 6}}) {
        for (int preset = 1; preset <= kind.presets; ++preset) {
            SCOPED_TRACE(testing::Message() << "type " << kind.type << " preset " << preset);
            PuckeringProperty puckering;
            puckering.type = kind.type;
            // The type is set first because a preset number means something only within its kind:
            // 1 to 10 for one, 1 to 6 for the other.
            puckering.SetPreset(preset);
            ASSERT_NE(puckering.m_Texture, nullptr) << qPrintable(puckering.m_ImagePath);
            const QSizeF size = MillimetresOf(*puckering.m_Texture);
            // The bounds are millimetres, not pixels, so a picture saved with a wrong resolution
            // fails even if its pixels are right.
            EXPECT_GE(size.width(), 10.0);
            EXPECT_LE(size.width(), 60.0);
            EXPECT_GE(size.height(), 5.0);
            EXPECT_LE(size.height(), 20.0);
        }
    }
    const MultiStitchProperty fresh;
    for (const PuckeringProperty* puckering : fresh.m_Puckerings)
        EXPECT_NE(puckering->m_Texture, nullptr);
    EXPECT_FALSE(QImage(PresetFile(QStringLiteral("Sewing/Puckering_Image/seam_allowance/sijub01.jpg"))).isNull());
}

// The default styles, the swatch and style bases and the default stitch picture.
TEST_F(ShippedPresets, TheFilesTheProgramLoadsByNameAreThere)
{
    const ButtonHeadStyle* button = Library::ButtonStyles().defaultStyle;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name, QStringLiteral("Default_Button"));
    EXPECT_GT(button->width, 5.f);
    EXPECT_GE(button->holeCount, 2);
    const ButtonHoleStyle* hole = Library::ButtonHoleStyles().defaultStyle;
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->name, QStringLiteral("Default_Buttonhole"));
    EXPECT_GT(hole->length, button->width) << "the hole takes the button";

    const std::unique_ptr<QImage> swatch = Library::MakeFabricThumbnail(QString(), vec3(1.f, 0.f, 0.f), false);
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->size(), QSize(70, 70));
    // Red-only cloth in the middle, the cover's own colour in the corner.
    const QRgb middle = swatch->pixel(35, 35);
    // Red has only a lower bound, which leaves room for shading, while green has to be exactly 0
    // because the colour passed in has none.
    EXPECT_GT(qRed(middle), 150);
    EXPECT_EQ(qGreen(middle), 0);
    // The swatch pixel is expected to be opaque, so the cover's alpha byte is set to full before
    // comparing: 0x00ffffff would count as 0xffffffff.
    EXPECT_EQ(swatch->pixel(0, 0),
              QImage(PresetFile(QStringLiteral("DefaultImage/fab_cover.png"))).pixel(0, 0) | 0xff000000u);

    EXPECT_EQ(QImage(TopStitchStyleProperty::GetDefaultPreviewPath()).size(), QSize(36, 36));
    EXPECT_EQ(QImage(TopStitchStyleProperty::GetFilePreviewBasePath()).size(), QSize(72, 36));

    StitchProperty stitch;
    // The material set is added before InitializeDefaults, so that there is a material to carry
    // the default picture as its base texture.
    stitch.AddMaterial2D();
    stitch.InitializeDefaults();
    ASSERT_NE(stitch.GetMaterial(), nullptr);
    EXPECT_NE(stitch.GetMaterial()->FindTexture(Texture::kBaseTexture), nullptr) << qPrintable(stitch.m_ImagePath);
}
