// The object lists of the mesh import and export options dialog as a person uses them, on a real X
// screen: which pieces, graphics, stitches and scene shapes each export offers and in what order,
// the ticks each mode starts with, the section boxes that follow the rows, what OK hands on, the
// single avatar mesh of a cache import, the FBX export's animation choices and notes, and the Thin
// and Thick choice that starts and stops the simulation in the main window.
#include "ui/dialogs/DialogImportOBJ.h"

#include "ImportOBJTestSupport.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/pattern/PatternTestSupport.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/SeamLinePair.h"
#include "support/ListRowClick.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView3D.h"
#include "ui/widgets/VLFrame.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <memory>
#include <string>
#include <vector>

using namespace Velira;
using namespace WidgetShots;
using ImportOBJTest::Click;
using ImportOBJTest::Open;

namespace import_obj_lists_test {

// A render shape of a piece: it answers which piece it draws.
class PieceShape : public Shape
{
public:
    Pattern* GetPattern() const override { return pattern; }
    Pattern* pattern = nullptr;
};

// A stitch band with its drawable on the cloth.
class StitchBand : public PatternTest::TestBandRegion
{
public:
    explicit StitchBand(MatShape* drawable) : TestBandRegion(0), overlay(drawable) {}
    MatShape* GetStitchOverlay() const override { return overlay; }
    MatShape* overlay;
};

std::unique_ptr<MatShape> NamedShape(Shape* shape, const char* name)
{
    auto made = std::make_unique<MatShape>(shape, std::vector<Material*>{});
    made->name = QString::fromLatin1(name);
    return made;
}

// A garment as the exports see it, laid out by hand: three pieces in the cloth's order "Sleeve 10",
// "Sleeve 2" and "Back", a graphic on the first, a topstitch on the second's outline and one on an
// internal shape of the third, a sewn seam with a stitch band; under the scene's root the drawn
// garment, an avatar body, a prop the FBX import gave a rigid skin and a hidden shape.
class ExportScene
{
public:
    static inline const std::vector<vec2> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

    ExportScene()
    {
        const char* pieceNames[] = {"Sleeve 10", "Sleeve 2", "Back"};
        for (int p = 0; p < 3; ++p) {
            pieces[p].name = QString::fromLatin1(pieceNames[p]);
            // Pieces and graphics are selected through their outlines.
            PatternTest::BuildStraightOutline(pieces[p], kSquare, true);
            pieceShapes[p].pattern = &pieces[p];
            renders[p] = NamedShape(&pieceShapes[p], "render");
            pieces[p].matShape = renders[p].get();
            cloth.patterns.push_back(&pieces[p]);
        }
        graphic.name = QStringLiteral("Graphic_3");
        PatternTest::BuildStraightOutline(graphic, kSquare, true);
        graphic.matShape = graphicShape.get();
        pieces[0].PrintTextures.push_back(&graphic);
        outlineStitch.name = QStringLiteral("Topstitch 12");
        outlineStitch.m_Regions.push_back(new StitchBand(outlineBand.get()));
        pieces[1].m_ThickLineList.push_back(&outlineStitch);
        innerStitch.name = QStringLiteral("Topstitch 2");
        innerStitch.m_Regions.push_back(new StitchBand(innerBand.get()));
        internalShape.m_ThickLineList.push_back(&innerStitch);
        pieces[2].InternalShapes.push_back(&internalShape);
        seam.first.name = QStringLiteral("Seam 1");
        seam.first.m_Regions.push_back(new StitchBand(seamBand.get()));
        cloth.seamLinePairs.push_back(&seam);

        // The garment drawn in 3D is the cloth controller's, never a scene shape of its own.
        garmentMesh.owner = &cloth;
        const unsigned int corners[] = {0, 0, 0};
        garmentMesh.meshes.push_back(new IndexedMesh(&garmentMesh, PrimitiveKind::Triangles, 3, corners, false));
        garment = std::make_unique<MatShape>(&garmentMesh, std::vector<Material*>{&material});
        rigidSkin.madeForStaticMesh = true;
        propMesh.owner = &rigidSkin;
        root.AddSceneObject(garment.get());
        root.AddSceneObject(body.get());
        root.AddSceneObject(prop.get());
        hiddenNode.displayed = false;
        hiddenNode.AddSceneObject(hidden.get());
        root.AddChild(&hiddenNode);
        Library::SetClothController(&cloth);
    }
    ~ExportScene()
    {
        Library::SetClothController(nullptr);
        Library::DeselectAll();
        cloth.patterns.clear();
        cloth.seamLinePairs.clear();
        for (Pattern& piece : pieces) {
            piece.PrintTextures.clear();
            piece.m_ThickLineList.clear();
            piece.InternalShapes.clear();
            piece.matShape = nullptr;
        }
        internalShape.m_ThickLineList.clear();
        graphic.matShape = nullptr;
    }

