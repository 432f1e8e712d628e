// The LXO material, texture and light items read back from the file: the material group's mask,
// advancedMaterial and fur items, image clips shared by path, texture locators, image maps and
// constants, and the light items by type with their volumetric, shadow and soft-shadow rows.
#include "LxoReadBack.h"

#include "engine/renderlink/LxoMaterialItems.h"

using namespace Velira;

namespace lxo_material_items_test {

using namespace lxo_read_back;
using LxoMaterialItemsTest = LxoReadBackTest;

// The four writes take the ids 1 to 4 in this order. The masks and the fur name parent 1 directly,
// so the links are checked as numbers and not against a real group item.
TEST_F(LxoMaterialItemsTest, AMaterialGroupHoldsItsMaskMaterialAndFur)
{
    LxoMaterialInfo material;
    material.name = "Denim";
    material.diffuseColour = {0.1f, 0.2f, 0.3f};
    // Intensities are divided by 179 on the way to the file, so this value makes the radiance row
    // read exactly 1.
    material.luminousIntensity = 179.f;
    const QList<Item> items = Written([&](LxoWriter& w) {
                                  // Parent 1 at index 2. Without a fourth argument the tag type is
                                  // "Material"; the second mask passes "Part" instead.
                                  EXPECT_EQ(LxoMaskItemChunk(w).WriteMask("Denim", 1, 2), 0u);
                                  // Besides writing the item, this stores the item's id in
                                  // material.materialItemId, so the info can't be const.
                                  EXPECT_EQ(LxoMaterialItemChunk(w).WriteMaterial(material, 1), 0u);
                                  EXPECT_EQ(LxoMaskItemChunk(w).WriteMask("Denim_uv1", 1, 0, "Part"), 0u);
                                  // Takes the material's plain name and adds "_Fur" itself.
                                  EXPECT_EQ(LxoFurMaterialItemChunk(w).WriteFurMaterial(material.fur, "Denim", 1), 0u);
                              }).Items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(Joined(items[0].rows),
              Joined({"LINK parent 1 2", "CHNS ptag Denim", "CHNS ptyp Material", "CHNS effect "}));
    EXPECT_EQ(items[2].rows.value(2).toStdString(), "CHNS ptyp Part");

    EXPECT_EQ(items[1].type.toStdString(), "advancedMaterial");
    EXPECT_EQ(items[1].name.toStdString(), "Denim");
    EXPECT_EQ(material.materialItemId, 2u) << "the id the item took, the mask's + 1";
    EXPECT_EQ(items[1].id, 2u);
    EXPECT_EQ(Joined(items[1].rows), Joined({"LINK parent 1 0",
                                             "dblSided = 1",
                                             "diffAmt = 0.8f",
                                             "CHNV diffCol R 0.1 G 0.2 B 0.3",
                                             "bump = 1f",
                                             "specAmt = 0.2f",
                                             "specFres = 0f",
                                             "rough = 0.4f",
                                             "CHNV specCol R 1 G 1 B 1",
                                             "reflAmt = 0f",
                                             "reflFres = 0f",
                                             "reflRays = 64",
                                             "coatAmt = 0f",
                                             "reflType = 0",
                                             "CHNV reflCol R 1 G 1 B 1",
                                             "aniso = 0f",
                                             "tranAmt = 0f",
                                             "refIndex = 1f",
                                             "CHNV tranCol R 1 G 1 B 1",
                                             "tranRays = 64",
                                             "tranRough = 0f",
                                             "tranDist = 0f",
                                             "subsAmt = 0f",
                                             "subsDist = 0.005f",
                                             "disperse = 0f",
                                             "CHNV subsCol R 0.8 G 0.8 B 0.8",
                                             "subsSmps = 64",
                                             "subsPhase = 0.5f",
                                             "radiance = 1f",
                                             "CHNV lumiCol R 1 G 1 B 1",
                                             "CHNV exitCol R 0 G 0 B 0",
                                             "dissolve = 0f",
                                             "displace = 0f"}))
        << "no flag rows for flags 0; an intensity of 179 is a radiance of 1";

    EXPECT_EQ(items[3].name.toStdString(), "Denim_Fur");
    // The 32 rows are checked in three samples: the first three, four around the type, and the
    // last three from index 29 to 31.
    EXPECT_EQ(items[3].rows.size(), 32);
    EXPECT_EQ(Joined(items[3].rows.mid(0, 3)), Joined({"LINK parent 1 1", "dist = 0.005f", "length = 0.05f"}));
    EXPECT_EQ(Joined(items[3].rows.mid(17, 4)),
              Joined({"type = \"cylinders\"", "adaptive = 0", "furOnly = 0", "guides = \"none\""}));
    EXPECT_EQ(Joined(items[3].rows.mid(29)), Joined({"guideBlend = 0f", "seed = 1234", "autoFade = 0"}));

    // Each flag adds its row in its place.
    material.flags = LxoMaterialInfo::kPhysical | LxoMaterialInfo::kReflectionBlur | LxoMaterialInfo::kSameSurface;
    // Written again on its own with three flags set and everything else unchanged, so the new rows
    // can be placed by their neighbours in the list above.
    const QList<QByteArray> flagged =
        OnlyItem([&](LxoWriter& w) { return LxoMaterialItemChunk(w).WriteMaterial(material, 5); }).rows;
    // Directly behind the parent link and dblSided, at indices 0 and 1.
    EXPECT_EQ(flagged.indexOf("physical = 1"), 2);
    EXPECT_EQ(flagged.indexOf("reflBlur = 1"), flagged.indexOf("aniso = 0f") + 1);
    EXPECT_EQ(flagged.indexOf("sameSurf = 1"), flagged.indexOf("subsPhase = 0.5f") + 1);
}

TEST_F(LxoMaterialItemsTest, ImagesAreClippedOncePerPathAndMappedThroughTheirLocator)
{
    std::uint32_t first = 0;
    std::uint32_t again = 0;
    std::uint32_t otherCase = 0;
    LxoTextureLayer layer;
    // The three numbers are list positions and come back as words: effect 8 as "bump", blend mode
    // 9 as "multiply" and alpha mode 1 as "use".
    layer.effect = 8;
    layer.blendMode = 9;
    layer.alphaMode = 1;
    layer.invert = true;
    // One switch that gives three rows: redInv, greenInv and blueInv.
    layer.invertColourChannels = true;
    layer.gamma = 2.2f;
    layer.opacity = 0.5f;
    layer.maximum = 1.f;
    const QList<Item> items =
        Written([&](LxoWriter& w) {
            // The first call writes the item and the second finds it by its path. Paths are
            // compared with their case, so "denim.jpeg" gets an item of its own.
            first = FindOrAddClip(w, "/data/Denim.jpeg");
            again = FindOrAddClip(w, "/data/Denim.jpeg");
            otherCase = FindOrAddClip(w, "/data/denim.jpeg");
            // A path without an extension still gets its clip, but no format row.
            EXPECT_NE(FindOrAddClip(w, "/data/noextension"), 0u);
            EXPECT_NE(FindOrAddClip(w, "/data/a.verylongextension"), 0u);
            // The clip's id is known only after it has been written, so the layer is completed
            // here. It becomes the second shadeLoc link of the image map.
            layer.clipId = first;
            EXPECT_EQ(LxoTextureLocatorItemChunk(w).WriteTextureLocator(0, 2, 1, "Denim_uv1"), 0u);
            EXPECT_EQ(LxoTextureLocatorItemChunk(w).WriteTextureLocator(1, 3, 2, "Denim_uv1"), 0u);
            // Parent 4 at index 3, with the locator as item 6. With clip 1 this gives the links
            // "parent 4 3", "shadeLoc 6 0" and "shadeLoc 1 0".
            EXPECT_EQ(LxoImageMapItemChunk(w).WriteImageMap(layer, 4, 3, 6), 0u);
            EXPECT_EQ(LxoConstantColorItemChunk(w).WriteConstantColor(4, 1, {1, 0.5f, 0}, 0, 0.75f), 0u);
        }).Items();
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(again, first) << "one videoStill item for one path";
    EXPECT_EQ(otherCase, 2u);
    // Four clips, two locators, one image map and one constant. A second clip for the repeated
    // path would make it nine.
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0].type.toStdString(), "videoStill");
    EXPECT_EQ(Joined(items[0].rows), Joined({"CHNS filename /data/Denim.jpeg", "CHNS format JPEG"}));
    EXPECT_EQ(Joined(items[2].rows), Joined({"CHNS filename /data/noextension"}));
    // The extension is put in upper case and cut: "verylongextension" becomes "VERYLONGE".
    EXPECT_EQ(items[3].rows.value(1).toStdString(), "CHNS format VERYLONGE") << "nine characters at most";

    EXPECT_EQ(Joined(items[4].rows),
              Joined({"projType = \"uv\"", "tileU = \"repeat\"", "tileV = \"mirror\"", "CHNS uvMap Denim_uv1"}));
    EXPECT_EQ(Joined(items[5].rows), Joined({"projType = \"spherical\"", "tileU = \"reset\"", "tileV = \"edge\""}))
        << "a UV map only for UV projection";

    EXPECT_EQ(items[6].type.toStdString(), "imageMap");
    EXPECT_EQ(Joined(items[6].rows),
              Joined({"LINK parent 4 3", "LINK shadeLoc 6 0", "LINK shadeLoc 1 0", "CHNS effect bump", "opacity = 0.5f",
                      "invert = 1", "blend = \"multiply\"", "pixBlend = \"bicubic\"", "gamma = 2.2f", "min = 0f",
                      "max = 1f", "alpha = \"use\"", "redInv = 1", "greenInv = 1", "blueInv = 1"}));
    EXPECT_EQ(Joined(items[7].rows), Joined({"LINK parent 4 1", "CHNV color R 1 G 0.5 B 0", "CHNS effect diffColor",
                                             "blend = \"normal\"", "opacity = 0.75f"}));

    // Nine was accepted above and 15 is not. In a full item the blend row comes after the links
    // and the effect, yet no row at all is expected here, so the mode has to be checked before the
    // first row goes out.
    layer.blendMode = 15;
    const Reader refused = Written([&](LxoWriter& w) {
        EXPECT_EQ(LxoImageMapItemChunk(w).WriteImageMap(layer, 4, 3, 6), LxoWriter::kBadArgument)
            << "a blend mode outside the list";
    });
    EXPECT_TRUE(refused.Items().value(0).rows.isEmpty());
}

