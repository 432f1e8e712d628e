// The LXO items of the render setup, read back from the file through a small decoder of the format:
// each item's header, reference id and sub-chunks in their order, the rows that depend on render
// flags, kinds and sizes, the geometry and header chunks, long channel indices, and the failures
// (an undefined channel, no file).
#include "LxoReadBack.h"

#include "engine/renderlink/LxoItems.h"
#include "engine/renderlink/LxoWriter.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cstring>
#include <functional>
#include <map>

using namespace Velira;

namespace lxo_items_test {

using namespace lxo_read_back;
using LxoItemsTest = LxoReadBackTest;

// All four items go into one file, since the ids depend on how many items were written before.
// Rows are compared as ordered lists, so a channel written in the wrong place fails just like a
// wrong value.
TEST_F(LxoItemsTest, SceneCameraAndTransformItemsHoldTheirChannelsInOrder)
{
    LxoCameraInfo camera;
    // Projection 1 is expected back as the text "ortho"; the other fields hold different numbers,
    // so a row filled from the wrong field is noticed.
    camera.projection = 1;
    camera.focalLength = 0.05f;
    camera.focusDistance = 4.f;
    camera.offsetX = 0.5f;
    camera.offsetY = -0.5f;
    camera.fStop = 8.f;
    camera.apertureWidth = 0.036f;
    camera.apertureHeight = 0.024f;
    camera.distortion = 0.25f;
    const QList<Item> items = Written([&](LxoWriter& writer) {
                                  EXPECT_EQ(LxoSceneItemChunk(writer).WriteSceneItem(), 0u);
                                  EXPECT_EQ(LxoCameraItemChunk(writer).WriteCamera(camera, "Camera"), 0u);
                                  // The first two numbers are the target and index of the xfrmCore
                                  // link, 2 and 3. This call passes no name, and the item is
                                  // called plain "Translation".
                                  EXPECT_EQ(LxoTranslationItemChunk(writer).WriteTranslation(2, 3, {1, 2, 3}), 0u);
                                  // The name given is put in front of the item's own word: "Sun"
                                  // becomes "SunRotation". The index is not passed and reads back
                                  // as 0. Note that blend comes before type here but last in the
                                  // translation item.
                                  EXPECT_EQ(LxoRotationItemChunk(writer).WriteRotation(2, {0.5f, 0, 1}, "Sun"), 0u);
                              }).Items();
    // The loop below indexes four items, so a wrong count has to end the test here.
    ASSERT_EQ(items.size(), 4);
    const struct
    {
        QByteArray type, name;
        QList<QByteArray> rows;
    } expected[] = {
        {"scene",
         "",
         {"time = 0f", "sceneS = 0f", "sceneE = 5f", "currentS = 0f", "currentE = 0f", "timeSys = 0", "fps = 24f",
          "drawSize = 1f"}},
        {"camera",
         "Camera",
         {"projType = \"ortho\"", "focalLen = 0.05f", "focusDist = 4f", "offsetX = 0.5f", "offsetY = -0.5f",
          "fStop = 8f", "apertureX = 0.036f", "apertureY = 0.024f", "distort = 0.25f"}},
        {"translation", "Translation", {"LINK xfrmCore 2 3", "type = \"core\"", "CHNV pos X 1 Y 2 Z 3", "blend = 1f"}},
        {"rotation",
         "SunRotation",
         {"LINK xfrmCore 2 0", "blend = 1f", "type = \"core\"", "CHNV rot X 0.5 Y 0 Z 1", "order = \"xyz\""}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].type.constData());
        EXPECT_EQ(items[i].type.toStdString(), expected[i].type.toStdString());
        EXPECT_EQ(items[i].name.toStdString(), expected[i].name.toStdString());
        EXPECT_EQ(items[i].id, std::uint32_t(i + 1)) << "ids count from 1 in the order items are written";
        EXPECT_EQ(items[i].rows, expected[i].rows);
    }
}