    MatShape* Render(int piece) const { return renders[piece].get(); }

    Material material;
    PieceShape pieceShapes[3];
    Shape plain[6];
    Shape garmentMesh;
    Shape propMesh;
    std::unique_ptr<MatShape> renders[3];
    std::unique_ptr<MatShape> graphicShape = NamedShape(&plain[0], "graphic");
    std::unique_ptr<MatShape> outlineBand = NamedShape(&plain[1], "band");
    std::unique_ptr<MatShape> innerBand = NamedShape(&plain[2], "band");
    std::unique_ptr<MatShape> seamBand = NamedShape(&plain[3], "band");
    std::unique_ptr<MatShape> body = NamedShape(&plain[4], "Body");
    std::unique_ptr<MatShape> prop = NamedShape(&propMesh, "Prop");
    std::unique_ptr<MatShape> hidden = NamedShape(&plain[5], "Hidden");
    std::unique_ptr<MatShape> garment;
    SkinController rigidSkin;
    ClothController cloth;
    Pattern pieces[3];
    FabricShape2D graphic{true};
    ThickParametricLine outlineStitch{ThickParametricLine::NoStyle{}};
    ThickParametricLine innerStitch{ThickParametricLine::NoStyle{}};
    Shape2D internalShape;
    SeamLinePair seam;
    // The scene's nodes leave before the shapes they hold.
    Transformer3D hiddenNode;
    Transformer3D root;
};

// Each row's text with "+" when ticked, "-" when not and nothing without a tick box.
std::vector<std::string> Rows(const QListWidget* list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const QVariant tick = item->data(Qt::CheckStateRole);
        rows.push_back((tick.isValid() ? (tick.toInt() == Qt::Checked ? "+" : "-") : "") + item->text().toStdString());
    }
    return rows;
}

