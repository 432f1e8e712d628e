// A button style prepared from its model: natural width from the last drawn group, the size taken
// from it while the style has none, the simulation mesh from the " SIM_MESH" groups, the anchors
// cast onto that mesh; and a new size rescaling the style's buttons.
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/MainFrameBase.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/Services.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/material/MatMeshMaterials.h"
#include "engine/material/Material.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/TestEditorPieces.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/ObjModel.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/PresetArchive.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <limits>
#include <memory>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace button_style_model_test {

class ModelTestButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
};

ObjMesh MeshOf(std::int32_t role, const std::vector<std::int32_t>& faceSizes,
               const std::vector<std::int32_t>& positions)
{
    ObjMesh mesh;
    mesh.role = role;
    mesh.faceSizes = faceSizes;
    mesh.positionIndices = positions;
    return mesh;
}

// A box model: a drawn quad from x -3 to 5 (width 8) and a simulation mesh of a bottom quad at
// y 0.3 and a top quad at y 2.3 over x, z in -1 .. 1, and a rim quad upright at x 1.5. An earlier
// drawn group from x -50 to 50 shows that only the last one measures the width.
ObjModel BoxModel()
{
    ObjModel model;
    model.positions = {
        vec3(-50.f, 0.f, 0.f),  vec3(50.f, 0.f, 0.f),  vec3(0.f, 0.f, 1.f),                         // 0-2 first drawn
        vec3(-3.f, 0.f, -1.f),  vec3(5.f, 0.f, -1.f),  vec3(5.f, 0.f, 1.f),  vec3(-3.f, 0.f, 1.f),  // 3-6 last drawn
        vec3(-1.f, 0.3f, -1.f), vec3(1.f, 0.3f, -1.f), vec3(1.f, 0.3f, 1.f), vec3(-1.f, 0.3f, 1.f), // 7-10 bottom
        vec3(-1.f, 2.3f, -1.f), vec3(1.f, 2.3f, -1.f), vec3(1.f, 2.3f, 1.f), vec3(-1.f, 2.3f, 1.f), // 11-14 top
        vec3(1.5f, 0.f, -1.f),  vec3(1.5f, 3.f, -1.f), vec3(1.5f, 3.f, 1.f), vec3(1.5f, 0.f, 1.f),  // 15-18 rim
    };
    model.meshes.push_back(MeshOf(Display, {3}, {0, 1, 2}));
    model.meshes.push_back(MeshOf(SimMesh, {4, 4}, {7, 8, 9, 10, 11, 12, 13, 14}));
    model.meshes.push_back(MeshOf(Display, {4}, {3, 4, 5, 6}));
    model.meshes.push_back(MeshOf(SimMesh, {4}, {15, 16, 17, 18}));
    return model;
}

// The point of an anchor on the style's simulation mesh.
vec3 AnchorPoint(const ButtonHeadStyle& style, int k)
{
    const StyleAnchor& anchor = style.anchors[k];
    vec3 point;
    const float weights[3] = {anchor.weights.x, anchor.weights.y, anchor.weights.z};
    for (int c = 0; c < 3; ++c) {
        const std::size_t v = style.simulationTriangles[3 * std::size_t(anchor.triangle) + std::size_t(c)];
        point = point + vec3(style.simulationPositions[3 * v], style.simulationPositions[3 * v + 1],
                             style.simulationPositions[3 * v + 2]) *
                            weights[c];
    }
    return point;
}

} // namespace button_style_model_test

using namespace button_style_model_test;

