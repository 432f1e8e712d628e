#include "engine/scene/ColorAndStyle.h"

#include "engine/scene/camera/Camera.h"
#include "support/StyleFile.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace Velira;
using Store = ColorAndStyle;

namespace ColorAndStyleTestDetail {

// Every test starts from the built-in defaults and leaves them behind.
class ColorAndStyleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ColorAndStyle reset;
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { ColorAndStyle reset; }

    QString Write(const QByteArray& text, const QString& name = QStringLiteral("style.xml"))
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    bool Load(const QByteArray& text) { return ColorAndStyle::LoadFromFile(Write(text)); }

    // Elements below a root, each loaded into a store at its defaults and then checked.
    struct LoadCase
    {
        const char* name;
        const char* elements;
        std::function<void()> check;
    };
    template <std::size_t N>
    void RunLoadCases(const LoadCase (&cases)[N])
    {
        for (const LoadCase& c : cases) {
            SCOPED_TRACE(c.name);
            ColorAndStyle reset;
            ASSERT_TRUE(Load(QByteArray("<Style Version=\"3\">") + c.elements + "</Style>"));
            c.check();
            EXPECT_TRUE(ColorAndStyle::GetLoadError().isEmpty());
        }
    }

    QTemporaryDir folder;
};

void ExpectColour(const vec4& colour, float r, float g, float b, float a)
{
    EXPECT_FLOAT_EQ(colour.x, r);
    EXPECT_FLOAT_EQ(colour.y, g);
    EXPECT_FLOAT_EQ(colour.z, b);
    EXPECT_FLOAT_EQ(colour.w, a);
}

} // namespace ColorAndStyleTestDetail

using namespace ColorAndStyleTestDetail;

TEST_F(ColorAndStyleTest, EveryKeyIsFoundByItsOwnNameOnly)
{
    const auto keys = ColorAndStyle::GetKeys();
    EXPECT_EQ(keys.size(), 122u);
    std::set<std::string> names;
    for (const ColorAndStyle::Key& key : keys) {
        SCOPED_TRACE(key.name);
        EXPECT_TRUE(names.insert(key.name).second);
        EXPECT_EQ(ColorAndStyle::FindKey(QString::fromLatin1(key.name)), &key);
    }
    EXPECT_EQ(ColorAndStyle::FindKey(u"selectedcolor"), nullptr);
    EXPECT_EQ(ColorAndStyle::FindKey(u""), nullptr);
    vec4 untouched(9.f, 9.f, 9.f, 9.f);
    EXPECT_FALSE(ColorAndStyle::FindColor(u"FieldOfView", untouched));
    EXPECT_EQ(untouched.x, 9.f);
}

// The defaults on the file's scale: fractional levels such as 140.25 are exact in the store.
TEST_F(ColorAndStyleTest, DefaultsOfEveryKind)
{
    ExpectColour(Store::SelectingColor, 69 / 255.f, 187 / 255.f, 1.f, 1.f);
    EXPECT_EQ(Store::InternalShapeColor.x, 0.55f);
    EXPECT_EQ(Store::AttachedPinColor.x, 0.5f);
    ExpectColour(Store::PatternLockColor, 0.6f, 0.6f, 0.6f, 0.58f);
    ExpectColour(Store::AVATAR_SELECTED_AMBIENT, 1.f, 1.f, 0.f, 50 / 255.f);
    ExpectColour(Store::PipingUIModifyingLineColor, 0.18f, 0.667f, 0.945f, 1.f);
    ExpectColour(Store::VL_LIGHT_SHADOW_COLOR, 0.f, 0.f, 0.f, 0.f);
    EXPECT_EQ(Store::m_Ghost2DLineWidth, 1.f);
    EXPECT_EQ(Store::TraceThreshold, 0.5f);
    EXPECT_EQ(Store::FieldOfView, 40.f);
    EXPECT_EQ(Store::PrintLayoutInsideAlpha, 0.5f);
    EXPECT_EQ(Store::PrintLayoutOutsideAlpha, 0.25f);
    EXPECT_EQ(Store::VL_SMART_PANNING_SPEED, 100);
    EXPECT_TRUE(Store::PipingUITransparent);
    EXPECT_EQ(Store::ColorwaySnapShotSize.x, 300.f);
    EXPECT_EQ(Store::ColorwaySnapShotSize.y, 400.f);
}