TEST_F(LxoMaterialItemsTest, LightsWriteTheRowsOfTheirType)
{
    struct Case
    {
        const char* what;
        LxoLightInfo light;
        QByteArray type;
        QList<QByteArray> rows;
    };
    // Gives all light types the same set of values, mostly different from each other, so a row
    // tells which field it was filled from and a type shows which fields it leaves out.
    const auto light = [](std::int32_t type, std::int32_t samples, std::uint32_t flags = 0) {
        LxoLightInfo info;
        info.type = type;
        info.samples = samples;
        info.flags = flags;
        // 447.5 / 179 = 2.5, the radiance at the head of all the row lists below.
        info.intensity = 447.5f;
        info.radius = 0.5f;
        info.coneAngle = 0.7f;
        info.edge = 0.1f;
        info.width = 2.f;
        info.height = 3.f;
        info.length = 4.f;
        info.spread = 0.25f;
        info.volumetricSamples = 16;
        info.volumetricRadius = 1.5f;
        info.volumetricBase = 0.2f;
        info.volumetricHeight = 2.5f;
        info.longitude = 10.f;
        info.latitude = 50.f;
        info.time = 12.f;
        // Day 5 of year 2 is expected in the file as the single number 2005, which equals 2 * 1000
        // + 5.
        info.dayOfYear = 5;
        info.year = 2;
        return info;
    };
    auto withFile = light(4, 4);
    // A photometric file adds a filename row, and a width and height of 1 at the end, not the 2
    // and 3 set above.
    withFile.photometricFile = "/data/lamp.ies";
    auto spotWithFile = light(1, 4);
    spotWithFile.photometricFile = "/data/lamp.ies";
    // One sample makes a spot or point light's radius 0 and the sun's spread 0, where more samples
    // keep 0.5 and 0.25; the cylinder keeps its radius either way. kKeepShadows drops the shadType
    // row. Volumetrics add volumetrics and vsamples and then differ by type: base and height for a
    // spot, vrad for a point, radius and height for a sun. Both sun types write sunPos twice, and
    // the second one tells them apart: 0 for type 5, 1 for type 6.
    const std::vector<Case> cases = {
        {"spot with one sample",
         light(1, 1),
         "spotLight",
         {"radiance = 2.5f", "cone = 0.7f", "edge = 0.1f", "radius = 0f", "shadType = \"none\"", "samples = 1"}},
        {"volumetric spot",
         light(1, 4, LxoLightInfo::kVolumetrics),
         "spotLight",
         {"radiance = 2.5f", "cone = 0.7f", "edge = 0.1f", "radius = 0.5f", "volumetrics = 1", "vsamples = 16",
          "base = 0.2f", "height = 2.5f", "shadType = \"none\"", "samples = 4"}},
        {"volumetric point",
         light(2, 1, LxoLightInfo::kVolumetrics),
         "pointLight",
         {"radiance = 2.5f", "cone = 6.28319f", "edge = 0f", "radius = 0f", "volumetrics = 1", "vsamples = 16",
          "vrad = 1.5f", "shadType = \"none\"", "samples = 1"}},
        {"visible area",
         light(3, 4, LxoLightInfo::kVisible),
         "areaLight",
         {"radiance = 2.5f", "cone = 6.28319f", "edge = 0f", "width = 2f", "height = 3f", "fast = 0", "render = 1",
          "visible = 1", "shadType = \"none\"", "samples = 4"}},
        {"directional with a file",
         withFile,
         "sunLight",
         {"radiance = 2.5f", "spread = 0.25f", "filename = \"/data/lamp.ies\"", "shadType = \"none\"", "samples = 4",
          "width = 1f", "height = 1f"}},
        {"spot with a file",
         spotWithFile,
         "spotLight",
         {"radiance = 2.5f", "cone = 0.7f", "edge = 0.1f", "radius = 0.5f", "filename = \"/data/lamp.ies\"",
          "shadType = \"none\"", "samples = 4", "width = 1f", "height = 1f"}},
        {"sun",
         light(5, 1, LxoLightInfo::kKeepShadows),
         "sunLight",
         {"radiance = 2.5f", "sunPos = 0", "clamp = 0", "lon = 10f", "lat = 50f", "time = 12f", "day = 2005f",
          "timeZone = 0f", "north = 0f", "haze = 0f", "sunPos = 0", "spread = 0f"}},
        {"sun by date",
         light(6, 2, LxoLightInfo::kKeepShadows | LxoLightInfo::kVolumetrics),
         "sunLight",
         {"radiance = 2.5f", "sunPos = 0", "clamp = 0", "lon = 10f", "lat = 50f", "time = 12f", "day = 2005f",
          "timeZone = 0f", "north = 0f", "haze = 0f", "sunPos = 1", "spread = 0.25f", "volumetrics = 1",
          "vsamples = 16", "radius = 1.5f", "height = 2.5f"}},
        {"dome keeping its shadows",
         light(7, 8, LxoLightInfo::kKeepShadows),
         "domeLight",
         {"radiance = 2.5f", "samples = 8"}},
        {"cylinder",
         light(8, 1),
         "cylinderLight",
         {"radiance = 2.5f", "radius = 0.5f", "length = 4f", "fast = 0", "samples = 1", "shadType = \"none\""}},
        {"no type", light(0, 3), "", {"radiance = 2.5f", "shadType = \"none\"", "samples = 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each light goes into a file of its own, so no case depends on the ids or items of
        // another.
        const Item item = OnlyItem([&](LxoWriter& w) { return LxoLightItemChunk(w).WriteLight(c.light); });
        EXPECT_EQ(item.type.toStdString(), c.type.toStdString());
        EXPECT_EQ(Joined(item.rows), Joined(c.rows));
    }

    LxoLightInfo lamp = light(2, 1, LxoLightInfo::kVolumetrics);
    lamp.name = "Lamp";
    lamp.colour = {1, 0.9f, 0.8f};
    lamp.scatteringColour = {0.5f, 0.5f, 0.5f};
    lamp.scattering = 0.3f;
    lamp.volumetricDensity = 0.2f;
    lamp.attenuation = 0.1f;
    lamp.shift = 0.05f;
    const QList<Item> items = Written([&](LxoWriter& w) {
                                  // The scene item takes id 1, which moves the light material to 2
                                  // and the light to 3. A parent of 3 can then only be the
                                  // material's own id plus one.
                                  EXPECT_EQ(LxoSceneItemChunk(w).WriteSceneItem(), 0u);
                                  // The parent link is made before the light exists, so the light
                                  // has to be the very next item written. Any item put in between
                                  // would become the parent instead.
                                  EXPECT_EQ(LxoLightMaterialItemChunk(w).WriteLightMaterial("Mat-Lamp", lamp), 0u);
                                  EXPECT_EQ(LxoLightItemChunk(w).WriteLight(lamp), 0u);
                              }).Items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1].type.toStdString(), "lightMaterial");
    // The shadow colour was not set on the lamp and reads back as black.
    EXPECT_EQ(Joined(items[1].rows),
              Joined({"LINK parent 3 0", "CHNS effect ", "CHNV lightCol R 1 G 0.9 B 0.8", "CHNV shadCol R 0 G 0 B 0",
                      "CHNV scatteringColor R 0.5 G 0.5 B 0.5", "scattering = 0.3f", "density = 0.2f",
                      "attenuate = 0.1f", "shift = 0.05f"}));
    EXPECT_EQ(items[2].id, 3u) << "the light material's parent is the light written next";
    EXPECT_EQ(items[2].name.toStdString(), "Lamp");

    // Type 8 is the highest one used above. Type 9 is refused before the radiance row, which all
    // known types write first, so the item holds no rows.
    LxoLightInfo unknown = light(9, 1);
    EXPECT_EQ(
        Written([&](LxoWriter& w) { EXPECT_EQ(LxoLightItemChunk(w).WriteLight(unknown), LxoWriter::kBadArgument); })
            .Items()
            .value(0)
            .rows.size(),
        0);
}

} // namespace lxo_material_items_test