TEST_F(LxoItemsTest, ThePolyRenderItemFollowsTheRenderFlags)
{
    const LxoRenderInfo defaults;
    // The 9 is the item the shadeLoc link points to. Everything else comes from an untouched
    // LxoRenderInfo, so this list pins the defaults and has to change together with them.
    const Item item = OnlyItem([&](LxoWriter& w) { return LxoPolyRenderItemChunk(w).WritePolyRender(defaults, 9); });
    EXPECT_EQ(item.type, "polyRender");
    EXPECT_EQ(Joined(item.rows), Joined({"LINK shadeLoc 9 0",
                                         "resX = 400",
                                         "resY = 400",
                                         "UNIQ polyRender001",
                                         "globEnable = 1",
                                         "CHNV ambColor R 1 G 1 B 1",
                                         "ambRad = 8.95f",
                                         "fineRate = 0.25f",
                                         "fineThresh = 0.1f",
                                         "bucketX = 40",
                                         "bucketY = 40",
                                         "rayThresh = 0.1f",
                                         "rayShadow = 1",
                                         "reflDepth = 8",
                                         "refrDepth = 8",
                                         "globSuper = 1",
                                         "globRange = 0f",
                                         "globRays = 64",
                                         "globLimit = 1",
                                         "irrRays = 256",
                                         "irrVals = 1",
                                         "irrCache = 1",
                                         "irrRate = 2.5f",
                                         "irrRatio = 6f",
                                         "irrGrads = \"both\"",
                                         "aaFilter = \"gaussian\"",
                                         "globCaus = \"refraction\"",
                                         "globSubs = \"none\"",
                                         "aa = \"s8\"",
                                         "dispEnable = 1",
                                         "dispRate = 1f",
                                         "dispRatio = 4f",
                                         "edgeMin = 0.0001f",
                                         "dispSmooth = 1"}));

    // Rows that come and go, and values that are bounded.
    LxoRenderInfo changed;
    // A size of 0 leaves out both bucketX and bucketY instead of writing zeros.
    changed.bucketSize = 0;
    changed.rayThreshold = 0.0005f;
    // This replaces the default flags. Caustics bring the three closing rows, and the refraction
    // flag lets the depth of 3 through, while the reflection depth of 5 has no flag and is written
    // as 0.
    changed.renderFlags = LxoRenderInfo::kCaustics | LxoRenderInfo::kRefractionDepth;
    changed.reflectionDepth = 5;
    changed.refractionDepth = 3;
    changed.antialiasingSamples = 16;
    const QList<QByteArray> rows =
        OnlyItem([&](LxoWriter& w) { return LxoPolyRenderItemChunk(w).WritePolyRender(changed, 2); }).rows;
    EXPECT_FALSE(rows.contains("bucketX = 0"));
    // With the defaults rayThresh stands at index 11, after bucketX and bucketY at 9 and 10.
    // Without those two it moves up to 9, which also shows that the nine rows before them are
    // still there.
    EXPECT_EQ(rows.indexOf("rayThresh = 0.001f"), 9) << "bucket rows left out, the threshold raised";
    EXPECT_TRUE(rows.contains("reflDepth = 0")) << "without its flag the depth is 0";
    EXPECT_TRUE(rows.contains("refrDepth = 3"));
    EXPECT_TRUE(rows.contains("aa = \"s16\""));
    EXPECT_EQ(Joined(rows.mid(rows.size() - 3)), Joined({"causEnable = 1", "causTotal = 100000", "causLocal = 32"}));
}

