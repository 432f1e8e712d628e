// Whole LXO scenes as the exporter writes them: meshes with their UV maps and tags, materials
// grouped by name under the render item with their textures and UV parts, lights and the sun, the
// camera with its transforms, the render outputs, the environment by kind, and the actions.
#include "LxoReadBack.h"

#include "engine/renderlink/LxoScene.h"

using namespace Velira;

namespace lxo_scene_test {

using namespace lxo_read_back;
using LxoSceneTest = LxoReadBackTest;

// Mesh hands out bare pointers to these arrays, so they sit at namespace scope and outlive the
// meshes built from them. Three floats per vertex here and in the normals, two in the UVs.
const float kPositions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
const float kNormals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
const float kUv[] = {0, 0, 1, 0, 0, 1};
const std::uint32_t kTriangle[] = {0, 1, 2};

// Builds a one-triangle mesh that borrows its arrays and its material, so the material must stay
// alive while the mesh is in use. Without coordinates the mesh writes no UV map; without a
// material it gets neither tags nor a UV map, as the tag list in the first test shows.
LxoMeshInfo Mesh(LxoMaterialInfo* material, bool uv)
{
    LxoMeshInfo mesh;
    mesh.positions = kPositions;
    mesh.normals = kNormals;
    mesh.textureCoordinates = uv ? kUv : nullptr;
    mesh.vertexCount = 3;
    mesh.triangles = kTriangle;
    mesh.triangleCount = 1;
    mesh.material = material;
    return mesh;
}

// Builds an image layer at full opacity. The projection number decides the locator's projType: the
// tests expect 1 to come out as "uv" and 2 as "spherical".
LxoTextureLayer Image(const QByteArray& path, std::int32_t projection)
{
    LxoTextureLayer layer;
    layer.imagePath = path;
    layer.projection = projection;
    layer.alphaMode = 1;
    layer.gamma = 1.f;
    layer.opacity = 1.f;
    layer.maximum = 1.f;
    return layer;
}

// Returns the first match in file order, or nullptr; an unnamed item is looked up with an empty
// name. The pointer leads into the caller's list, which must stay alive and unchanged while it is
// used.
const Item* Find(const QList<Item>& items, const QByteArray& type, const QByteArray& name)
{
    for (const Item& item : items)
        if (item.type == type && item.name == name)
            return &item;
    return nullptr;
}

TEST_F(LxoSceneTest, MeshesMaterialsAndTheShaderTree)
{
    LxoMaterialInfo denim;
    InitLxoMaterialInfo(denim, "Denim", {0.2f, 0.3f, 0.6f});
    denim.layers.push_back(Image("/textures/denim.png", 1));
    denim.layers.push_back(Image("/textures/sky.png", 2));
    LxoTextureLayer specular;
    specular.effect = 2;
    specular.colour = {0.5f, 0.5f, 0.5f};
    denim.layers.push_back(specular);
    // Effect 0 with no image: the Denim group expected below has a single constant, from the
    // specular layer, so this one adds no item.
    LxoTextureLayer diffuse;
    diffuse.effect = 0;
    denim.layers.push_back(diffuse);
    LxoMaterialInfo alpha;
    InitLxoMaterialInfo(alpha, "Alpha", {0.85f, 0.85f, 0.85f});
    // The same path as Denim's first layer, so both materials share one videoStill. It is written
    // with Alpha, whose group comes first by name.
    alpha.layers.push_back(Image("/textures/denim.png", 1));

    std::uint32_t directional = 0;
    std::uint32_t camera = 0;
    QList<QByteArray> tags;
    const Reader scene = Written([&](LxoWriter& w) {
        // The test writes its own FORM; the header adds the rest.
        EXPECT_EQ(LxoVersionChunk(w).Write(), 0u);
        // The order of these writes fixes the tag list below. Denim's first mesh takes Denim_uv1,
        // the mesh without a material adds nothing, and Alpha's first mesh has no coordinates and
        // uses up no number, so the next Alpha mesh still gets Alpha_uv1.
        EXPECT_EQ(WriteLxoMesh(w, Mesh(&denim, true)), 0u);
        EXPECT_EQ(WriteLxoMesh(w, Mesh(nullptr, true)), 0u);
        EXPECT_EQ(WriteLxoMesh(w, Mesh(&alpha, false)), 0u);
        // A second object with the same name. The tree still gets one Denim mask, so materials are
        // matched by name and not by address, while the UV numbering goes on to Denim_uv2. The
        // copies live until the lambda ends, past the render setup that writes the groups.
        LxoMaterialInfo denimAgain;
        CopyLxoMaterialInfo(denimAgain, denim);
        EXPECT_EQ(WriteLxoMesh(w, Mesh(&denimAgain, true)), 0u);
        LxoMaterialInfo alphaAgain;
        CopyLxoMaterialInfo(alphaAgain, alpha);
        EXPECT_EQ(WriteLxoMesh(w, Mesh(&alphaAgain, true)), 0u);
        LxoLightInfo dome;
        // Type 4 is what fills in the directional id; the lamps and the sun of the next test,
        // types 2 and 5, leave it at 0.
        dome.type = 4;
        dome.name = "Directional Light (2)";
        dome.flags = LxoLightInfo::kKeepShadows | LxoLightInfo::kRotation;
        EXPECT_EQ(WriteLxoLight(w, dome, &directional), 0u);
        LxoCameraInfo view;
        view.position = {0, 150, 300};
        EXPECT_EQ(WriteLxoCamera(w, view, "Camera", &camera), 0u);
        LxoRenderInfo render;
        InitLxoRenderInfo(render);
        // The low three bits hold the environment kind. They are cleared first because a plain OR
        // could mix two kinds, as 1 | 4 gives 5; the flags above them stay. Kind 4 comes out as
        // the "grad4" gradient.
        render.environmentFlags = (render.environmentFlags & ~7u) | 4u;
        // Has to follow the light and the camera, since it takes the ids their writers filled in.
        EXPECT_EQ(WriteLxoRenderSetup(w, render, camera, directional), 0u);
        EXPECT_EQ(w.lastResult, 0u);
    });
    // A TTGS body has four bytes before its name and a TXUV map eight, its type id included, hence
    // the two offsets. The name ends at the first zero byte, where split cuts it off.
    for (const auto& [id, body] : scene.Chunks())
        if (id == "TTGS" || (id == "VVEC" && body.startsWith("TXUV")))
            tags << id + ' ' + body.mid(body.startsWith("TXUV") ? 8 : 4).split('\0').front();
    EXPECT_EQ(Joined(tags), Joined({"TTGS Denim_uv1", "VVEC Denim_uv1", "TTGS Denim", "TTGS Alpha", "TTGS Denim_uv2",
                                    "VVEC Denim_uv2", "TTGS Denim", "TTGS Alpha_uv1", "VVEC Alpha_uv1", "TTGS Alpha"}))
        << "a UV map per mesh numbered per material; no tags without a material";

    const QList<Item> items = scene.Items();
    const Item* render = Find(items, "polyRender", "");
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->rows.value(0).toStdString(), "LINK shadeLoc " + std::to_string(camera) + " 0");
    const QByteArray parent = "LINK parent " + QByteArray::number(render->id) + " ";
    // The children are numbered in one run: two outputs, the default shader, then the material
    // masks in name order. Alpha comes before Denim although a Denim mesh was written first.
    const struct
    {
        QByteArray type, name;
        int order;
    } children[] = {{"renderOutput", "renderOutFinal", 0},
                    {"renderOutput", "renderOutAlpha", 1},
                    {"defaultShader", "DefaultShader", 2},
                    {"mask", "Alpha", 3},
                    {"mask", "Denim", 4}};
    for (const auto& child : children) {
        SCOPED_TRACE(child.name.constData());
        const Item* item = Find(items, child.type, child.name);
        // Leaves the test when an item is missing, so both masks are known to exist when they are
        // looked up again below.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->rows.value(0).toStdString(), (parent + QByteArray::number(child.order)).toStdString());
    }
    const Item* environment = Find(items, "environment", "");
    ASSERT_NE(environment, nullptr);
    const Item* gradient = Find(items, "envMaterial", "Gradient");
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->rows.value(0).toStdString(), "LINK parent " + std::to_string(environment->id) + " 0");
    EXPECT_EQ(gradient->rows.value(4).toStdString(), "type = \"grad4\"");

    // Alpha: one UV map, its image right under the mask with map 1.
    const Item* alphaMask = Find(items, "mask", "Alpha");
    const qsizetype a = alphaMask - items.constData();
    ASSERT_GE(a, 0);
    QList<QByteArray> alphaGroup;
    // The clip and the locator have no parent link, so these six items hold three numbered
    // children of the mask: the material at 0, the image map at 1 and the shader at 2.
    for (qsizetype i = a; i < a + 6; ++i)
        alphaGroup << items[i].type + ' ' + items[i].rows.value(0);
    const QByteArray m = QByteArray::number(alphaMask->id);
    EXPECT_EQ(Joined(alphaGroup),
              Joined({"mask " + parent + "3", "advancedMaterial LINK parent " + m + " 0",
                      "videoStill CHNS filename /textures/denim.png", "txtrLocator projType = \"uv\"",
                      "imageMap LINK parent " + m + " 1", "defaultShader LINK parent " + m + " 2"}));
    EXPECT_EQ(items[a + 3].rows.value(3).toStdString(), "CHNS uvMap Alpha_uv1");

    // Denim: two UV maps, so its UV image goes into one Part mask per map; the spherical image and
    // the specular constant stay under the material mask.
    const Item* denimMask = Find(items, "mask", "Denim");
    const qsizetype d = denimMask - items.constData();
    const QByteArray dm = QByteArray::number(denimMask->id);
    QList<QByteArray> denimGroup;
    for (qsizetype i = d + 1; i < d + 13; ++i)
        denimGroup << items[i].type + ' ' + items[i].name + ' ' + items[i].rows.value(0);
    // Ids rise by one per item, so the Part masks can be counted off from the material mask:
    // material, clip, locator, image map, constant, then Part at 6, its locator and image map, and
    // the next Part at 9. Child numbers start again at 0 inside a Part.
    const QByteArray part1 = QByteArray::number(denimMask->id + 6);
    const QByteArray part2 = QByteArray::number(denimMask->id + 9);
    EXPECT_EQ(Joined(denimGroup),
              Joined({"advancedMaterial Denim LINK parent " + dm + " 0", "videoStill  CHNS filename /textures/sky.png",
                      "txtrLocator  projType = \"spherical\"", "imageMap  LINK parent " + dm + " 1",
                      "constant  LINK parent " + dm + " 2", "mask Denim_uv1 LINK parent " + dm + " 3",
                      "txtrLocator  projType = \"uv\"", "imageMap  LINK parent " + part1 + " 0",
                      "mask Denim_uv2 LINK parent " + dm + " 4", "txtrLocator  projType = \"uv\"",
                      "imageMap  LINK parent " + part2 + " 0", "defaultShader MatShader LINK parent " + dm + " 5"}))
        << "the image with UV projection once per UV map, the image already clipped for Alpha not again";
    EXPECT_EQ(items[d + 6].rows.value(2).toStdString(), "CHNS ptyp Part");
    EXPECT_EQ(items[d + 10].rows.value(3).toStdString(), "CHNS uvMap Denim_uv2");
    EXPECT_EQ(Find(items, "videoStill", "")->rows.value(0).toStdString(), "CHNS filename /textures/denim.png");

    // The actions: materials by their advancedMaterial ids, in name order, then the light and render.
    const QList<Item> actions = scene.Items("ACTN");
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0].type.toStdString(), "edit");
    const QList<QByteArray>& edit = actions[0].rows;
    // 38 rows: PRNT, 16 for each of the two materials (an ITEM row and 15 values), 3 for the light
    // and 2 for the render item. So Alpha starts at row 1, Denim at 17 and the light at 33, the
    // offsets used below.
    ASSERT_EQ(edit.size(), 1 + 2 * 16 + 3 + 2);
    EXPECT_EQ(edit[0].toStdString(), "PRNT 1");
    // The advancedMaterial is written right after its mask, so its id is the mask's plus one.
    EXPECT_EQ(edit[1].toStdString(), "ITEM " + std::to_string(alphaMask->id + 1));
    EXPECT_EQ(Joined(edit.mid(2, 4)),
              Joined({"diffAmt = 0.8f", "diffCol.R = 0.85f", "diffCol.G = 0.85f", "diffCol.B = 0.85f"}));
    EXPECT_EQ(edit[17].toStdString(), "ITEM " + std::to_string(denimMask->id + 1));
    EXPECT_EQ(Joined(edit.mid(33)),
              Joined({"ITEM " + QByteArray::number(directional), "spread = 0.174533f", "radiance = 1.5f",
                      "ITEM " + QByteArray::number(render->id), "irrCache = 0"}));
    EXPECT_EQ(Joined(actions[1].rows), Joined({"PRNT 1"}));
    EXPECT_EQ(actions[2].type.toStdString(), "setup");
    EXPECT_TRUE(actions[2].rows.isEmpty());
}

