/*
 * Feeds small environment documents to a windowless scene and checks what reaches the wind, the
 * lights, the ground parameters and the background. The fixture writes each text to a file of its
 * own in a temporary folder and passes the path to LoadEnvironment, so opening and parsing the
 * file are tested too. The wind controller and the ground parameters belong to the library rather
 * than to the scene, so the fixture has to reset them between tests. The cases run from a complete
 * document through defaults and partial documents to files that are refused.
 */
#include "WindowlessScene.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/library/Library.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/wind/WindController.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace SceneGraphEnvironmentFileTestDetail {

// A scene without a wind controller; the wind a file brings is taken back from the library, and
// the ground settings the files change are put back.
class EnvironmentFile : public ::testing::Test
{
protected:
    // The library is checked and the ground parameters are copied before the scene exists, so the
    // copy holds the state from before the test. A failed ASSERT returns at once; GoogleTest then
    // skips the test body but still runs TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(Library::GetWindController(), nullptr);
        savedGround = Library::GetSimulationSettings().parameters;
        scene = std::make_unique<SceneGraphTest::WindowlessScene>();
        // The preset supplies the lights that a file's own lights later replace.
        scene->CreateLights(0);
    }
    void TearDown() override
    {
        // The scene goes first, so its root node no longer lists the wind as a controller when the
        // wind is dropped. The library is asked afterwards and gives whatever is still registered
        // by then.
        scene.reset();
        if (WindController* wind = Library::GetWindController())
            SceneGraphTest::DropLibraryWind(wind);
        // The whole parameter block is assigned back, so other fields changed during the test are
        // reset along with the ground.
        Library::GetSimulationSettings().parameters = savedGround;
    }

    // The counter is raised before use, giving environment1.xml, environment2.xml and so on, so a
    // test can keep several files at once. ASSERT cannot be used in a function that returns a
    // value, so a failed open is recorded and the path is returned all the same. The local QFile
    // closes on return, which flushes the text before the path is read.
    QString Write(const QByteArray& text)
    {
        const QString path = folder.filePath(QStringLiteral("environment%1.xml").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    bool Load(const QByteArray& text) { return scene->LoadEnvironment(Write(text)); }

    // The lights are collected afresh on each call. The pointers are borrowed, so take a new list
    // after loading a file that has lights of its own.
    std::vector<Light*> Lights() const
    {
        std::vector<Light*> lights;
        scene->CollectLights(lights);
        return lights;
    }

    QTemporaryDir folder;
    int files = 0;
    DeforTarvicProperty savedGround;
    // Held by pointer so that SetUp decides when the scene begins and TearDown can end it before
    // the fixture itself goes.
    std::unique_ptr<SceneGraphTest::WindowlessScene> scene;
};

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The children go in unchecked, which lets a test pass broken markup. Empty children still give a
// well-formed root, with nothing but a line break inside.
QByteArray Document(const QByteArray& children, const QByteArray& root = "Environment")
{
    return kDeclaration + "<" + root + " Version=\"1.0\">\n" + children + "</" + root + ">";
}

// EXPECT_FLOAT_EQ allows a few units in the last place, so a quotient such as 51 / 255 matches
// 0.2f.
void ExpectColour(const vec4& actual, const vec4& expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
}

} // namespace SceneGraphEnvironmentFileTestDetail

using namespace SceneGraphEnvironmentFileTestDetail;