TEST_F(LxoItemsTest, RenderOutputsHoldTheChannelsOfTheirKind)
{
    // The tail is what follows the five rows shared by all kinds. For kind 0 the white level takes
    // the place of toneAmt, while bloom adds its rows behind it. Kind 1 puts its occlusion rows
    // and kind 2 its depth row in front of toneAmt. Kind 3 is given the bloom flag and must ignore
    // it.
    const struct
    {
        int kind;
        std::uint32_t flags;
        QList<QByteArray> tail;
    } cases[] = {
        {0, LxoRenderInfo::kBloom, {"toneAmt = 1f", "bloom = 1", "bloomThr = 1f", "bloomRad = 0.02f"}},
        {0, LxoRenderInfo::kWhiteLevel, {"white = 0.00558659f"}},
        {1, 0, {"occlRays = 64", "occlRange = 0f", "toneAmt = 1f"}},
        {2, 0, {"depthMax = 10f", "toneAmt = 1f"}},
        {3, LxoRenderInfo::kBloom, {"toneAmt = 1f"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " flags " << c.flags);
        LxoRenderInfo render;
        render.outputKind = c.kind;
        render.renderFlags = c.flags;
        // Kept outside the callback because the writer is not at hand once OnlyItem has returned.
        std::uint32_t nextLayer = 0;
        const Item item = OnlyItem([&](LxoWriter& w) {
            // These two writer fields make up the parent link: render item 4 and layer 2 give
            // "LINK parent 4 2". A real export would have set them while writing the earlier
            // items.
            w.renderItemId = 4;
            w.layerOrderCounter = 2;
            const std::uint32_t result =
                LxoRenderOutputItemChunk(w).WriteRenderOutput(render, "Final Color", "shade.color");
            // Read after the write, when the counter has gone from 2 to 3.
            nextLayer = w.layerOrderCounter;
            return result;
        });
        EXPECT_EQ(item.name, "Final Color");
        EXPECT_EQ(Joined(item.rows.mid(0, 5)),
                  Joined({"LINK parent 4 2", "enable = 1", "gamma = 1.6f", "clamp = 0", "CHNS effect shade.color"}));
        EXPECT_EQ(item.rows.mid(5), c.tail);
        EXPECT_EQ(nextLayer, 3u) << "each output takes the next layer";
    }
}

TEST_F(LxoItemsTest, EnvironmentAndShaderItems)
{
    LxoRenderInfo render;
    render.environmentFlags = 0x28; // camera and reflections
    const Item quiet = OnlyItem([&](LxoWriter& w) { return LxoEnvironmentItemChunk(w).WriteEnvironment(render); });
    EXPECT_EQ(Joined(quiet.rows), Joined({"visCam = 1", "visInd = 0", "visRefl = 1", "visRefr = 0"}))
        << "no radiance channel for a radiance of 0";
    // Any radiance row comes first, ahead of the four visibility rows, hence the look at row 0.
    render.environmentRadiance = 2.5f;
    EXPECT_EQ(OnlyItem([&](LxoWriter& w) { return LxoEnvironmentItemChunk(w).WriteEnvironment(render); }).rows.value(0),
              "radiance = 2.5f");

    // The numbers in order: parent 3 at index 1, shadeLoc target 5 and a disc of 0.5. The 0.75 at
    // the end is the opacity, and true asks for the overcast sky with its two colours.
    const Item sky = OnlyItem([](LxoWriter& w) {
        return LxoSkyEnvironmentItemChunk(w).WriteSkyMaterial(3, 1, 5, 0.5f, "Overcast Environment", true, 0.75f);
    });
    EXPECT_EQ(sky.type, "envMaterial");
    EXPECT_EQ(Joined(sky.rows),
              Joined({"LINK parent 3 1", "CHNS effect envColor", "LINK shadeLoc 5 0", "opacity = 0.75f",
                      "normalize = 0", "disc = 0.5f", "CHNV zenColor R 0.90961 G 0.899768 B 1",
                      "CHNV nadColor R 0.303203 G 0.299923 B 0.333333", "type = \"overcast\""}));
    const Item clear = OnlyItem([](LxoWriter& w) {
        return LxoSkyEnvironmentItemChunk(w).WriteSkyMaterial(3, 0, 0, 1.f, "Clear Sky Environment", false, 1.f);
    });
    // The overcast item has nine rows. Without the two colour rows seven are left, so the type
    // moves from index 8 to index 6 and is the last one.
    EXPECT_EQ(Joined(clear.rows.mid(6)), Joined({"type = \"physical\""}));

    // No index is passed here, and the parent link ends in 0. The first colour becomes the zenith
    // and the second the nadir.
    const Item two = OnlyItem([](LxoWriter& w) {
        return LxoGradientEnvironmentItemChunk(w).WriteTwoColorGradient(3, {1, 0, 0}, {0, 0, 1});
    });
    EXPECT_EQ(two.name, "Gradient");
    EXPECT_EQ(Joined(two.rows), Joined({"LINK parent 3 0", "CHNS effect envColor", "CHNV zenColor R 1 G 0 B 0",
                                        "CHNV nadColor R 0 G 0 B 1", "type = \"grad2\""}));
    const Item four = OnlyItem([](LxoWriter& w) {
        return LxoGradientEnvironmentItemChunk(w).WriteFourColorGradient(3, {1, 0, 0}, {0, 0, 1}, {0, 1, 0},
                                                                         {0.5f, 0.5f, 0.5f}, 2.f, 3.f);
    });
    // The first four rows are the same as for two colours: parent, effect, zenith and nadir. From
    // index 4 on come the type and then the sky and ground colours, each followed by its exponent,
    // 2 and 3.
    EXPECT_EQ(Joined(four.rows.mid(4)), Joined({"type = \"grad4\"", "CHNV skyColor R 0 G 1 B 0", "skyExp = 2f",
                                                "CHNV gndColor R 0.5 G 0.5 B 0.5", "gndExp = 3f"}));

    LxoShaderInfo shading;
    shading.indirectType = 1;
    // Three separate bits are set, and three of the six shadow and visibility rows read 1. Unset
    // rows lie between them, so a flag tested at a neighbouring bit would show.
    shading.flags = (1u << 4) | (1u << 8) | (1u << 11);
    const Item shader =
        OnlyItem([&](LxoWriter& w) { return LxoShaderItemChunk(w).WriteShader("DefaultShader", 4, 1, &shading); });
    EXPECT_EQ(shader.type, "defaultShader");
    EXPECT_EQ(Joined(shader.rows), Joined({"LINK parent 4 1", "enable = 1", "opacity = 1f", "blend = \"normal\"",
                                           "invert = 0", "CHNS effect fullShade", "shadeRate = 1f", "dirMult = 1f",
                                           "indMult = 1f", "indSat = 1f", "indType = \"mc\"", "shadCast = 1",
                                           "shadRecv = 0", "visInd = 0", "visCam = 1", "visRefl = 0", "visRefr = 1"}));
    const Item bare =
        OnlyItem([](LxoWriter& w) { return LxoShaderItemChunk(w).WriteShader("MatShader", 6, 4, nullptr); });
    EXPECT_EQ(Joined(bare.rows), Joined({"LINK parent 6 4"})) << "without settings only the parent link";
}

TEST_F(LxoItemsTest, GeometryAndHeaderChunks)
{
    const float vertices[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float uv[] = {0, 0, 1, 0, 0, 1};
    const std::uint32_t triangle[] = {0, 1, 2};
    const Reader file = Written([&](LxoWriter& w) {
        // Gives the tag chunk a second name beside "default".
        w.tags["Body"] = 0;
        EXPECT_EQ(LxoVersionChunk(w).Write(), 0u);
        EXPECT_EQ(LxoTagsChunk(w).Write(), 0u);
        // The six items use up the ids 1 to 6. The group chunk then has to announce 7, an id that
        // can't be mistaken for a count or a constant.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(LxoSceneItemChunk(w).WriteSceneItem(), 0u);
        // The group chunk names an item that does not exist yet, so it has to come before the
        // surface item, with no other item written between the two.
        EXPECT_EQ(Lxo3dGroupChunk(w).Write(), 0u);
        EXPECT_EQ(Lxo3dSurfaceChunk(w).WriteSurfaceInfo(3, 1), 0u);
        EXPECT_EQ(LxoVertexChunk(w).WriteVertices(vertices, 3), 0u);
        EXPECT_EQ(LxoVectorChunk(w).WriteVectors(LxoVectorType::TexCoords, "UVMap", uv, 2, 3), 0u);
        EXPECT_EQ(LxoTrianglesChunk(w).WriteTriangles(triangle, 1), 0u);
        EXPECT_EQ(LxoTextTagChunk(w).WriteTextTag(LxoTagType::Part, "Front"), 0u);
        EXPECT_EQ(LxoSurfaceItemChunk(w).WriteSurfaceItem(1, 0, 0), 0u);
        EXPECT_EQ(LxoSurfaceItemChunk(w).WriteSurfaceItem(2, 7, 3), 0u);
    });
    const auto chunks = file.Chunks();
    // Returns the first chunk with the id as hex text, which keeps failures readable. A chunk that
    // was never written gives "missing" and fails the comparison.
    const auto body = [&](const char* id) {
        for (const auto& [chunkId, chunkBody] : chunks)
            if (chunkId == id)
                return chunkBody.toHex().toStdString();
        return std::string("missing");
    };
    // The text has 24 characters. Its closing zero makes 25 bytes, and one more zero pads it to
    // the even length of 26.
    EXPECT_EQ(body("VRSN"), (QByteArray::fromHex("0000000200000001") + QByteArray("LXO from Velira Ruzivodi\0\0", 26))
                                .toHex()
                                .toStdString());
    // "default" and "Body" with their closing zeros take 8 + 5 = 13 bytes, and a padding zero
    // makes 14.
    EXPECT_EQ(body("TAGS"), QByteArray("default\0Body\0\0", 14).toHex().toStdString());
    EXPECT_EQ(body("3GRP"), "000000010000000700000000") << "the id of the triSurf that follows";
    EXPECT_EQ(body("3SRF"), "0000000300000001000000020000000100000000");
    // Three vertices of three floats are 9 values, and a 4-byte float is 8 hex digits.
    EXPECT_EQ(body("VRTS").size(), 9u * 8);
    // 24 hex digits are 12 bytes, the whole first vertex. The next float is the x of the second
    // one, 1.0, stored big-endian as 3f800000.
    EXPECT_EQ(body("VRTS").substr(24, 8), "3f800000");
    // The first four bytes are the letters TXUV, the next four the dimension 2.
    EXPECT_EQ(body("VVEC").substr(0, 16), "5458555600000002");
    // 8 bytes of type and dimension, 6 for "UVMap" with its closing zero, and 6 floats of 4 bytes
    // make 38 bytes, or 76 hex digits.
    EXPECT_EQ(body("VVEC").size(), (8u + 6 + 6 * 4) * 2);
    EXPECT_EQ(body("TRIS"), "000000000000000100000002");
    // "Front" and its closing zero are 6 bytes, already even, so no padding follows.
    EXPECT_EQ(body("TTGS"), (QByteArray("PART") + QByteArray("Front\0", 6)).toHex().toStdString());
    const QList<Item> items = file.Items();
    // Six scene items and two surface items; the geometry chunks in between are no items and take
    // no ids.
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[6].type, "triSurf");
    EXPECT_EQ(items[6].name, "StaticMesh 7");
    EXPECT_EQ(items[6].id, 7u);
    EXPECT_EQ(Joined(items[6].rows), Joined({"LAYR 1 5 c8c8c8ff"})) << "no parent link for parent 0";
    EXPECT_EQ(Joined(items[7].rows), Joined({"LAYR 2 5 c8c8c8ff", "LINK parent 7 3"}));
}

TEST_F(LxoItemsTest, ChannelIndicesFromFF00OnTakeFourBytes)
{
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("index.lxo")));
    {
        // The block ends the writer's life before the file is opened for reading.
        LxoWriter writer(path);
        EXPECT_EQ(LxoFileChunk(writer).Write(), 0u);
        // The indices are set by hand on both sides of the limit: 0xFF05 needs the long form,
        // 0xFEFF is the last value that fits the short one. Names have to be in the table before a
        // channel is written.
        writer.channelNames["far"] = 0xFF05;
        writer.channelNames["near"] = 0xFEFF;
        EXPECT_EQ(LxoChannelValueSubChunk(writer).WriteIntChannel("far", 1), 0u);
        EXPECT_EQ(LxoChannelValueSubChunk(writer).WriteFloatChannel("near", 1.f), 0u);
        EXPECT_EQ(LxoActionValueSubChunk(writer).WriteActionFloat("near", 2.f), 0u);
        writer.Close();
    }
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Skips the 12 bytes written by LxoFileChunk. "far" is stored as ff00ff05, so its size is 4 +
    // 2 + 4 = 10: index, type and value. "near" needs just feff, giving 2 + 2 + 4 = 8. The action
    // value has two more bytes between type and value, which makes 10 again.
    EXPECT_EQ(file.readAll().mid(12).toHex().toStdString(), "4348414e000aff00ff05000100000001"
                                                            "4348414e0008feff00023f800000"
                                                            "4348414e000afeff000200004000000"
                                                            "0");
}