// No mesh comes before the lights, so the ids are fixed numbers: the first lamp has 1 to 4, the
// second 5 to 7, the sun 8 and 9, the camera 10 to 12. A light's material is written first and
// links to the id its light is about to get, so item 1 names parent 2.
TEST_F(LxoSceneTest, LightsCameraAndOutputs)
{
    std::uint32_t directional = 0;
    std::uint32_t camera = 0;
    std::uint32_t sun = 0;
    std::uint32_t sunDisc = 0;
    const QList<Item> items = Written([&](LxoWriter& w) {
                                  LxoLightInfo lamp;
                                  lamp.type = 2;
                                  lamp.name = "Point Light";
                                  lamp.flags = LxoLightInfo::kTranslation | LxoLightInfo::kRotation;
                                  lamp.position = {1, 2, 3};
                                  EXPECT_EQ(WriteLxoLight(w, lamp, &directional), 0u);
                                  lamp.name = "Point Light (2)";
                                  // Without a rotation the translation becomes the first
                                  // transform, and its xfrmCore link ends in 0 instead of 1.
                                  lamp.flags = LxoLightInfo::kTranslation;
                                  EXPECT_EQ(WriteLxoLight(w, lamp, &directional), 0u);
                                  LxoLightInfo daylight;
                                  daylight.type = 5;
                                  daylight.name = "Sun";
                                  daylight.overcast = 0.3f;
                                  daylight.radius = 0.5f;
                                  EXPECT_EQ(WriteLxoLight(w, daylight, &directional), 0u);
                                  // Writing the sun leaves its id and disc size on the writer,
                                  // which this test reaches only inside the lambda, so both are
                                  // copied out. Scaled by ten, a size of 0.5 becomes the whole
                                  // number 5.
                                  sun = w.sunItemId;
                                  sunDisc = std::uint32_t(w.sunDiscSize * 10.f);
                                  EXPECT_EQ(WriteLxoCamera(w, LxoCameraInfo{}, "View", &camera), 0u);
                                  LxoRenderInfo render;
                                  // Kind 2 gives the single output renderOutDepth, so the default
                                  // shader moves up to place 1; after two outputs it stands at 2.
                                  render.outputKind = 2;
                                  EXPECT_EQ(WriteLxoRenderSetup(w, render, camera, directional), 0u);
                              }).Items();
    EXPECT_EQ(directional, 0u) << "no directional light among them";
    QList<QByteArray> order;
    for (const Item& item : items.mid(0, 11))
        order << item.type + ' ' + item.name + ' ' + item.rows.value(0);
    EXPECT_EQ(Joined(order),
              Joined({"lightMaterial Mat-Point Light LINK parent 2 0", "pointLight Point Light radiance = 0f",
                      "rotation Point LightRotation LINK xfrmCore 2 0",
                      "translation Point LightTranslation LINK xfrmCore 2 1",
                      "lightMaterial Mat-Point Light (2) LINK parent 6 0", "pointLight Point Light (2) radiance = 0f",
                      "translation Point Light (2)Translation LINK xfrmCore 6 0",
                      "lightMaterial Mat-Sun LINK parent 9 0", "sunLight Sun radiance = 0f",
                      "camera View projType = \"persp\"", "rotation ViewRotation LINK xfrmCore 10 0"}));
    EXPECT_EQ(sun, 9u);
    EXPECT_EQ(sunDisc, 5u);
    EXPECT_EQ(camera, 10u);
    EXPECT_EQ(items[11].rows.value(0).toStdString(), "LINK xfrmCore 10 1");

    const Item* render = Find(items, "polyRender", "");
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(Find(items, "renderOutput", "renderOutAlpha"), nullptr) << "no alpha output for depth";
    EXPECT_EQ(Find(items, "renderOutput", "renderOutDepth")->rows.value(0).toStdString(),
              "LINK parent " + std::to_string(render->id) + " 0");
    EXPECT_EQ(Find(items, "defaultShader", "DefaultShader")->rows.value(0).toStdString(),
              "LINK parent " + std::to_string(render->id) + " 1");
    // The sun under a sky 30 % overcast.
    const Item* overcast = Find(items, "envMaterial", "Overcast Environment");
    const Item* clear = Find(items, "envMaterial", "Clear Sky Environment");
    ASSERT_NE(overcast, nullptr);
    ASSERT_NE(clear, nullptr);
    const std::string environment = std::to_string(Find(items, "environment", "")->id);
    // The two skies split the opacity: an overcast of 0.3 leaves 0.7 for the clear one. Both point
    // at the sun light, item 9.
    EXPECT_EQ(Joined(overcast->rows.mid(0, 4)),
              Joined({"LINK parent " + QByteArray(environment.c_str()) + " 0", "CHNS effect envColor",
                      "LINK shadeLoc 9 0", "opacity = 0.3f"}));
    EXPECT_EQ(Joined(clear->rows.mid(0, 4)), Joined({"LINK parent " + QByteArray(environment.c_str()) + " 1",
                                                     "CHNS effect envColor", "LINK shadeLoc 9 0", "opacity = 0.7f"}));
}