TEST_F(EnvironmentFile, AWholeFileSetsWindLightsGroundAndBackground)
{
    // The matrix cells tell rows from columns: M12 is 2 while M21 is 5, so a transposed read
    // fails.
    const QByteArray children = "  <IsWindActivated Value=\"true\" />\n"
                                "  <IsWindPlanar Value=\"false\" />\n"
                                "  <WindPosition X=\"10.500000\" Y=\"-20.000000\" Z=\"30.000000\" />\n"
                                "  <WindDirection X=\"0.000000\" Y=\"0.000000\" Z=\"-1.000000\" />\n"
                                "  <WindStrength Value=\"250.000000\" />\n"
                                "  <WindDecay Value=\"12.000000\" />\n"
                                "  <WindFrequency Value=\"2.500000\" />\n"
                                "  <WindTurbulence Value=\"40.000000\" />\n"
                                "  <Light>\n"
                                "    <IsLightDirectional Value=\"false\" />\n"
                                "    <IsLightOn Value=\"false\" />\n"
                                "    <IsLightAttachedOnCamera Value=\"false\" />\n"
                                "    <IsLightShadow Value=\"true\" />\n"
                                "    <LightMatrix M11=\"1\" M12=\"2\" M13=\"3\" M14=\"100\"\n"
                                "                 M21=\"5\" M22=\"6\" M23=\"7\" M24=\"200\"\n"
                                "                 M31=\"9\" M32=\"10\" M33=\"11\" M34=\"300\"\n"
                                "                 M41=\"0\" M42=\"0\" M43=\"0\" M44=\"1\" />\n"
                                "    <LightAmbient R=\"51\" G=\"102\" B=\"153\" A=\"255\" />\n"
                                "    <LightDiffuse R=\"300\" G=\"0\" B=\"0\" A=\"255\" />\n"
                                "    <LightSpecular R=\"0\" G=\"0\" B=\"255\" A=\"0\" />\n"
                                "  </Light>\n\n"
                                "  <Light>\n    <IsLightShadow Value=\"false\" />\n  </Light>\n\n"
                                "  <DoesHandleGroundCollision Value=\"false\" />\n"
                                "  <GroundHeight Value=\"-12.500000\" />\n\n"
                                "  <IsBackgroundTextureShown Value=\"false\" />\n"
                                "  <BackgroundColor R=\"255\" G=\"128\" B=\"0\" A=\"255\" />\n";
    // The root's name plays no part.
    for (const QByteArray& root : {QByteArray("Environment"), QByteArray("Scene")}) {
        SCOPED_TRACE(root.constData());
        // In the second round these are the two lights of the first load, so finding two again
        // shows that lights are replaced and not added.
        ASSERT_GE(Lights().size(), 1u);
        ASSERT_TRUE(Load(Document(children, root)));

        WindController* wind = Library::GetWindController();
        ASSERT_NE(wind, nullptr);
        // In the second round the controller already exists; a count of one shows that loading
        // again does not list it twice.
        EXPECT_EQ(std::count(scene->rootNode->controllers.begin(), scene->rootNode->controllers.end(), wind), 1);
        EXPECT_TRUE(wind->IsActivated());
        EXPECT_FALSE(wind->planar);
        EXPECT_FLOAT_EQ(wind->position.x, 10.5f);
        EXPECT_FLOAT_EQ(wind->position.y, -20.0f);
        EXPECT_FLOAT_EQ(wind->direction.z, -1.0f);
        // The marker's frame follows position and direction.
        EXPECT_FLOAT_EQ(wind->frame(0, 3), 10.5f);
        EXPECT_FLOAT_EQ(wind->frame(2, 2), -1.0f);
        EXPECT_FLOAT_EQ(wind->GetStrength(), 250.0f);
        EXPECT_FLOAT_EQ(wind->GetDecay(), 12.0f);
        EXPECT_FLOAT_EQ(wind->GetFrequency(), 2.5f);
        EXPECT_FLOAT_EQ(wind->GetTurbulence(), 40.0f);

        // The file's two lights replace the preset's.
        const std::vector<Light*> lights = Lights();
        // Fatal because both lights are indexed below. They come back in the order of the file.
        ASSERT_EQ(lights.size(), 2u);
        const Light& first = *lights[0];
        EXPECT_FALSE(first.directional);
        EXPECT_FALSE(first.enabled);
        EXPECT_FALSE(first.attachedToCamera);
        EXPECT_TRUE(first.castsShadow);
        // M<row><column>: the translation is the fourth column.
        EXPECT_FLOAT_EQ(first.local(0, 1), 2.0f);
        EXPECT_FLOAT_EQ(first.local(1, 2), 7.0f);
        EXPECT_FLOAT_EQ(first.local(0, 3), 100.0f);
        EXPECT_FLOAT_EQ(first.local(1, 3), 200.0f);
        EXPECT_FLOAT_EQ(first.local(2, 3), 300.0f);
        // The same cell as local(0, 3): storage runs column by column, so row 0 of column 3 is at
        // 3 * 4 + 0 = 12.
        EXPECT_FLOAT_EQ(first.local.m[12], 100.0f);
        ExpectColour(first.ambient, vec4(0.2f, 0.4f, 0.6f, 1.0f));
        // Components are not clamped.
        ExpectColour(first.diffuse, vec4(300.0f / 255.0f, 0.0f, 0.0f, 1.0f));
        ExpectColour(first.specular, vec4(0.0f, 0.0f, 1.0f, 0.0f));
        // A light's shadow is on by default, so false can only come from the file.
        EXPECT_FALSE(lights[1]->castsShadow);

        const DeforTarvicProperty& ground = Library::GetSimulationSettings().parameters;
        EXPECT_FALSE(ground.groundCollision);
        EXPECT_FLOAT_EQ(ground.groundHeight, -12.5f);

        EXPECT_FALSE(scene->showBackgroundImage);
        // The scene holds the background settings twice, live and saved, and a load has to set
        // both.
        EXPECT_FALSE(scene->savedShowBackgroundImage);
        const std::array<float, 4> background{1.0f, 128.0f / 255.0f, 0.0f, 1.0f};
        EXPECT_EQ(scene->clearColor, background);
        EXPECT_EQ(scene->savedClearColor, background);
    }
}

