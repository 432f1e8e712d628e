// Placed buttons in garment files, on the engine as the program wires it: a garment with a button
// is saved and opened again with the button where it was; a button keeps its model's shape in the
// simulation.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/PlacedButton.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/TestEditorPieces.h"
#include "support/TestData.h"

#include "engine/project/WindowlessScene.h"
#include "support/GarmentFileScene.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

namespace WiredButtonsTestDetail {

// A button model of one bottom, one top and one rim triangle around the +y axis, 4 mm across.
ButtonHeadStyle* MakeStyle()
{
    auto* style = new ButtonHeadStyle;
    style->name = QStringLiteral("Round");
    style->simulationPositions = {-1.f, 0.2f, -1.f, 1.f, 0.2f, -1.f, 0.f,  0.2f, 2.f, -1.f, 1.f, -1.f, 1.f, 1.f,
                                  -1.f, 0.f,  1.f,  2.f, 1.f,  0.f,  -1.f, 1.f,  0.f, 1.f,  1.f, 1.2f, 0.f};
    style->simulationTriangles = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const float third = 1.f / 3.f;
    style->anchors[0] = {0, vec3(third, third, third)};
    style->anchors[1] = {1, vec3(third, third, third)};
    style->anchors[2] = {2, vec3(0.25f, 0.25f, 0.5f)};
    style->naturalWidth = 2.f;
    style->size = 4.f;
    style->visible = true;
    return style;
}

// The garment file opened into the garment's editor, with no box shown.
void OpenWithoutABox(SceneGraph& scene, VeliraTest::GarmentFileScene& garment, const QString& path,
                     const VeliraTest::RecordingMessageBoxService& boxes)
{
    std::vector<ClothFileInfo> history;
    QString garmentId;
    ASSERT_TRUE(scene.LoadGarment(path, &garment.editor, false, &history, garmentId, false, false, false, true));
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << shown.request.text.toStdString();
}

void ExpectNearPoint(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace WiredButtonsTestDetail

using WiredButtonsTestDetail::ExpectNearPoint;

// The button comes back on the piece it was placed on, with its layers (the one on the back side
// too), angle, thread length, placed mesh and placement matrix.
TEST(WiredButtons, AGarmentWithAButtonSavesAndOpensAgain)
{
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::GarmentFileScene garment;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("buttoned.zpac"));
    std::vector<float> placedMesh;
    Matrix4 placedMatrix;
    {
        SceneGraphTest::WindowlessScene scene;
        garment.MakeGarment(scene);
        ASSERT_EQ(garment.editor.patterns.size(), 2u);
        Pattern& front = *garment.editor.patterns[0];
        Pattern& back = *garment.editor.patterns[1];
        ASSERT_GT(front.GetTriangleCount(), 1u);
        ButtonHeadStyle* style = WiredButtonsTestDetail::MakeStyle();
        Library::AddButtonStyle(style, false);
        auto* button = new PlacedButton;
        ParametricPoint top;
        top.pattern = &front;
        top.triangleIndex = 1;
        top.weights = vec3(0.2f, 0.3f, 0.5f);
        // Its place is where the weights put it, as a placement made in the window has it.
        top.SetOnTriangle(&front, 1, top.weights);
        ParametricPoint under = top;
        under.pattern = &back;
        button->InitializeFromStyle(style, {top, under}, {0, 1});
        button->angle = 40.f;
        button->threadLength = 1.5f;
        button->Rebuild(ParametricPoint());
        placedMesh = button->positions3D;
        placedMatrix = button->PlacementMatrix;
        ++button->referCount;
        garment.editor.patterns.push_back(button);
        ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
    }
    garment.ClearGarment();

    SceneGraphTest::WindowlessScene scene;
    ASSERT_NO_FATAL_FAILURE(WiredButtonsTestDetail::OpenWithoutABox(scene, garment, path, boxes));
    ASSERT_EQ(garment.editor.patterns.size(), 3u);
    auto* button = dynamic_cast<ButtonHead*>(garment.editor.patterns[2]);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetHeadStyle(), nullptr);
    ASSERT_EQ(button->placements.size(), 2u);
    EXPECT_EQ(button->placements[0].point.pattern, garment.editor.patterns[0]);
    EXPECT_EQ(button->placements[1].point.pattern, garment.editor.patterns[1]);
    EXPECT_EQ(button->placements[0].side, 0);
    EXPECT_EQ(button->placements[1].side, 1);
    EXPECT_EQ(button->placements[0].point.triangleIndex, 1);
    EXPECT_FLOAT_EQ(button->placements[0].point.weights.z, 0.5f);
    EXPECT_EQ(button->GetAngle(), 40);
    EXPECT_FLOAT_EQ(button->threadLength, 1.5f);
    ASSERT_EQ(button->positions3D.size(), placedMesh.size());
    for (std::size_t i = 0; i < placedMesh.size(); ++i)
        EXPECT_NEAR(button->positions3D[i], placedMesh[i], 1e-4f) << i;
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(button->PlacementMatrix[i], placedMatrix[i], 1e-4f) << i;
}