// Opens or closes a section by its arrow.
void ClickArrow(VLGroupBox* section)
{
    QLabel* arrow = section->findChild<QLabel*>(QStringLiteral("subLabel"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(arrow, nullptr);
    QTest::mouseClick(arrow, Qt::LeftButton);
}

// A click on a row's tick box, or on its text.
using VeliraTest::ClickListRow;

class DialogImportOBJLists : public ::testing::Test
{
protected:
    const ImportOBJTest::NoRememberedChoices noChoices;
    ExportScene scene;
};

TEST_F(DialogImportOBJLists, AnObjExportOffersTheGarmentAndTheSceneAllTicked)
{
    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ, &scene.root);
    ASSERT_NE(dialog, nullptr);
    // By name, then by the number a name ends in.
    EXPECT_EQ(Rows(dialog->ui_SelectAllPatternsList), (std::vector<std::string>{"+Back", "+Sleeve 2", "+Sleeve 10"}));
    EXPECT_EQ(Rows(dialog->ui_SelectAllStitchsList),
              (std::vector<std::string>{"+Graphic_3", "+Seam 1", "+Topstitch 2", "+Topstitch 12"}));
    // Displayed shapes outside the garment, by element id.
    EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"+Body", "+Prop"}));
    EXPECT_EQ(dialog->patternEntries, (std::vector<MatShape*>{scene.Render(2), scene.Render(1), scene.Render(0)}));
    EXPECT_EQ(dialog->listedObjects,
              (std::vector<MatShape*>{scene.Render(0), scene.Render(1), scene.Render(2), scene.graphicShape.get(),
                                      scene.outlineBand.get(), scene.innerBand.get(), scene.seamBand.get(),
                                      scene.body.get(), scene.prop.get()}));
    for (VLGroupBox* section :
         {dialog->frame_SelectAllPatterns, dialog->frame_SelectAllAvatars, dialog->frame_SelectAllStitchs}) {
        EXPECT_TRUE(section->TitleCheckBox()->isChecked());
        EXPECT_FALSE(section->IsOpen());
    }
    Click(dialog->radioButtonThin);
    EXPECT_TRUE(dialog->frameWeldingType->isEnabled());
    EXPECT_FALSE(dialog->radioButtonWeldSelectedPatterns->isEnabled()) << "no piece is selected";

    // One section open at a time.
    ClickArrow(dialog->frame_SelectAllPatterns);
    EXPECT_TRUE(dialog->ui_SelectAllPatternsList->isVisible());
    ClickArrow(dialog->frame_SelectAllAvatars);
    EXPECT_TRUE(dialog->ui_SelectAllAvatarsList->isVisible());
    EXPECT_FALSE(dialog->frame_SelectAllPatterns->IsOpen());
    EXPECT_FALSE(dialog->ui_SelectAllPatternsList->isVisible());
    const QImage shot = Grab(dialog.get(), QStringLiteral("import-obj-export-lists"));
    EXPECT_GT(DistinctColours(shot, AreaIn(dialog.get(), dialog->ui_SelectAllAvatarsList)), 3);

    // The section's box follows its rows, without changing a row.
    ClickListRow(dialog->ui_SelectAllAvatarsList, 1, true);
    EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"+Body", "-Prop"}));
    EXPECT_FALSE(dialog->frame_SelectAllAvatars->TitleCheckBox()->isChecked());
    ClickListRow(dialog->ui_SelectAllAvatarsList, 1, true);
    EXPECT_TRUE(dialog->frame_SelectAllAvatars->TitleCheckBox()->isChecked());
    EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"+Body", "+Prop"}));
    ClickListRow(dialog->ui_SelectAllAvatarsList, 1, true);

    // The section's box ticks or unticks every row.
    Click(dialog->frame_SelectAllStitchs->TitleCheckBox());
    EXPECT_EQ(Rows(dialog->ui_SelectAllStitchsList),
              (std::vector<std::string>{"-Graphic_3", "-Seam 1", "-Topstitch 2", "-Topstitch 12"}));
    ClickArrow(dialog->frame_SelectAllPatterns);
    ClickListRow(dialog->ui_SelectAllPatternsList, 1, true);
    EXPECT_EQ(Rows(dialog->ui_SelectAllPatternsList), (std::vector<std::string>{"+Back", "-Sleeve 2", "+Sleeve 10"}));

    // OK hands on what stays ticked, in the order the objects were listed.
    Click(dialog->okButton);
    const std::vector<MatShape*> exported{scene.Render(0), scene.Render(2), scene.body.get()};
    EXPECT_EQ(dialog->listedObjects, exported);
    EXPECT_EQ(dialog->option.objects, exported);
}

TEST_F(DialogImportOBJLists, TheSelectionsExportStartsFromTheSelection)
{
    scene.pieces[1].Select();
    scene.innerStitch.Select();
    scene.graphic.Select();
    scene.prop->Select();
    // In the plain export a selected piece offers to weld the selected pieces (once the thin
    // garment offers welding at all), in the selection's export never.
    for (const int mode : {EXPORT_OBJ, EXPORT_OBJ_SELECTED}) {
        std::unique_ptr<DialogImportOBJ> dialog = Open(mode, &scene.root);
        EXPECT_FALSE(dialog->frameWeldingType->isEnabled()) << "the stopped garment reads as thick";
        Click(dialog->radioButtonThin);
        EXPECT_TRUE(dialog->frameWeldingType->isEnabled());
        EXPECT_EQ(dialog->radioButtonWeldSelectedPatterns->isEnabled(), mode == EXPORT_OBJ);
    }

    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ_SELECTED, &scene.root);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Rows(dialog->ui_SelectAllPatternsList), (std::vector<std::string>{"-Back", "+Sleeve 2", "-Sleeve 10"}));
    EXPECT_EQ(Rows(dialog->ui_SelectAllStitchsList),
              (std::vector<std::string>{"+Graphic_3", "-Seam 1", "+Topstitch 2", "-Topstitch 12"}));
    EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"-Body", "+Prop"}));
    EXPECT_FALSE(dialog->frame_SelectAllPatterns->TitleCheckBox()->isChecked());
    Click(dialog->okButton);
    EXPECT_EQ(dialog->option.objects, (std::vector<MatShape*>{scene.Render(1), scene.graphicShape.get(),
                                                              scene.innerBand.get(), scene.prop.get()}));
    EXPECT_TRUE(dialog->option.selectedOnly);
}