TEST(ButtonStyleModel, PreparesWidthSizeMeshAndAnchorsFromTheModel)
{
    const struct
    {
        const char* name;
        float storedSize;
        float size; // after the preparation
    } cases[] = {
        {"no size takes the natural width", 0.f, 8.f},
        {"0.1 counts as none", 0.1f, 8.f},
        {"0.11 is kept", 0.11f, 0.11f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedService<IMatMeshMaterials> materials{&MatMeshMaterials::Instance()};
        ButtonHeadStyle style;
        style.size = c.storedSize;
        ASSERT_TRUE(style.PrepareModel(BoxModel()));
        EXPECT_FLOAT_EQ(style.naturalWidth, 8.f);
        EXPECT_FLOAT_EQ(style.size, c.size);
        // Three quads, each fanned into two triangles, over their twelve vertices.
        EXPECT_EQ(style.simulationPositions.size(), 12u * 3u);
        EXPECT_EQ(style.simulationTriangles.size(), 6u * 3u);
        ASSERT_NE(style.headMesh, nullptr);
        EXPECT_EQ(style.headMesh, style.modelShape.get());
        // Up the axis from 0.5 below the origin: the bottom at 0.8, the top at 2.8; along +x at
        // their mean distance 1.8 (not the mean height 1.3): the rim quad at 1.5.
        EXPECT_NEAR(style.bottomOffset, 0.3f, 1e-5f);
        const vec3 bottom = AnchorPoint(style, 0);
        const vec3 top = AnchorPoint(style, 1);
        const vec3 rim = AnchorPoint(style, 2);
        EXPECT_NEAR(bottom.y, 0.3f, 1e-5f);
        EXPECT_NEAR(bottom.x, 0.f, 1e-5f);
        EXPECT_NEAR(top.y, 2.3f, 1e-5f);
        EXPECT_NEAR(rim.x, 1.5f, 1e-5f);
        EXPECT_NEAR(rim.y, 1.8f, 1e-5f);
        EXPECT_NEAR(style.GetBottomAnchorPoint().y, 0.3f, 1e-5f);
    }
}

TEST(ButtonStyleModel, RefusesAModelWithoutADrawnGroupAndKeepsAMissedMeshAtZero)
{
    ScopedService<IMatMeshMaterials> materials{&MatMeshMaterials::Instance()};
    ButtonHeadStyle style;
    style.size = 3.f;
    ObjModel onlySimulated = BoxModel();
    onlySimulated.meshes.erase(onlySimulated.meshes.begin() + 2);
    onlySimulated.meshes.erase(onlySimulated.meshes.begin());
    EXPECT_FALSE(style.PrepareModel(onlySimulated));
    EXPECT_EQ(style.headMesh, nullptr);
    EXPECT_TRUE(style.simulationPositions.empty());
    EXPECT_FLOAT_EQ(style.naturalWidth, 1.f);

    ObjModel damaged = BoxModel();
    damaged.meshes.back().positionIndices.back() = 99;
    EXPECT_FALSE(style.PrepareModel(damaged));

    // A simulation mesh beside the axis: no ray meets it.
    ObjModel aside = BoxModel();
    for (vec3& p : aside.positions)
        p.x += 100.f;
    ASSERT_TRUE(style.PrepareModel(aside));
    for (const StyleAnchor& anchor : style.anchors) {
        EXPECT_EQ(anchor.triangle, 0);
        EXPECT_EQ(anchor.weights.x, 0.f);
        EXPECT_EQ(anchor.weights.y, 0.f);
        EXPECT_EQ(anchor.weights.z, 0.f);
    }
    EXPECT_EQ(style.bottomOffset, std::numeric_limits<float>::max());
}

// A new size scales the style's buttons across their axis by new / old, the first size (from 0)
// scales none; a button of another style stays.
TEST(ButtonStyleModel, ANewSizeRescalesTheStylesButtons)
{
    ButtonHeadStyle style;
    ButtonHeadStyle other;
    VeliraTest::TestEditorPieces pieces;
    ModelTestButton mine;
    ModelTestButton theirs;
    mine.SetStyle(&style);
    theirs.SetStyle(&other);
    Pattern cloth;
    pieces.pieces = {&cloth, &mine, &theirs, &mine};
    std::vector<ButtonHead*> collected;
    style.CollectButtons(collected);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected.front(), &mine);

    style.SetSize(10.f);
    EXPECT_FLOAT_EQ(mine.PlacementMatrix(0, 0), 1.f);
    style.SetSize(25.f);
    EXPECT_FLOAT_EQ(mine.PlacementMatrix(0, 0), 2.5f);
    EXPECT_FLOAT_EQ(mine.PlacementMatrix(1, 1), 1.f);
    EXPECT_FLOAT_EQ(mine.PlacementMatrix(2, 2), 2.5f);
    EXPECT_FLOAT_EQ(theirs.PlacementMatrix(0, 0), 1.f);
    // Without a display-unit library the unit is the millimetre.
    style.SetSizeInDisplayUnits(5.f);
    EXPECT_FLOAT_EQ(style.size, 5.f);
    EXPECT_FLOAT_EQ(style.GetSizeInDisplayUnits(), 5.f);
    EXPECT_FLOAT_EQ(mine.PlacementMatrix(0, 0), 0.5f);
    mine.SetStyle(nullptr);
    theirs.SetStyle(nullptr);
}