// An opened garment's button is tied to its piece as a placed one is: its tack runs from its bottom
// anchor to its point on the piece, and the cloth built over the opened garment turns that tack into
// a spring of the thread's length between the button's triangle and the piece's. Without it the
// button falls off the garment at the first step.
TEST(WiredButtons, AnOpenedGarmentsButtonIsTiedToItsPieceInTheSimulation)
{
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::GarmentFileScene garment;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tied.zpac"));
    ParametricPoint on;
    on.triangleIndex = 1;
    on.weights = vec3(0.2f, 0.3f, 0.5f);
    {
        SceneGraphTest::WindowlessScene scene;
        garment.MakeGarment(scene);
        Pattern& front = *garment.editor.patterns[0];
        on.pattern = &front;
        // Its place is where the weights put it, as a placement made in the window has it.
        on.SetOnTriangle(&front, on.triangleIndex, on.weights);
        // A style with its model, which the garment file carries and the open reads back.
        auto* style = new ButtonHeadStyle;
        style->name = QStringLiteral("Round");
        style->sourceFile = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/trim/button-round.obj"));
        ASSERT_TRUE(style->LoadModel(style->sourceFile));
        style->visible = true;
        Library::AddButtonStyle(style, false);
        auto* button = new PlacedButton;
        button->InitializeFromStyle(style, {on}, {0});
        button->threadLength = 1.5f;
        ++button->referCount;
        garment.editor.patterns.push_back(button);
        button->Rebuild(ParametricPoint());
        ASSERT_EQ(button->tacks.size(), 1u) << "a button placed on a piece of the garment is tied to it";
        ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
    }
    garment.ClearGarment();

    SceneGraphTest::WindowlessScene scene;
    ASSERT_NO_FATAL_FAILURE(WiredButtonsTestDetail::OpenWithoutABox(scene, garment, path, boxes));
    ASSERT_EQ(garment.editor.patterns.size(), 3u);
    Pattern* front = garment.editor.patterns[0];
    auto* button = dynamic_cast<ButtonHead*>(garment.editor.patterns[2]);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsPlacementValid());
    ASSERT_EQ(button->tacks.size(), 1u) << "the opened button is tied to its piece";
    const Tack& tack = *button->tacks.front();
    ASSERT_EQ(tack.firstEnds.size(), 1u);
    ASSERT_EQ(tack.secondEnds.size(), 1u);
    EXPECT_EQ(tack.firstEnds[0].pattern, button);
    EXPECT_EQ(tack.firstEnds[0].triangleIndex, button->anchors[0].triangleIndex);
    EXPECT_EQ(tack.secondEnds[0].pattern, front);
    EXPECT_EQ(tack.secondEnds[0].triangleIndex, on.triangleIndex);
    EXPECT_NEAR(tack.secondEnds[0].weights.z, on.weights.z, 1e-5f);

    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr) << "the open builds the scene's cloth over the pieces read";
    cloth->SetUpSimulation();
    ASSERT_TRUE(cloth->IsSolverReady());
    const qint32 onButton =
        cloth->patterns.LookupTriangleIndex({button->patternIndex, button->anchors[0].triangleIndex});
    const qint32 onPiece = cloth->patterns.LookupTriangleIndex({front->patternIndex, on.triangleIndex});
    ASSERT_GE(onButton, 0);
    ASSERT_GE(onPiece, 0);
    const auto thread = std::find_if(cloth->elements.tackSprings.begin(), cloth->elements.tackSprings.end(),
                                     [&](const TackSpring& spring) {
                                         return spring.first.triangle == static_cast<uint32_t>(onButton) &&
                                                spring.second.triangle == static_cast<uint32_t>(onPiece);
                                     });
    ASSERT_NE(thread, cloth->elements.tackSprings.end()) << "the solver holds the button to its piece";
    EXPECT_FLOAT_EQ(thread->restLength, 1.5f);
    EXPECT_NEAR(thread->second.weights[2], on.weights.z, 1e-5f);

    // The solver works in millimetres whatever unit the program shows lengths in: the thread is
    // 1.5 mm long in metres, feet, inches and centimetres too.
    const std::uint32_t shownUnit = Library::GetState().lengthUnit;
    for (std::uint32_t unit : {0u, 1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(unit);
        Library::GetState().lengthUnit = unit;
        cloth->ClearSimulationData();
        cloth->SetUpSimulation();
        ASSERT_TRUE(cloth->IsSolverReady());
        const auto again = std::find_if(cloth->elements.tackSprings.begin(), cloth->elements.tackSprings.end(),
                                        [&](const TackSpring& spring) {
                                            return spring.first.triangle == static_cast<uint32_t>(onButton) &&
                                                   spring.second.triangle == static_cast<uint32_t>(onPiece);
                                        });
        ASSERT_NE(again, cloth->elements.tackSprings.end());
        EXPECT_FLOAT_EQ(again->restLength, 1.5f);
    }
    Library::GetState().lengthUnit = shownUnit;
}