TEST_F(LxoItemsTest, AFailedStepLeavesTheItemOpenAndReturnsItsCode)
{
    // Capturing has to start before the write, as the message is printed while the item is being
    // written.
    testing::internal::CaptureStderr();
    std::uint32_t result = 0;
    std::uint32_t lastResult = 0;
    const Reader file = Written([&](LxoWriter& w) {
        // Six channels come before fps in a scene item, so the failure happens in the middle of an
        // item that is already begun.
        w.channelNames.erase("fps");
        result = LxoSceneItemChunk(w).WriteSceneItem();
        // The writer keeps the code as well; it is copied here for the checks that follow the
        // callback.
        lastResult = w.lastResult;
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Channel <fps> not defined.\n");
    EXPECT_EQ(result, LxoWriter::kBadArgument);
    EXPECT_EQ(lastResult, LxoWriter::kBadArgument);
    // The CHAN begun and left empty, the ITEM left with its zero size.
    const QByteArray& bytes = file.Bytes();
    // Offset 12 is where the first item starts: the letters ITEM and a size of 0, which is filled
    // in when an item is finished.
    EXPECT_EQ(bytes.mid(12, 8).toHex().toStdString(), "4954454d00000000");
    // The file ends with the letters CHAN and a size of 0, so nothing was written after the
    // channel that failed.
    EXPECT_EQ(bytes.right(6).toHex().toStdString(), "4348414e0000");

    LxoCameraInfo badProjection;
    badProjection.projection = 3;
    // The folder "missing" does not exist, so the file can't be created. The writer can still be
    // built, and the failure comes back from the item calls.
    LxoWriter none(QFile::encodeName(folder.filePath(QStringLiteral("missing/none.lxo"))));
    EXPECT_EQ(LxoSceneItemChunk(none).WriteSceneItem(), LxoWriter::kWriteFailed);
    EXPECT_EQ(LxoCameraItemChunk(none).WriteCamera(LxoCameraInfo{}, "Camera"), LxoWriter::kWriteFailed);
    const Reader refused = Written([&](LxoWriter& w) {
        EXPECT_EQ(LxoCameraItemChunk(w).WriteCamera(badProjection, "Camera"), LxoWriter::kBadArgument)
            << "a projection outside the list";
    });
    // The projection is the first row of a camera, so refusing it leaves no row at all.
    EXPECT_TRUE(refused.Items().value(0).rows.isEmpty());
}

} // namespace lxo_items_test