TEST_F(DialogImportOBJLists, TheFbxAndCacheExportsWriteWhatTheyListWhateverTheTicks)
{
    const std::vector<MatShape*> garmentObjects{
        scene.Render(0),         scene.Render(1),       scene.Render(2),     scene.graphicShape.get(),
        scene.outlineBand.get(), scene.innerBand.get(), scene.seamBand.get()};
    {
        // The FBX export leaves out the meshes the FBX import gave a rigid skin.
        std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_FBX, &scene.root);
        EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"+Body"}));
        EXPECT_EQ(Rows(dialog->ui_SelectAllPatternsList), (std::vector<std::string>{"Back", "Sleeve 2", "Sleeve 10"}));
        dialog->ui_SelectAllAvatarsList->item(0)->setCheckState(Qt::Unchecked);
        Click(dialog->okButton);
        std::vector<MatShape*> all = garmentObjects;
        all.push_back(scene.body.get());
        EXPECT_EQ(dialog->option.objects, all);
    }
    for (const int mode : {EXPORT_MAYACACHE, EXPORT_POINTCACHE, EXPORT_MDDCACHE}) {
        SCOPED_TRACE(mode);
        std::unique_ptr<DialogImportOBJ> dialog = Open(mode, &scene.root);
        EXPECT_EQ(dialog->ui_SelectAllAvatarsList->count(), 0) << "no scene shapes";
        Click(dialog->okButton);
        EXPECT_EQ(dialog->option.objects, garmentObjects);
    }
}

TEST_F(DialogImportOBJLists, WithoutAGarmentOnlyTheSceneIsOffered)
{
    Library::SetClothController(nullptr);
    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ, &scene.root);
    EXPECT_EQ(dialog->ui_SelectAllPatternsList->count(), 0);
    EXPECT_EQ(dialog->ui_SelectAllStitchsList->count(), 0);
    EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"+Body", "+Prop"}));
    EXPECT_FALSE(dialog->frame_SelectAllPatterns->TitleCheckBox()->isChecked()) << "an empty list";
    EXPECT_FALSE(dialog->frameThickType->isEnabled());
    EXPECT_TRUE(dialog->radioButtonThin->isChecked()) << "neither choice is clicked";
}

// ---- Cache imports -------------------------------------------------------------------------------------