TEST_F(EnvironmentFile, ALightWithoutChildrenTakesTheDefaults)
{
    ASSERT_TRUE(Load(Document("  <Light/>\n")));
    const std::vector<Light*> lights = Lights();
    ASSERT_EQ(lights.size(), 1u);
    const Light& light = *lights[0];
    EXPECT_TRUE(light.directional);
    EXPECT_TRUE(light.enabled);
    EXPECT_TRUE(light.attachedToCamera);
    EXPECT_TRUE(light.castsShadow);
    ExpectColour(light.ambient, vec4());
    ExpectColour(light.diffuse, vec4());
    ExpectColour(light.specular, vec4());
    EXPECT_EQ(light.local, Matrix4::Identity());
}

TEST_F(EnvironmentFile, OnlyTheExactTextTrueIsTrue)
{
    // The comparison is case-sensitive. A missing attribute reads as false; it does not leave the
    // old value in place.
    const struct
    {
        QByteArray attribute;
        bool on;
    } cases[] = {
        {"Value=\"true\"", true},  {"Value=\"True\"", false}, {"Value=\"1\"", false},
        {"Value=\"TRUE\"", false}, {"Other=\"true\"", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute.constData());
        // Starts from the opposite of the expected value, so the check passes only if the load
        // wrote the flag.
        scene->showBackgroundImage = !c.on;
        ASSERT_TRUE(Load(
            Document("  <IsWindActivated " + c.attribute + "/>\n  <IsBackgroundTextureShown " + c.attribute + "/>\n")));
        EXPECT_EQ(Library::GetWindController()->IsActivated(), c.on);
        EXPECT_EQ(scene->showBackgroundImage, c.on);
    }
}

TEST_F(EnvironmentFile, WhatTheFileDoesNotMentionKeepsItsValue)
{
    const std::vector<Light*> before = Lights();
    const std::array<float, 4> colour = scene->clearColor;
    // The wind joins the root's controllers and not its children, so this count must hold even
    // once a wind has been made.
    const size_t children = scene->rootNode->children.size();

    // No child at all: not even a wind controller.
    ASSERT_TRUE(Load(Document("")));
    EXPECT_EQ(Library::GetWindController(), nullptr);

    // Any other node makes sure the wind exists, and changes nothing else.
    for (const QByteArray& only : {QByteArray("  <!-- a note -->\n"), QByteArray("  <Unknown Value=\"1\"/>\n")}) {
        SCOPED_TRACE(only.constData());
        ASSERT_TRUE(Load(Document(only)));
        EXPECT_NE(Library::GetWindController(), nullptr);
    }
    WindController* wind = Library::GetWindController();
    // A strength set by hand marks this controller; the next file does not mention strength, so 77
    // must survive.
    wind->SetStrength(77.0f);
    ASSERT_TRUE(Load(Document("  <WindDecay Value=\"abc\"/>\n  <GroundHeight/>\n")));
    EXPECT_EQ(Library::GetWindController(), wind);
    EXPECT_FLOAT_EQ(wind->GetStrength(), 77.0f);
    // Malformed and missing numbers read 0.
    EXPECT_FLOAT_EQ(wind->GetDecay(), 0.0f);
    // An element that is present without its Value still writes 0. Only leaving the element out
    // keeps the old height.
    EXPECT_FLOAT_EQ(Library::GetSimulationSettings().parameters.groundHeight, 0.0f);
    EXPECT_EQ(Lights(), before);
    EXPECT_EQ(scene->clearColor, colour);
    EXPECT_EQ(scene->rootNode->children.size(), children);
}

TEST_F(EnvironmentFile, AFileThatCannotBeReadChangesNothing)
{
    // The declaration line takes 39 bytes, so 60 bytes end inside the root's start tag, just after
    // "Version=".
    const QString cut = Write(Document("  <Light/>\n  <BackgroundColor R=\"1\" G=\"1\" B=\"1\" A=\"1\"/>\n").left(60));
    const QString notXml = Write("Light BackgroundColor");
    // The colour element is complete and comes before the mismatched closing tag, so an unchanged
    // scene shows that nothing is applied from a document that fails further on.
    const QString unclosed = Write(Document("  <Light>\n  <BackgroundColor R=\"1\"/>\n"));
    const QString missing = folder.filePath(QStringLiteral("missing.xml"));
    const std::vector<Light*> before = Lights();
    const std::array<float, 4> colour = scene->clearColor;
    for (const QString& path : {QString(), missing, cut, notXml, unclosed}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(scene->LoadEnvironment(path));
        // Not even the wind is made, though a readable file with a single unknown element would
        // make it.
        EXPECT_EQ(Library::GetWindController(), nullptr);
        EXPECT_EQ(Lights(), before);
        EXPECT_EQ(scene->clearColor, colour);
    }
}