// A button shows its style's texture as the model maps it: once it has a 2D mesh, its texture
// coordinates are those of the style's drawn head (which its render shape takes), not a mapping of
// its own unfolded mesh; without a 2D mesh they stay as they were.
TEST(ButtonStyleModel, AButtonTakesTheTextureCoordinatesOfItsStylesHead)
{
    ScopedService<IMatMeshMaterials> materials{&MatMeshMaterials::Instance()};
    ObjModel model = BoxModel();
    model.texCoords = {vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f), vec2(0.5f, 0.25f)};
    model.meshes[0].texCoordIndices = {4, 4, 4};
    model.meshes[2].texCoordIndices = {0, 1, 2, 3};
    ButtonHeadStyle style;
    ASSERT_TRUE(style.PrepareModel(model));
    const Shape* head = style.headMesh->GetShape();
    ASSERT_NE(head, nullptr);
    ASSERT_GE(head->CountExtraSources(), 1);
    const int last = head->CountExtraSources() - 1;
    const unsigned int count = head->GetExtraSourceCount(last);
    const float* expected = head->GetExtraSourceData(last);
    ASSERT_GT(count, 0u);

    for (const bool meshed : {false, true}) {
        SCOPED_TRACE(meshed ? "with a 2D mesh" : "without a 2D mesh");
        ModelTestButton button;
        button.vertexCount = meshed ? 3u : 0u;
        button.textureCoordinates = {vec2(9.f, 9.f)};
        button.SetStyle(&style);
        if (!meshed) {
            EXPECT_EQ(button.textureCoordinates, std::vector<vec2>{vec2(9.f, 9.f)});
        } else {
            ASSERT_EQ(button.textureCoordinates.size(), count);
            for (unsigned int i = 0; i < count; ++i) {
                EXPECT_FLOAT_EQ(button.textureCoordinates[i].x, expected[2 * i]) << i;
                EXPECT_FLOAT_EQ(button.textureCoordinates[i].y, expected[2 * i + 1]) << i;
            }
            // The head's own mapping, not zeros: the model's corners reach (1, 1).
            EXPECT_NE(std::find(button.textureCoordinates.begin(), button.textureCoordinates.end(), vec2(1.f, 1.f)),
                      button.textureCoordinates.end());
        }
        button.SetStyle(nullptr);
    }
}

// Styles whose model files have the same name in different folders hold the same values.
TEST(ButtonStyleModel, SameValuesCompareTheModelsFileNameOnly)
{
    ButtonHeadStyle a;
    ButtonHeadStyle b;
    a.sourceFile = QStringLiteral("/tmp/one/round.obj");
    b.sourceFile = QStringLiteral("C:\\presets\\round.obj");
    a.size = b.size = 12.f;
    EXPECT_TRUE(a.IsSameValues(b));
    b.sourceFile = QStringLiteral("/tmp/one/square.obj");
    EXPECT_FALSE(a.IsSameValues(b));
    b.sourceFile = a.sourceFile;
    b.bottomOffset = 0.25f;
    EXPECT_FALSE(a.IsSameValues(b));
}

namespace button_style_model_test {

// The model reader for the copies below: the box model from "box.obj", nothing from any other file.
std::unique_ptr<ObjModel> ReadBox(const QString& path)
{
    return path == QStringLiteral("box.obj") ? std::make_unique<ObjModel>(BoxModel()) : nullptr;
}

// What the style list and the colorway panel are told.
class StyleListFrame : public MainFrameBase
{
public:
    void RefreshButtonStyleItem(ButtonHeadStyle* style) override { buttonItems.push_back(style); }
    void RefreshButtonHoleStyleItem(ButtonHoleStyle* style) override { holeItems.push_back(style); }
    void RefreshColorwayPanel() override { ++colorwayPanels; }
    std::vector<ButtonHeadStyle*> buttonItems;
    std::vector<ButtonHoleStyle*> holeItems;
    int colorwayPanels = 0;
};

} // namespace button_style_model_test