TEST_F(ColorAndStyleTest, FileValuesAreConvertedByTheKeysKind)
{
    const LoadCase cases[] = {
        {"colour levels over 255", R"(<SelectedColor R="255" G="0" B="127" A="300"/>)",
         [] { ExpectColour(Store::SelectedColor, 1.f, 0.f, 127 / 255.f, 300 / 255.f); }},
        {"blanks around values", R"(<GuideColor R=" 10 " G="20" B="30" A="40"/>)",
         [] { ExpectColour(Store::GuideColor, 10 / 255.f, 20 / 255.f, 30 / 255.f, 40 / 255.f); }},
        {"real colour as written", R"(<VL_LIGHT_SHADOW_COLOR R="0.5" G="128" B="0" A="1"/>)",
         [] { ExpectColour(Store::VL_LIGHT_SHADOW_COLOR, 0.5f, 128.f, 0.f, 1.f); }},
        {"real", R"(<FieldOfView Value="55.5"/>)", [] { EXPECT_EQ(Store::FieldOfView, 55.5f); }},
        {"negative real", R"(<TraceThreshold Value="-2"/>)", [] { EXPECT_EQ(Store::TraceThreshold, -2.f); }},
        {"percentage", R"(<PrintLayoutInsideAlpha Value="50"/>)",
         [] { EXPECT_FLOAT_EQ(Store::PrintLayoutInsideAlpha, 0.5f); }},
        {"whole number", R"(<VL_SMART_PANNING_SPEED Value="250"/>)",
         [] { EXPECT_EQ(Store::VL_SMART_PANNING_SPEED, 250); }},
        {"flag 0", R"(<PipingUITransparent Value="0"/>)", [] { EXPECT_FALSE(Store::PipingUITransparent); }},
        {"size", R"(<ColorwaySnapShotSize Width="640" Height="480"/>)",
         [] {
             EXPECT_EQ(Store::ColorwaySnapShotSize.x, 640.f);
             EXPECT_EQ(Store::ColorwaySnapShotSize.y, 480.f);
         }},
        {"last occurrence wins", R"(<FieldOfView Value="20"/><FieldOfView Value="30"/>)",
         [] { EXPECT_EQ(Store::FieldOfView, 30.f); }},
    };
    RunLoadCases(cases);
}

// A value that is missing or does not convert counts as 0, whatever the key held: every attribute
// of the kind is stored.
TEST_F(ColorAndStyleTest, MissingOrBadValuesCountAsZero)
{
    const LoadCase cases[] = {
        {"colour with R only", R"(<SelectingColor R="255"/>)",
         [] { ExpectColour(Store::SelectingColor, 1.f, 0.f, 0.f, 0.f); }},
        {"fractional level", R"(<SelectedColor R="127.5" G="255" B="255" A="255"/>)",
         [] { ExpectColour(Store::SelectedColor, 0.f, 1.f, 1.f, 1.f); }},
        {"level beyond 32 bits", R"(<SelectedColor R="99999999999" G="0" B="0" A="255"/>)",
         [] { ExpectColour(Store::SelectedColor, 0.f, 0.f, 0.f, 1.f); }},
        {"real colour without A", R"(<VL_LIGHT_SHADOW_COLOR R="0.5" G="x" B="1"/>)",
         [] { ExpectColour(Store::VL_LIGHT_SHADOW_COLOR, 0.5f, 0.f, 1.f, 0.f); }},
        {"percentage with a fraction", R"(<PrintLayoutInsideAlpha Value="0.5"/>)",
         [] { EXPECT_EQ(Store::PrintLayoutInsideAlpha, 0.f); }},
        {"whole number with a fraction", R"(<VL_SMART_PANNING_SPEED Value="12.5"/>)",
         [] { EXPECT_EQ(Store::VL_SMART_PANNING_SPEED, 0); }},
        {"flag not a whole number", R"(<PipingUITransparent Value="yes"/>)",
         [] { EXPECT_FALSE(Store::PipingUITransparent); }},
        {"flag with a fraction", R"(<PipingUITransparent Value="1.5"/>)",
         [] { EXPECT_FALSE(Store::PipingUITransparent); }},
        {"flag without a value", R"(<PipingUITransparent/>)", [] { EXPECT_FALSE(Store::PipingUITransparent); }},
        {"size with width only", R"(<ColorwaySnapShotSize Width="640"/>)",
         [] {
             EXPECT_EQ(Store::ColorwaySnapShotSize.x, 640.f);
             EXPECT_EQ(Store::ColorwaySnapShotSize.y, 0.f);
         }},
        {"real with a comma", R"(<FieldOfView Value="45,5"/>)", [] { EXPECT_EQ(Store::FieldOfView, 0.f); }},
        {"real not finite", R"(<FieldOfView Value="inf"/><TraceThreshold Value="nan"/>)",
         [] {
             EXPECT_EQ(Store::FieldOfView, 0.f);
             EXPECT_EQ(Store::TraceThreshold, 0.f);
         }},
        {"real too large for a float", R"(<InternalLineWidth3D Value="1e60"/>)",
         [] { EXPECT_EQ(Store::InternalLineWidth3D, 0.f); }},
        {"a later bad value replaces a good one", R"(<FieldOfView Value="20"/><FieldOfView Value="twenty"/>)",
         [] { EXPECT_EQ(Store::FieldOfView, 0.f); }},
    };
    RunLoadCases(cases);
}