class AvatarMeshes : public ::testing::Test
{
protected:
    const ImportOBJTest::NoRememberedChoices noChoices;
    AvatarMeshes()
    {
        const char* names[] = {"Body", "Hair"};
        const vec3 positions[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        const uint32_t triangles[] = {0, 1, 2, 1, 3, 2};
        for (int s = 0; s < 2; ++s) {
            skins[s].name = QString::fromLatin1(names[s]);
            skins[s].Build(3u + static_cast<uint32_t>(s), positions, 1u + static_cast<uint32_t>(s), triangles, 1);
            avatarNode.AddController(&skins[s]);
        }
    }

    SkinController skins[2];
    Transformer3D avatarNode;
    Transformer3D sceneRoot;
    const ImportOBJTest::SceneAvatarNode imported{&avatarNode};
};

TEST_F(AvatarMeshes, ACacheImportDrivesOneAvatarMesh)
{
    for (const int mode : {IMPORT_MAYACACHE, IMPORT_POINTCACHE, IMPORT_MDDCACHE}) {
        SCOPED_TRACE(mode);
        std::unique_ptr<DialogImportOBJ> dialog = Open(mode, &sceneRoot);
        ASSERT_NE(dialog, nullptr);
        // Each skinned mesh with its vertex count, the first the one chosen; the section's box shows
        // that a mesh is chosen.
        QCheckBox* box = dialog->frame_SelectAllAvatars->TitleCheckBox();
        EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"+Body     3", "-Hair     4"}));
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(dialog->avatarMeshEntries, (std::vector<InteractiveMesh*>{&skins[0], &skins[1]}));
        ClickArrow(dialog->frame_SelectAllAvatars);
        // A click on a row, on its text or its box, leaves that row the only one ticked; a click on
        // the ticked row, on its text or its box, leaves none ticked.
        ClickListRow(dialog->ui_SelectAllAvatarsList, 1, false);
        EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"-Body     3", "+Hair     4"}));
        EXPECT_TRUE(box->isChecked());
        ClickListRow(dialog->ui_SelectAllAvatarsList, 1, true);
        EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"-Body     3", "-Hair     4"}));
        EXPECT_FALSE(box->isChecked());
        ClickListRow(dialog->ui_SelectAllAvatarsList, 1, true);
        EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"-Body     3", "+Hair     4"}));
        ClickListRow(dialog->ui_SelectAllAvatarsList, 1, false);
        EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"-Body     3", "-Hair     4"}));
        ClickListRow(dialog->ui_SelectAllAvatarsList, 1, false);
        EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"-Body     3", "+Hair     4"}));
        EXPECT_TRUE(box->isChecked());
        Click(dialog->okButton);
        EXPECT_EQ(dialog->cacheTarget, &skins[1]);
    }
    // The section's box unticked: nothing ticked, no mesh to drive; ticked again, it chooses the
    // first mesh alone.
    std::unique_ptr<DialogImportOBJ> dialog = Open(IMPORT_MAYACACHE, &sceneRoot);
    Click(dialog->frame_SelectAllAvatars->TitleCheckBox());
    EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"-Body     3", "-Hair     4"}));
    Click(dialog->frame_SelectAllAvatars->TitleCheckBox());
    EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"+Body     3", "-Hair     4"}));
    EXPECT_TRUE(dialog->frame_SelectAllAvatars->TitleCheckBox()->isChecked());
    Click(dialog->frame_SelectAllAvatars->TitleCheckBox());
    EXPECT_FALSE(dialog->frame_SelectAllAvatars->TitleCheckBox()->isChecked());
    Click(dialog->okButton);
    EXPECT_EQ(dialog->cacheTarget, nullptr);
    // The avatar imports list nothing.
    EXPECT_EQ(Open(IMPORT_OBJ_AVATAR, nullptr)->ui_SelectAllAvatarsList->count(), 0);
}

// ---- The FBX export's animation choices ------------------------------------------------------------------

class FbxExportAnimations : public ::testing::Test
{
protected:
    const ImportOBJTest::NoRememberedChoices noChoices;
    ~FbxExportAnimations() override { AnimationController::GetMainTimeLine().ClearAnimations(); }

    static Animation* Cloth() { return new DeformableBodyAnimation(QStringLiteral("cloth")); }
    static Animation* BodyMorph()
    {
        auto* morph = new DeformableBodyAnimation(QStringLiteral("morph"));
        morph->kind = DeformableBodyAnimation::kBodyAnimation;
        return morph;
    }
    static Animation* Camera() { return new CameraAnimation(QStringLiteral("camera")); }
    static Animation* JointMotion() { return new ArticulatedBodyAnimation(QStringLiteral("walk")); }
};

TEST_F(FbxExportAnimations, TheTimeLineDecidesWhatCanBeExported)
{
    const struct
    {
        const char* name;
        std::vector<Animation* (*)()> timeLine;
        bool animation, animationEnabled, cache, cacheEnabled;
    } cases[] = {
        {"empty", {}, false, false, false, false},
        {"recorded cloth", {&Cloth}, false, false, true, true},
        {"body morph", {&BodyMorph}, true, true, false, false},
        {"joint motion", {&JointMotion}, true, true, false, false},
        {"joint motion, then cloth", {&JointMotion, &Cloth}, true, true, true, true},
        {"cloth, then a camera", {&Cloth, &Camera}, false, false, true, true},
        {"a camera, then cloth", {&Camera, &Cloth}, false, false, true, true},
    };
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        timeLine.ClearAnimations();
        for (Animation* (*make)() : c.timeLine)
            timeLine.AddAnimation(make(), 0.f, false);
        std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_FBX, nullptr);
        EXPECT_EQ(dialog->animationCheckBox->isChecked(), c.animation);
        EXPECT_EQ(dialog->animationCheckBox->isEnabled(), c.animationEnabled);
        EXPECT_EQ(dialog->cacheAnimationCheckBox->isChecked(), c.cache);
        EXPECT_EQ(dialog->cacheAnimationCheckBox->isEnabled(), c.cacheEnabled);
        EXPECT_TRUE(dialog->radioButtonSingleObject->isChecked());
    }
}