TEST_F(LxoSceneTest, TheEnvironmentFollowsItsKind)
{
    // In the physical sky a part with no share is left out: overcast 1 gives just the overcast
    // sky, 0 just the clear one. A missing sun and an unknown kind both end in a black constant,
    // for kind 6 even with a sun set.
    const struct
    {
        const char* what;
        std::uint32_t kind;
        std::uint32_t sun;
        float overcast;
        QList<QByteArray> items;
    } cases[] = {
        {"physical sky without a sun", 0, 0, 0.f, {"constant  CHNV color R 0 G 0 B 0"}},
        {"all overcast", 0, 5, 1.f, {"envMaterial Overcast Environment opacity = 1f"}},
        {"clear", 0, 5, 0.f, {"envMaterial Clear Sky Environment opacity = 1f"}},
        {"constant colour", 2, 0, 0.f, {"constant  CHNV color R 0.1 G 0.2 B 0.3"}},
        {"two colours", 3, 0, 0.f, {"envMaterial Gradient type = \"grad2\""}},
        {"unknown kind", 6, 5, 0.5f, {"constant  CHNV color R 0 G 0 B 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LxoRenderInfo render;
        // The kind fills the three low bits, which 0x78 leaves clear, so the two parts do not
        // overlap.
        render.environmentFlags = 0x78 | c.kind;
        render.environmentColour = {0.1f, 0.2f, 0.3f};
        const QList<Item> items = Written([&](LxoWriter& w) {
                                      // Set by hand in place of writing a sun light, so a case can
                                      // name item 5 without that item being in the file. Id 0
                                      // means there is no sun.
                                      w.sunItemId = c.sun;
                                      w.overcastFraction = c.overcast;
                                      EXPECT_EQ(WriteLxoEnvironment(w, render), 0u);
                                  }).Items();
        QList<QByteArray> written;
        for (const Item& item : items.mid(1)) {
            // Row 0 is the parent link. The row worth comparing depends on the item: a gradient's
            // type is at 4, a sky's opacity at 3, a constant's colour at 1.
            const qsizetype row = item.type == "envMaterial" ? (item.name == "Gradient" ? 4 : 3) : 1;
            written << item.type + ' ' + item.name + ' ' + item.rows.value(row);
        }
        EXPECT_EQ(Joined(written), Joined(c.items));
    }

    // An image environment: a clip, a locator and an image map under the environment.
    LxoRenderInfo image;
    image.environmentFlags = 0x78 | 1;
    image.environmentImage = std::make_unique<LxoTextureLayer>(Image("/hdr/studio.hdr", 2));
    const QList<Item> items = Written([&](LxoWriter& w) { EXPECT_EQ(WriteLxoEnvironment(w, image), 0u); }).Items();
    QList<QByteArray> types;
    for (const Item& item : items)
        types << item.type;
    EXPECT_EQ(Joined(types), Joined({"environment", "videoStill", "txtrLocator", "imageMap"}));
    // Ids follow the written order: environment 1, clip 2, locator 3, image map 4. The clip's id
    // is stored back in the layer, and the image map links to the locator first and then to the
    // clip.
    EXPECT_EQ(image.environmentImage->clipId, 2u);
    EXPECT_EQ(Joined(items[3].rows.mid(0, 3)), Joined({"LINK parent 1 0", "LINK shadeLoc 3 0", "LINK shadeLoc 2 0"}));
    // Freed only after its clip id was checked. The flags still say kind 1, and that kind is
    // refused without an image.
    image.environmentImage.reset();
    Written([&](LxoWriter& w) { EXPECT_EQ(WriteLxoEnvironment(w, image), LxoWriter::kBadArgument); });
}

TEST_F(LxoSceneTest, FurMovesTheFirstTextureToLinkTwo)
{
    LxoMaterialInfo velvet;
    InitLxoMaterialInfo(velvet, "Velvet", {0.5f, 0, 0});
    velvet.fur.enabled = 1;
    velvet.layers.push_back(Image("/textures/velvet.png", 2));
    const QList<Item> items = Written([&](LxoWriter& w) {
                                  // The file has no render item, so its id is set by hand. The
                                  // mask is the first item written and also gets id 1: in the
                                  // expected rows "parent 1" means the render item on the mask and
                                  // the mask itself on the others.
                                  w.renderItemId = 1;
                                  EXPECT_EQ(WriteLxoMaterialGroup(w, velvet), 0u);
                              }).Items();
    QList<QByteArray> rows;
    for (const Item& item : items)
        rows << item.type + ' ' + item.rows.value(0);
    // Fur takes place 1 after the material and pushes the image map to 2 and the shader to 3; in
    // the Alpha group above they stood at 1 and 2.
    EXPECT_EQ(Joined(rows),
              Joined({"mask LINK parent 1 0", "advancedMaterial LINK parent 1 0", "furMaterial LINK parent 1 1",
                      "videoStill CHNS filename /textures/velvet.png", "txtrLocator projType = \"spherical\"",
                      "imageMap LINK parent 1 2", "defaultShader LINK parent 1 3"}));
    // The id kept on the material is that of its advancedMaterial, not of the mask.
    EXPECT_EQ(velvet.materialItemId, 2u);
}

TEST_F(LxoSceneTest, TheHeaderOpensTheFile)
{
    const QString path = folder.filePath(QStringLiteral("header.lxo"));
    {
        LxoWriter writer(QFile::encodeName(path));
        EXPECT_EQ(WriteLxoHeader(writer), 0u);
        writer.Close();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> ids;
    for (const auto& [id, body] : Reader(file.readAll(), {}).Chunks())
        ids << id;
    EXPECT_EQ(Joined(ids), Joined({"VRSN", "TAGS", "CHNM"}));
}

} // namespace lxo_scene_test