// A copy shares the source's head; a copy that reloads the model reads the file again for a head of
// its own with the same width; one whose model can no longer be read has no head rather than the
// one it gave up.
TEST(ButtonStyleModel, ACopyReadsTheModelAgainOrSharesIt)
{
    ScopedService<ButtonModelReader> reader(&ReadBox);
    ScopedService<IMatMeshMaterials> materials{&MatMeshMaterials::Instance()};
    ButtonHeadStyle source;
    source.sourceFile = QStringLiteral("box.obj");
    ASSERT_TRUE(source.LoadModel(source.sourceFile));
    ASSERT_NE(source.modelShape, nullptr);

    const ButtonHeadStyle shared(source, false);
    EXPECT_EQ(shared.modelShape, source.modelShape);
    EXPECT_EQ(shared.headMesh, source.headMesh);

    const ButtonHeadStyle reloaded(source, true);
    ASSERT_NE(reloaded.modelShape, nullptr);
    EXPECT_NE(reloaded.modelShape, source.modelShape);
    EXPECT_NE(reloaded.headMesh, source.headMesh);
    EXPECT_EQ(reloaded.naturalWidth, source.naturalWidth);
    EXPECT_EQ(reloaded.size, source.size);
    EXPECT_EQ(reloaded.simulationTriangles, source.simulationTriangles);

    ButtonHeadStyle target(source, false);
    source.sourceFile = QStringLiteral("gone.obj");
    target.CopyFrom(source, true, true, true);
    EXPECT_EQ(target.modelShape, nullptr);
    EXPECT_EQ(target.headMesh, nullptr);
    EXPECT_EQ(target.simulationTriangles, source.simulationTriangles);
}

// A new name and new colorway thumbnails show in the style's list entry; the name in the colorway
// panel too.
TEST(ButtonStyleModel, ANewNameOrThumbnailRefreshesTheListEntry)
{
    StyleListFrame frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    ButtonHeadStyle button;
    ButtonHoleStyle hole;
    button.SetNameProperty(QStringLiteral("Coat"));
    hole.SetNameProperty(QStringLiteral("Slit"));
    EXPECT_EQ(button.name, QStringLiteral("Coat"));
    EXPECT_EQ(hole.name, QStringLiteral("Slit"));
    EXPECT_EQ(frame.buttonItems, std::vector<ButtonHeadStyle*>{&button});
    EXPECT_EQ(frame.holeItems, std::vector<ButtonHoleStyle*>{&hole});
    EXPECT_EQ(frame.colorwayPanels, 2);
    button.RefreshColorwayMaterials();
    EXPECT_EQ(frame.buttonItems, (std::vector<ButtonHeadStyle*>{&button, &button}));
}

namespace button_style_model_test {

// The box model from any existing file named "box.obj": the style file packs it and its reader
// finds it again in the unpack folder.
std::unique_ptr<ObjModel> ReadPackedBox(const QString& path)
{
    const QFileInfo file(path);
    return file.fileName() == QStringLiteral("box.obj") && file.isFile() ? std::make_unique<ObjModel>(BoxModel())
                                                                         : nullptr;
}

} // namespace button_style_model_test