TEST_F(FbxExportAnimations, ChoosingMultipleOrSingleObjectsSaysWhatIsLost)
{
    AnimationController::GetMainTimeLine().AddAnimation(Cloth(), 0.f, false);
    VeliraTest::RecordingMessageBoxService boxes;
    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_FBX, nullptr);
    ASSERT_TRUE(dialog->cacheAnimationCheckBox->isChecked());

    Click(dialog->radioButtonMultipleObjects);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Animation data will be ignored if multiple objects are exported."));
    EXPECT_TRUE(dialog->radioButtonMultipleObjects->isChecked());
    EXPECT_FALSE(dialog->cacheAnimationCheckBox->isChecked());
    EXPECT_FALSE(dialog->cacheAnimationCheckBox->isEnabled());
    EXPECT_TRUE(dialog->radioButtonUnweld->isChecked());
    EXPECT_FALSE(dialog->frameWeldingType->isEnabled());
    // Pressing the chosen one again says nothing.
    Click(dialog->radioButtonMultipleObjects);
    EXPECT_EQ(boxes.shown.size(), 1u);

    Click(dialog->radioButtonSingleObject);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].request.text,
              QStringLiteral("Material data will be ignored if a single object is exported."));
    EXPECT_TRUE(dialog->radioButtonSingleObject->isChecked());
    EXPECT_TRUE(dialog->cacheAnimationCheckBox->isChecked());
    EXPECT_TRUE(dialog->cacheAnimationCheckBox->isEnabled());
    EXPECT_TRUE(dialog->frameWeldingType->isEnabled());

    // Without the cache animation ticked, Multiple Objects loses nothing worth a note.
    Click(dialog->cacheAnimationCheckBox);
    Click(dialog->radioButtonMultipleObjects);
    EXPECT_EQ(boxes.shown.size(), 2u);
    Click(dialog->okButton);
    EXPECT_FALSE(dialog->option.singleObject);
    EXPECT_EQ(dialog->option.weldType, 0);
}

// ---- Thin and thick in the main window ---------------------------------------------------------------------

class ThinAndThick : public ::testing::Test
{
protected:
    const ImportOBJTest::NoRememberedChoices noChoices;
    void SetUp() override
    {
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        window = std::make_unique<VeliraRuzivodi>();
        window->resize(900, 700);
        window->move(20, 20);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        view = dynamic_cast<QtView3D*>(window->GetView3D());
        ASSERT_NE(view, nullptr);
        for (float left : {-260.f, 20.f}) {
            auto piece = PatternTest::NewClothPiece(
                {{left, 0}, {left + 240.f, 0}, {left + 240.f, 300.f}, {left, 300.f}}, &fabric);
            editor->patterns.push_back(piece.get());
            pieces.push_back(std::move(piece));
        }
        pieces[0]->name = QStringLiteral("Front");
        pieces[1]->name = QStringLiteral("Back");
        editor->m_DeferredSyncLevel = 5;
        // The cloth's render shapes are made in the 3D window's context.
        view->MakeCurrent();
        ASSERT_TRUE(editor->SynchronizeWith3D(true));
        ASSERT_NE(Library::GetClothController(), nullptr);
    }
    void TearDown() override
    {
        if (editor != nullptr) {
            editor->RemoveGarmentUndoRecords();
            Library::RemoveClothController(Library::GetClothController());
            editor->patterns.clear();
        }
        for (auto& piece : pieces)
            --piece->referCount;
        pieces.clear();
        window.reset();
    }

    PatternEditor* editor = nullptr;
    std::unique_ptr<VeliraRuzivodi> window;
    QtView3D* view = nullptr;
    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> pieces;
};