// Only elements directly below the root, named exactly like a key, count; the root's own name and
// version do not matter.
TEST_F(ColorAndStyleTest, OnlyDirectChildrenNamedExactlyLikeAKeyCount)
{
    const char* ignored[] = {
        R"(<Style><fieldofview Value="10"/></Style>)",
        R"(<Style><Group><FieldOfView Value="10"/></Group></Style>)",
        R"(<FieldOfView Value="10"/>)",
        R"(<Style><!-- <FieldOfView Value="10"/> --> FieldOfView <Unknown Value="10"/></Style>)",
    };
    for (const char* text : ignored) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Load(text));
        EXPECT_EQ(Store::FieldOfView, 40.f);
    }
    for (const char* text : {R"(<Anything><FieldOfView Value="10"/></Anything>)",
                             R"(<?xml version="1.0"?><Style Version="99"><FieldOfView Value="10"/></Style>)"}) {
        SCOPED_TRACE(text);
        ColorAndStyle reset;
        EXPECT_TRUE(Load(text));
        EXPECT_EQ(Store::FieldOfView, 10.f);
    }
}

// A refused file changes nothing, not even the keys before the fault, and says why.
TEST_F(ColorAndStyleTest, RefusedFilesChangeNothingAndSayWhy)
{
    const QByteArray tooLarge = "<Style><FieldOfView Value=\"10\"/>" +
                                QByteArray(static_cast<int>(ColorAndStyle::kMaxFileSize), ' ') + "</Style>";
    const struct
    {
        const char* name;
        QString path;
        const char* reason;
    } cases[] = {
        {"no path", QString(), "no file given"},
        {"missing file", folder.filePath("none.xml"), "cannot open"},
        {"not well-formed", Write(R"(<Style><FieldOfView Value="10"/><SelectedColor R="0"></Style>)", "bad.xml"),
         "line 1, column"},
        {"two roots", Write(R"(<Style><FieldOfView Value="10"/></Style><Style/>)", "roots.xml"), "line 1"},
        {"empty file", Write("", "empty.xml"), "line"},
        {"too large", Write(tooLarge, "large.xml"), "larger than"},
        {"undeclared prefix", Write(R"(<Style><FieldOfView Value="10"/><x:Key/></Style>)", "prefix.xml"), "line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ColorAndStyle::LoadFromFile(c.path));
        EXPECT_EQ(Store::FieldOfView, 40.f);
        EXPECT_TRUE(ColorAndStyle::GetLoadError().contains(QLatin1String(c.reason)))
            << ColorAndStyle::GetLoadError().toStdString();
    }
}

// Entities that expand into huge texts are refused instead of filling the memory.
TEST_F(ColorAndStyleTest, ExpandingEntitiesAreRefused)
{
    QByteArray text = "<!DOCTYPE Style [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    for (char level = 'b'; level <= 'h'; ++level) {
        text += QByteArray("<!ENTITY ") + level + " \"";
        for (int i = 0; i < 10; ++i)
            text += QByteArray("&") + static_cast<char>(level - 1) + ";";
        text += "\">";
    }
    text += "]><Style><FieldOfView Value=\"10\" Note=\"&h;\"/></Style>";
    EXPECT_FALSE(Load(text));
    EXPECT_EQ(Store::FieldOfView, 40.f);
}

// A reload changes only what the file names: a key taken out of the file keeps its last value.
// Making a store puts everything back to the defaults.
TEST_F(ColorAndStyleTest, ReloadKeepsKeysTheFileNoLongerNames)
{
    ASSERT_TRUE(Load(R"(<Style><FieldOfView Value="25"/><TraceThreshold Value="3"/></Style>)"));
    ASSERT_TRUE(Load(R"(<Style><TraceThreshold Value="4"/></Style>)"));
    EXPECT_EQ(Store::FieldOfView, 25.f);
    EXPECT_EQ(Store::TraceThreshold, 4.f);

    ColorAndStyle reset;
    EXPECT_EQ(Store::FieldOfView, 40.f);
    EXPECT_EQ(Store::TraceThreshold, 0.5f);
}

// What the style writer makes of the store reads back into a store that was changed everywhere.
TEST_F(ColorAndStyleTest, AWrittenStyleFileReadsBackIntoEveryKey)
{
    ASSERT_TRUE(Load(VeliraTest::WriteStyleFile()));
    const QByteArray defaults = VeliraTest::WriteStyleFile();
    for (const ColorAndStyle::Key& key : ColorAndStyle::GetKeys()) {
        std::visit(
            [](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                if constexpr (std::is_same_v<T, vec4>)
                    *value = vec4(0.1f, 0.2f, 0.3f, 0.4f);
                else if constexpr (std::is_same_v<T, vec2>)
                    *value = vec2(7.f, 8.f);
                else if constexpr (std::is_same_v<T, bool>)
                    *value = !*value;
                else
                    *value = T(77);
            },
            key.value);
    }
    ASSERT_NE(VeliraTest::WriteStyleFile(), defaults);
    ASSERT_TRUE(Load(defaults));
    EXPECT_EQ(VeliraTest::WriteStyleFile(), defaults);
}

// Cameras take the field of view when they are made; those made before a change keep theirs.
TEST_F(ColorAndStyleTest, NewCamerasTakeTheFieldOfView)
{
    const Camera before;
    EXPECT_EQ(before.fieldOfView, 40.f);
    ASSERT_TRUE(Load(R"(<Style><FieldOfView Value="28"/></Style>)"));
    const Camera after;
    EXPECT_EQ(after.fieldOfView, 28.f);
    EXPECT_EQ(before.fieldOfView, 40.f);
}