// Every button style wears a fabric of its own, with the physical parameters of a stiff, light
// button; its head wears the fabric's front; a copy and a style file carry the fabric's look without
// sharing the fabric, and a style read without its model does not read the look.
TEST(ButtonStyleModel, AStyleWearsAFabricOfItsOwnThroughCopiesAndFiles)
{
    RecordingMessageBoxService messages;
    ScopedService<ButtonModelReader> reader(&ReadPackedBox);
    ScopedService<IMatMeshMaterials> materials{&MatMeshMaterials::Instance()};
    ButtonHeadStyle style;
    ButtonHeadStyle other;
    Fabric* own = style.GetFabric();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, other.GetFabric());
    EXPECT_EQ(style.fabric, own);
    EXPECT_EQ(own->GetName(), QStringLiteral("BTN_FABRIC"));
    const struct
    {
        const char* name;
        float value;
        float expected;
    } physics[] = {
        {"density", own->GetDensity(), 0.0003f},
        {"stretch weft", own->GetStretchWeft(), 320000.f},
        {"stretch warp", own->GetStretchWarp(), 320000.f},
        {"shear", own->GetShear(), 320000.f},
        {"bending weft", own->GetBendingWeft(), 15000.f},
        {"bending warp", own->GetBendingWarp(), 15000.f},
        {"buckling ratio weft", own->GetBucklingRatioWeft(), 0.01f},
        {"buckling ratio warp", own->GetBucklingRatioWarp(), 0.01f},
        {"internal damping", own->GetInternalDamping(), 0.0001f},
        {"friction", own->GetFriction(), 0.03f},
        {"buckling stiffness weft", own->GetBucklingStiffnessWeft(), 0.99f},
        {"buckling stiffness warp", own->GetBucklingStiffnessWarp(), 0.99f},
    };
    for (const auto& p : physics) {
        SCOPED_TRACE(p.name);
        EXPECT_FLOAT_EQ(p.value, p.expected);
    }
    // Without a back face of its own the back is dressed in the front.
    ASSERT_NE(style.GetMaterial(0), nullptr);
    EXPECT_EQ(style.GetMaterial(1), style.GetMaterial(0));
    EXPECT_NE(style.GetMaterial(0), other.GetMaterial(0));

    QTemporaryDir folder;
    style.sourceFile = folder.filePath(QStringLiteral("box.obj"));
    {
        QFile model(style.sourceFile);
        ASSERT_TRUE(model.open(QIODevice::WriteOnly));
        model.write("# the reader stands in for the OBJ reader\n");
    }
    own->SetOpacity(0.4f);
    ASSERT_TRUE(style.LoadModel(style.sourceFile));
    ASSERT_NE(style.modelShape, nullptr);
    ASSERT_FALSE(style.modelShape->matMeshes.empty());
    EXPECT_EQ(style.modelShape->matMeshes.front()->GetMaterial(), style.GetMaterial(0));

    const ButtonHeadStyle copy(style, false);
    EXPECT_NE(copy.GetFabric(), own);
    EXPECT_FLOAT_EQ(copy.GetFabric()->GetOpacity(), 0.4f);
    EXPECT_TRUE(copy.IsSameStyle(style));
    EXPECT_FALSE(other.IsSameStyle(style)) << "a fabric of another look";
    // The copy shares the head, which stays dressed by the style it came from.
    ASSERT_EQ(copy.modelShape, style.modelShape);
    EXPECT_EQ(style.modelShape->matMeshes.front()->GetMaterial(), style.GetMaterial(0));

    const QString path = folder.filePath(QStringLiteral("Dressed.btn"));
    ASSERT_TRUE(style.SaveToFile(path));
    bool loaded = false;
    ButtonHeadStyle read(path, false, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    ASSERT_NE(read.modelShape, nullptr);
    EXPECT_FLOAT_EQ(read.GetFabric()->GetOpacity(), 0.4f);
    EXPECT_FLOAT_EQ(read.GetFabric()->GetStretchWeft(), 320000.f);
    EXPECT_EQ(read.modelShape->matMeshes.front()->GetMaterial(), read.GetMaterial(0));
    // A file loaded into a style: the head read with it wears the style's front, not the passing
    // style's it was read into.
    ASSERT_TRUE(other.LoadFromFile(path));
    ASSERT_NE(other.modelShape, nullptr);
    EXPECT_FLOAT_EQ(other.GetFabric()->GetOpacity(), 0.4f);
    EXPECT_EQ(other.modelShape->matMeshes.front()->GetMaterial(), other.GetMaterial(0));

    // The same file whose model the reader cannot take: the style is read without a head and its
    // fabric keeps the default look.
    ScopedService<ButtonModelReader> noModels(&ReadBox);
    bool bare = false;
    const ButtonHeadStyle withoutModel(path, false, 0u, bare, false);
    ASSERT_TRUE(bare);
    EXPECT_EQ(withoutModel.modelShape, nullptr);
    EXPECT_FLOAT_EQ(withoutModel.GetFabric()->GetOpacity(), ButtonHeadStyle().GetFabric()->GetOpacity());
    EXPECT_TRUE(messages.shown.empty());
}

namespace button_style_model_test {

// The box model from "box.obj" without its drawn groups: read, but no button can be made of it.
std::unique_ptr<ObjModel> ReadBoxWithoutDrawnGroups(const QString& path)
{
    std::unique_ptr<ObjModel> model = ReadPackedBox(path);
    if (model != nullptr)
        model->meshes.erase(std::remove_if(model->meshes.begin(), model->meshes.end(),
                                           [](const ObjMesh& mesh) { return mesh.role == Display; }),
                            model->meshes.end());
    return model;
}

} // namespace button_style_model_test