// A button style file carries the style's model: the writer packs the OBJ file, the reader
// prepares it from the unpacked copy (natural width from the drawn group, the size from it while
// the style had none, the simulation mesh and its anchors). A style whose model cannot be read is
// not written, and the file that was there stays.
TEST(WiredButtons, AButtonStyleFileCarriesItsModel)
{
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene scene;
    QTemporaryDir folder;
    ButtonHeadStyle style;
    style.name = QStringLiteral("Round");
    style.sourceFile = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/trim/button-round.obj"));
    const QString path = folder.filePath(QStringLiteral("Round.btn"));
    ASSERT_TRUE(style.SaveToFile(path));

    bool loaded = false;
    const ButtonHeadStyle read(path, false, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << shown.request.text.toStdString();
    EXPECT_EQ(QFileInfo(read.sourceFile).fileName(), QStringLiteral("button-round.obj"));
    EXPECT_NE(QFileInfo(read.sourceFile).absolutePath(), QFileInfo(style.sourceFile).absolutePath());
    EXPECT_TRUE(QFileInfo::exists(read.sourceFile));
    EXPECT_NEAR(read.naturalWidth, 15.f, 1e-4f);
    EXPECT_NEAR(read.size, 15.f, 1e-4f);
    ASSERT_NE(read.headMesh, nullptr);
    // The eight-sided simulation cylinder: two rings and the two cap centres.
    EXPECT_EQ(read.simulationPositions.size(), 18u * 3u);
    EXPECT_EQ(read.simulationTriangles.size(), 32u * 3u);
    EXPECT_NEAR(read.bottomOffset, 0.4f, 1e-5f);
    EXPECT_NEAR(read.GetBottomAnchorPoint().y, 0.4f, 1e-5f);
    // The read style has the model's width, size and offset.
    EXPECT_FALSE(read.IsSameValues(style));
    ButtonHeadStyle again(path, false, 0u, loaded, false);
    EXPECT_TRUE(again.IsSameValues(read));

    // A model file without vertex positions.
    const QString empty = folder.filePath(QStringLiteral("empty.obj"));
    {
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("g Button\n");
    }
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    style.sourceFile = empty;
    EXPECT_FALSE(style.SaveToFile(path));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    EXPECT_FALSE(style.SaveToFile(folder.filePath(QStringLiteral("none.btn"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("none.btn"))));
}

// A buttonhole comes back among its piece's graphics with its style, layers and angle, its
// rectangle made again from its style on its first layer, its lock points found; the button
// fastened through it comes back as the same pair.
TEST(WiredButtons, AGarmentWithAFastenedButtonHoleSavesAndOpensAgain)
{
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::GarmentFileScene garment;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fastened.zpac"));
    vec2 centre;
    {
        SceneGraphTest::WindowlessScene scene;
        garment.MakeGarment(scene);
        ASSERT_EQ(garment.editor.patterns.size(), 2u);
        Pattern& front = *garment.editor.patterns[0];
        Pattern& back = *garment.editor.patterns[1];
        auto* holeStyle = new ButtonHoleStyle;
        holeStyle->name = QStringLiteral("Slit");
        holeStyle->width = 12.f;
        holeStyle->height = 3.f;
        holeStyle->bindPosition = 30.f;
        holeStyle->visible = true;
        Library::AddButtonHoleStyle(holeStyle, false);
        ParametricPoint top;
        top.pattern = &front;
        top.triangleIndex = 1;
        top.weights = vec3(0.2f, 0.3f, 0.5f);
        top.SetOnTriangle(&front, 1, top.weights);
        ParametricPoint under = top;
        under.pattern = &back;
        centre = top.GetGlobalPosition();
        auto* hole = new ButtonHole(holeStyle, {top, under}, {0, 1}, centre);
        EXPECT_EQ(hole->width, 12.f);
        ExpectNearPoint(hole->GetSlitPoint(50.f), centre);
        // As the editor adds a graphic.
        front.PrintTextures.push_back(hole);
        front.OwnedPrintTextures.push_back(hole);
        front.AddChild(hole);
        hole->SetAngle(90.f);
        ASSERT_TRUE(hole->CanFasten());

        ButtonHeadStyle* style = WiredButtonsTestDetail::MakeStyle();
        Library::AddButtonStyle(style, false);
        auto* button = new PlacedButton;
        button->InitializeFromStyle(style, {top}, {0});
        button->Rebuild(ParametricPoint());
        ++button->referCount;
        garment.editor.patterns.push_back(button);
        garment.editor.buttonArbiters.push_back(new ButtonArbiter(button, hole));
        EXPECT_EQ(garment.editor.buttonArbiters.back()->tacks.size(), 2u);
        ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
    }
    garment.ClearGarment();

    SceneGraphTest::WindowlessScene scene;
    ASSERT_NO_FATAL_FAILURE(WiredButtonsTestDetail::OpenWithoutABox(scene, garment, path, boxes));
    ASSERT_EQ(garment.editor.patterns.size(), 3u);
    Pattern& front = *garment.editor.patterns[0];
    ASSERT_EQ(front.PrintTextures.size(), 1u);
    auto* hole = dynamic_cast<ButtonHole*>(front.PrintTextures[0]);
    ASSERT_NE(hole, nullptr);
    ASSERT_NE(hole->GetHoleStyle(), nullptr);
    EXPECT_EQ(hole->GetHoleStyle()->GetBindPosition(), 30.f);
    ASSERT_EQ(hole->placements.size(), 2u);
    EXPECT_EQ(hole->placements[0].point.pattern, &front);
    EXPECT_EQ(hole->placements[1].point.pattern, garment.editor.patterns[1]);
    EXPECT_EQ(hole->placements[1].side, 1);
    EXPECT_EQ(hole->GetAngle(), 90);
    EXPECT_EQ(hole->width, 12.f);
    EXPECT_EQ(hole->height, 3.f);
    // Turned by 90 degrees about the first layer's point: the slit runs along y.
    ExpectNearPoint(hole->GetSlitPoint(50.f), centre);
    ExpectNearPoint(hole->GetSlitPoint(0.f), centre + vec2(0.f, -6.f));
    ASSERT_TRUE(hole->topLockPoint.IsValid());
    EXPECT_EQ(hole->topLockPoint.pattern, &front);
    ExpectNearPoint(hole->topLockPoint.GetGlobalPosition(), centre + vec2(0.f, -2.4f));
    EXPECT_TRUE(hole->CanFasten());

    ASSERT_EQ(garment.editor.buttonArbiters.size(), 1u);
    const ButtonArbiter* pair = garment.editor.buttonArbiters.front();
    EXPECT_EQ(pair->hole, hole);
    EXPECT_EQ(pair->head, garment.editor.patterns[2]);
    EXPECT_TRUE(hole->fastened);
    ASSERT_NE(pair->head, nullptr);
    EXPECT_TRUE(pair->head->fastened);
    // The reopened pair holds the button again: tied to the last layer, then to the top layer.
    ASSERT_EQ(pair->tacks.size(), 2u);
    const auto* toBottom = dynamic_cast<const Tack*>(pair->tacks[0].get());
    const auto* toTop = dynamic_cast<const Tack*>(pair->tacks[1].get());
    ASSERT_NE(toBottom, nullptr);
    ASSERT_NE(toTop, nullptr);
    ASSERT_EQ(toBottom->secondEnds.size(), 1u);
    ASSERT_EQ(toTop->secondEnds.size(), 1u);
    EXPECT_EQ(toBottom->secondEnds[0].pattern, hole->bottomLockPoint.pattern);
    EXPECT_EQ(toBottom->secondEnds[0].triangleIndex, hole->bottomLockPoint.triangleIndex);
    EXPECT_EQ(toTop->secondEnds[0].pattern, &front);
    EXPECT_EQ(toTop->secondEnds[0].triangleIndex, hole->topLockPoint.triangleIndex);
}

// A button sewn on a piece keeps the shape of its model while the simulation moves it: the rest
// shape of each of its triangles is its own (the button's 2D mesh is unfolded triangle by
// triangle, numbered apart from its 3D mesh), so nothing pulls its mesh apart.
TEST(WiredButtons, AButtonKeepsItsModelsShapeInTheSimulation)
{
    VeliraTest::RecordingMessageBoxService boxes;
    auto* style = new ButtonHeadStyle;
    style->name = QStringLiteral("Round");
    style->sourceFile = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/trim/button-round.obj"));
    ASSERT_TRUE(style->LoadModel(style->sourceFile));
    Library::AddButtonStyle(style, false);
    SimulationProperties settings;
    settings.SetGroundCollision(false);
    ScopedService<SimulationProperties> active{&settings};
    ClothGarmentTest::Garment garment;
    // An upright piece 200 mm square, the button on a triangle near its middle.
    Pattern& piece = garment.Add(ClothGarmentTest::GridPiece(
        11, 11, 200.f, 200.f, {}, [](int c, int r) { return vec3(20.f * c, 1000.f + 20.f * r, 0.f); }));
    auto* button = new PlacedButton;
    // The piece and the button are patterns of the 2D editor, where a placement is valid.
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {&piece, button};
    ParametricPoint on;
    on.pattern = &piece;
    on.triangleIndex = 110;
    on.weights = vec3(1.f / 3.f, 1.f / 3.f, 1.f / 3.f);
    button->InitializeFromStyle(style, {on}, {0});
    button->Rebuild(ParametricPoint());
    garment.pieces.emplace_back(button);
    // The largest distance of the button's mesh from its middle: half its width, 7.5 mm.
    const auto reach = [&] {
        const std::vector<float>& p = button->positions3D;
        vec3 middle;
        for (std::size_t v = 0; v + 2 < p.size(); v += 3)
            middle += vec3(p[v], p[v + 1], p[v + 2]) / static_cast<float>(p.size() / 3);
        float farthest = 0.f;
        for (std::size_t v = 0; v + 2 < p.size(); v += 3)
            farthest = std::max(farthest, Length(vec3(p[v], p[v + 1], p[v + 2]) - middle));
        return farthest;
    };
    const float modelled = reach();
    EXPECT_NEAR(modelled, 7.5f, 0.2f);
    ClothController& cloth = garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    for (int step = 0; step < 25; ++step)
        cloth.Update(0.02f);
    EXPECT_NEAR(reach(), modelled, 0.75f) << "the button's mesh keeps its size";
    EXPECT_LT(piece.positions3D[3 * 60 + 1], 900.f) << "while the piece falls";
    EXPECT_LT(Length(button->anchors[0].GetPosition3D() - on.GetPosition3D()), 5.f) << "with the button on it";
}