TEST_F(ThinAndThick, ThinStartsTheSimulationAndThickStopsIt)
{
    ClothController* cloth = Library::GetClothController();
    ASSERT_FALSE(cloth->IsActive());
    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ, view->rootNode.get(), window.get());
    ASSERT_NE(dialog, nullptr);
    // A stopped simulation reads as Thick, where only separate pieces are written.
    EXPECT_TRUE(dialog->radioButtonThick->isChecked());
    EXPECT_TRUE(dialog->radioButtonUnweld->isChecked());
    EXPECT_FALSE(dialog->frameWeldingType->isEnabled());
    EXPECT_EQ(Rows(dialog->ui_SelectAllPatternsList), (std::vector<std::string>{"+Back", "+Front"}));

    ClickArrow(dialog->frame_SelectAllPatterns);
    ClickListRow(dialog->ui_SelectAllPatternsList, 0, true);
    ASSERT_FALSE(dialog->frame_SelectAllPatterns->TitleCheckBox()->isChecked());
    Click(dialog->radioButtonThin);
    EXPECT_TRUE(cloth->IsActive());
    EXPECT_TRUE(dialog->frameWeldingType->isEnabled());
    // Listed anew from the 3D window, each row with the tick it was given, and the section's box
    // as its rows.
    EXPECT_EQ(Rows(dialog->ui_SelectAllPatternsList), (std::vector<std::string>{"-Back", "+Front"}));
    EXPECT_FALSE(dialog->frame_SelectAllPatterns->TitleCheckBox()->isChecked());

    Click(dialog->radioButtonThick);
    EXPECT_FALSE(cloth->IsActive());
    EXPECT_TRUE(dialog->radioButtonUnweld->isChecked());
    EXPECT_FALSE(dialog->frameWeldingType->isEnabled());
    EXPECT_EQ(Rows(dialog->ui_SelectAllPatternsList), (std::vector<std::string>{"-Back", "+Front"}));

    // The simulation Thin started is not undone by the dialog's end, CANCEL or OK: it goes on, thin
    // as chosen, after the export that reads it once the dialog has finished.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "CANCEL");
        if (dialog == nullptr)
            dialog = Open(EXPORT_OBJ, view->rootNode.get(), window.get());
        EXPECT_TRUE(dialog->radioButtonThick->isChecked());
        Click(dialog->radioButtonThin);
        EXPECT_TRUE(cloth->IsActive());
        EXPECT_NE(cloth->displayMode, 0);
        Click(accept ? dialog->okButton : dialog->cancelButton);
        EXPECT_FALSE(view->IsTimerActive()) << "no step moves the garment the export reads";
        EXPECT_NE(cloth->displayMode, 0) << "the garment stays thin for the export";
        dialog.reset();
        EXPECT_TRUE(cloth->IsActive()) << "the drape goes on";
        EXPECT_NE(cloth->displayMode, 0);
        view->StopSimulation();
        EXPECT_EQ(cloth->displayMode, 0);
    }

    // A simulation running before the dialog goes on after it.
    view->StartSimulation();
    ASSERT_TRUE(cloth->IsActive());
    dialog = Open(EXPORT_OBJ, view->rootNode.get(), window.get());
    EXPECT_TRUE(dialog->radioButtonThin->isChecked());
    Click(dialog->okButton);
    EXPECT_TRUE(cloth->IsActive());
    view->StopSimulation();
}

TEST_F(ThinAndThick, ACacheImportListsEachAvatarMeshOnceWhateverIsChosen)
{
    SkinController skin;
    skin.name = QStringLiteral("Body");
    const vec3 positions[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const uint32_t triangle[] = {0, 1, 2};
    skin.Build(3, positions, 1, triangle, 1);
    Transformer3D avatarNode;
    avatarNode.AddController(&skin);
    const ImportOBJTest::SceneAvatarNode imported(&avatarNode);

    std::unique_ptr<DialogImportOBJ> dialog = Open(IMPORT_MDDCACHE, view->rootNode.get(), window.get());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->frameThickType->isEnabled());
    // Each choice lists the scene again: still one row for the one mesh, and the row stands for it;
    // the garment follows, unticked, with the points a frame of it holds.
    const std::string garment =
        "-Cloth     " + std::to_string(DeformableBodyAnimation::FrameVertexCount(*Library::GetClothController()));
    for (QRadioButton* choice : {dialog->radioButtonThin, dialog->radioButtonThick, dialog->radioButtonThin}) {
        Click(choice);
        EXPECT_EQ(Rows(dialog->ui_SelectAllAvatarsList), (std::vector<std::string>{"+Body     3", garment}));
        EXPECT_EQ(dialog->avatarMeshEntries, (std::vector<InteractiveMesh*>{&skin, Library::GetClothController()}));
    }
    Click(dialog->okButton);
    EXPECT_EQ(dialog->cacheTarget, &skin);
}

} // namespace import_obj_lists_test