// A button file of data version 3 holds one material record after its base record: the head wears
// it, and so does the front of every colorway. A file whose model is read but makes no button is
// not read, without a word of the style reader's own, and a style it is loaded into stays as it was.
TEST(ButtonStyleModel, AnOlderFilesMaterialIsWornAndAModelThatMakesNoButtonIsNotRead)
{
    RecordingMessageBoxService messages;
    ScopedService<ButtonModelReader> reader(&ReadPackedBox);
    ScopedService<IMatMeshMaterials> materials{&MatMeshMaterials::Instance()};
    QTemporaryDir folder;
    ButtonHeadStyle written;
    written.name = QStringLiteral("Older");
    written.size = 12.f;
    written.sourceFile = folder.filePath(QStringLiteral("box.obj"));
    {
        QFile model(written.sourceFile);
        ASSERT_TRUE(model.open(QIODevice::WriteOnly));
        model.write("# the reader stands in for the OBJ reader\n");
    }
    Material stored;
    stored.SetOpacityPercent(40);
    const QString path = folder.filePath(QStringLiteral("Older.btn"));
    ASSERT_EQ(PresetArchive::Save(
                  path, FileKindNumber::BTN, QStringLiteral("bnd"),
                  [&](FILE* data) {
                      BinaryRecord::Write(data, qint32(3));
                      written.WriteBaseRecord(data);
                      stored.WriteBinary(data);
                  },
                  {written.sourceFile}, nullptr),
              PresetArchive::Saved);

    bool loaded = false;
    const ButtonHeadStyle read(path, false, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(read.name, QStringLiteral("Older"));
    EXPECT_EQ(read.size, 12.f);
    ASSERT_NE(read.modelShape, nullptr);
    ASSERT_FALSE(read.modelShape->matMeshes.empty());
    const Fabric* fabric = read.GetFabric();
    ASSERT_GT(fabric->GetColorwayEntryCount(), 0);
    for (int colorway = 0; colorway < fabric->GetColorwayEntryCount(); ++colorway) {
        SCOPED_TRACE(colorway);
        const Material* front = fabric->GetFaceMaterial(colorway, 0);
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->GetOpacityPercent(), 40);
    }
    const Material* worn = read.modelShape->matMeshes.front()->GetMaterial();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->GetOpacityPercent(), 40);
    EXPECT_TRUE(messages.shown.empty());

    ScopedService<ButtonModelReader> noButton(&ReadBoxWithoutDrawnGroups);
    bool refused = true;
    const ButtonHeadStyle unread(path, false, 0u, refused, false);
    EXPECT_FALSE(refused);
    ButtonHeadStyle target;
    target.name = QStringLiteral("Kept");
    target.size = 30.f;
    EXPECT_FALSE(target.LoadFromFile(path));
    EXPECT_EQ(target.size, 30.f);
    EXPECT_EQ(target.modelShape, nullptr);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().request.text.toStdString();
}

// A placed button is simulated and dressed in its style's fabric, borrowed without a reference, and
// changes fabric with its style.
TEST(ButtonStyleModel, APlacedButtonWearsItsStylesFabric)
{
    ScopedService<IMatMeshMaterials> materials{&MatMeshMaterials::Instance()};
    ButtonHeadStyle first;
    ButtonHeadStyle second;
    {
        ModelTestButton button;
        EXPECT_FALSE(button.HasFabric());
        EXPECT_EQ(button.GetMaterial(0), nullptr);
        ButtonHeadStyle* styles[] = {&first, &second};
        for (ButtonHeadStyle* style : styles) {
            button.SetStyle(style);
            ASSERT_EQ(button.GetFabric(), style->GetFabric());
            EXPECT_EQ(button.GetMaterial(0), style->GetMaterial(0));
            EXPECT_FLOAT_EQ(button.GetFabric()->GetBendingWeft(), 15000.f);
            EXPECT_EQ(style->GetFabric()->referCount, 0) << "borrowed, not counted";
        }
        button.SetStyle(nullptr);
        EXPECT_FALSE(button.HasFabric());
    }
    EXPECT_EQ(first.referCount, 0);
    EXPECT_EQ(second.referCount, 0);
}
