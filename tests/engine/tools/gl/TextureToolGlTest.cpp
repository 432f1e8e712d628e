// The texture tool over a draped square piece whose fabric shows a 40 x 20 mm texture, driven
// through the 3D view's mouse road: a click places the gizmo on the piece, a drag on the piece
// slides the texture under the pointer, a handle scales it, the ring turns the grain, and each drag
// is one undo step.
#include "GarmentToolFixture.h"

#include "../../material/FabricTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <unistd.h>

#include <algorithm>
#include <set>

#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/tools/AvatarWindowEditTextureAction.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"

using namespace Velira;

namespace texture_tool_test {

constexpr float kDegrees = 3.14159265f / 180.f;

class TextureToolTest : public garment_tool_fixture::GarmentToolTest
{
protected:
    void SetUp() override
    {
        GarmentToolTest::SetUp();
        VeliraTest::MakeImage(image, QStringLiteral("weave.png"));
        Material* front = fabric.GetMaterial(0);
        ASSERT_NE(front, nullptr);
        base = VeliraTest::AddTexture(*front, image, Texture::kBaseTexture);
        normalMap = VeliraTest::AddTexture(*front, image, Texture::kNormalMap);
        base->m_Width = normalMap->m_Width = 40.f;
        base->m_Height = normalMap->m_Height = 20.f;
    }
    void TearDown() override
    {
        view->SetTool(0);
        for (auto& piece : pieces)
            Library::GetEditorRoot().RemoveChild(piece.get());
        // The textures let go of the image before it goes.
        if (Material* front = fabric.GetMaterial(0)) {
            front->RemoveTexture(Texture::kBaseTexture);
            front->RemoveTexture(Texture::kNormalMap);
        }
        GarmentToolTest::TearDown();
        IMaterialLibrary::Get().PurgeMaterials();
        IMaterialLibrary::Get().PurgeTextures();
    }
    // The piece draped and under the editor's root, the texture tool current, and a click in the
    // middle of the piece that selects it and places the gizmo.
    Pattern* PlaceGizmo()
    {
        const std::vector<Pattern*> draped = MakeGarment({0.f});
        if (draped.empty())
            return nullptr;
        Pattern* piece = draped.front();
        if (piece->parent == nullptr)
            Library::GetEditorRoot().AddChild(piece);
        view->SetTool(6);
        tool = dynamic_cast<AvatarWindowEditTextureAction*>(view->currentTool.get());
        if (tool == nullptr)
            return nullptr;
        middle = Scene(piece->GetMeshCentre3D());
        Drag(middle, middle);
        return piece;
    }
    // The scene point (y down) at a distance and angle (degrees, counter-clockwise on the screen
    // from the gizmo's turn) from the gizmo's centre.
    vec2 AroundGizmo(float pixels, float degrees) const
    {
        const vec2 c = camera->WorldToScreen(tool->gizmo.anchor);
        const float a = (tool->gizmo.angle + degrees) * kDegrees;
        const vec2 w(c.x + pixels * std::cos(a), c.y + pixels * std::sin(a));
        return vec2(w.x, 600.f - w.y);
    }
    int TextureRecords() const
    {
        int count = 0;
        for (const auto& record : editor->undoStack)
            count += dynamic_cast<UnReTransformTextureAndGrainLine*>(record.get()) != nullptr ? 1 : 0;
        return count;
    }
    // Where the pointer's ray meets the plane of the piece's texture at the gizmo.
    vec3 OnTexturePlane(const vec2& scene) const
    {
        vec3 eye;
        vec3 direction;
        AvatarWindowPickingBase::MouseRay(*camera, scene.x, 600.f - scene.y, eye, direction);
        const vec3 n = Normalized3(Cross(tool->gizmo.uAxis, tool->gizmo.vAxis));
        return eye - direction * (Dot(eye - tool->gizmo.anchor, n) / Dot(direction, n));
    }

    Image image;
    Texture* base = nullptr;
    Texture* normalMap = nullptr;
    AvatarWindowEditTextureAction* tool = nullptr;
    vec2 middle;
};

TEST_F(TextureToolTest, AClickPlacesTheGizmoOnTheTexturedPieceAndRecordsNoTextureStep)
{
    Pattern* piece = PlaceGizmo();
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->IsSelected());
    EXPECT_EQ(tool->gizmo.pickedElement, piece);
    EXPECT_GE(tool->gizmo.pickedTriangle, 0);
    EXPECT_LT(Length(Scene(tool->gizmo.anchor) - middle), 1.5f);
    EXPECT_EQ(TextureRecords(), 0);

    // The gizmo shows: its red axis runs up from the centre along the texture's V direction.
    const QImage frame = DrawFrame();
    ASSERT_EQ(frame.size(), QSize(800, 600));
    frame.save(QDir::temp().filePath(QStringLiteral("texture-tool-gizmo.png")));
    const vec2 onAxis = AroundGizmo(50.f, 90.f);
    const QColor axis = frame.pixelColor(static_cast<int>(std::lround(onAxis.x)), static_cast<int>(onAxis.y));
    EXPECT_GT(axis.red(), 180) << axis.name().toStdString();
    EXPECT_LT(axis.green(), 80) << axis.name().toStdString();
    // The selected piece is tinted on the cloth (the white piece turns yellowish), and is white again
    // once nothing is selected.
    const QPoint inside(static_cast<int>(middle.x) + 20, static_cast<int>(middle.y) + 20);
    const QColor tinted = frame.pixelColor(inside);
    EXPECT_GT(tinted.red() - tinted.blue(), 25) << tinted.name().toStdString();

    // A press on a handle released where it was changes nothing either.
    const vec2 top = AroundGizmo(90.f, 90.f);
    Drag(top, top);
    EXPECT_EQ(TextureRecords(), 0);
    EXPECT_EQ(tool->gizmo.pickedElement, piece);
    EXPECT_FLOAT_EQ(base->m_Height, 20.f);

    Library::DeselectAll();
    const QColor plain = DrawFrame().pixelColor(inside);
    EXPECT_LT(std::abs(plain.red() - plain.blue()), 10) << plain.name().toStdString();
}

TEST_F(TextureToolTest, DraggingThePieceSlidesTheTextureUnderThePointerAsOneUndoStep)
{
    Pattern* piece = PlaceGizmo();
    ASSERT_NE(piece, nullptr);
    const vec2 before = piece->textureOrigin;
    const vec2 to = middle + vec2(40.f, -25.f);
    const float travelled = Length(OnTexturePlane(to) - tool->gizmo.anchor);
    ASSERT_GT(travelled, 1.f);
    Drag(middle, to);
    EXPECT_NEAR(Length(piece->textureOrigin - before), travelled, 0.05f * travelled);
    EXPECT_LT(Length(Scene(tool->gizmo.anchor) - to), 1.5f); // the gizmo follows the pointer
    EXPECT_FLOAT_EQ(base->m_Width, 40.f);
    ASSERT_EQ(TextureRecords(), 1);
    const vec2 moved = piece->textureOrigin;

    editor->Undo();
    EXPECT_NEAR(piece->textureOrigin.x, before.x, 1e-4f);
    EXPECT_NEAR(piece->textureOrigin.y, before.y, 1e-4f);
    editor->Redo();
    EXPECT_NEAR(piece->textureOrigin.x, moved.x, 1e-4f);
    EXPECT_NEAR(piece->textureOrigin.y, moved.y, 1e-4f);
}

TEST_F(TextureToolTest, DraggingAHandleScalesTheMapsAlongItsAxisAndUndoGivesTheSizesBack)
{
    struct Case
    {
        const char* name;
        float handleAngle; // degrees from the gizmo's U axis, counter-clockwise on the screen
        float widthFactor;
        float heightFactor;
    };
    const Case cases[] = {
        {"top handle: only the height", 90.f, 1.f, 0.5f},
        {"right handle: only the width", 0.f, 0.5f, 1.f},
        {"corner handle: both", 45.f, 0.5f, 0.5f},
    };
    Pattern* piece = PlaceGizmo();
    ASSERT_NE(piece, nullptr);
    int records = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vec2 handle = AroundGizmo(90.f, c.handleAngle);
        const vec2 half = AroundGizmo(45.f, c.handleAngle);
        Drag(handle, half);
        EXPECT_NEAR(base->m_Width, 40.f * c.widthFactor, 0.6f);
        EXPECT_NEAR(base->m_Height, 20.f * c.heightFactor, 0.4f);
        EXPECT_NEAR(normalMap->m_Width, 40.f * c.widthFactor, 0.6f);
        EXPECT_NEAR(normalMap->m_Height, 20.f * c.heightFactor, 0.4f);
        ASSERT_EQ(TextureRecords(), ++records);
        editor->Undo();
        EXPECT_FLOAT_EQ(base->m_Width, 40.f);
        EXPECT_FLOAT_EQ(base->m_Height, 20.f);
        EXPECT_FLOAT_EQ(normalMap->m_Height, 20.f);
        --records;
    }
}

TEST_F(TextureToolTest, DraggingTheRingTurnsTheGizmoWithThePointerAndTheGrainByTheSameAngle)
{
    Pattern* piece = PlaceGizmo();
    ASSERT_NE(piece, nullptr);
    const float grainBefore = piece->grainAngle;
    const float gizmoBefore = tool->gizmo.angle;
    // Between two handles, so that the press takes the ring.
    const vec2 from = AroundGizmo(90.f, 22.5f);
    const vec2 to = AroundGizmo(90.f, 22.5f + 30.f);
    Drag(from, to);
    EXPECT_NEAR(tool->gizmo.angle - gizmoBefore, 30.f, 1.f);
    // Seen from the front the grain turns with the pointer, seen from the back against it.
    const float expected = tool->gizmo.facing > 0.f ? -30.f : 30.f;
    EXPECT_NEAR(FabricShape2D::NormalizeAngle(piece->grainAngle - grainBefore - expected + 180.f), 180.f, 1.f);
    ASSERT_EQ(TextureRecords(), 1);
    editor->Undo();
    EXPECT_NEAR(piece->grainAngle, grainBefore, 1e-3f);
}

// The same piece with a picture of four coloured quarters (red, green, blue, white from the lower
// left, across and up) spread over a 160 x 160 mm repeat, so that the 3D view's colour at a mesh
// vertex tells which quarter of the repeat the vertex shows.
class DrapedTextureTest : public TextureToolTest
{
protected:
    enum Quarter
    {
        kNone,
        kRed,
        kGreen,
        kBlue,
        kWhite
    };

    void SetUp() override
    {
        TextureToolTest::SetUp();
        QImage picture(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Image rows run down; the texture's v runs up.
                const bool right = x >= 32;
                const bool upper = y < 32;
                picture.setPixel(x, y,
                                 upper ? (right ? qRgb(255, 255, 255) : qRgb(0, 0, 255))
                                       : (right ? qRgb(0, 255, 0) : qRgb(255, 0, 0)));
            }
        }
        path = QDir::temp().filePath(QStringLiteral("velira-quarters-%1.png").arg(getpid()));
        ASSERT_TRUE(picture.save(path));
        // Both faces take the picture as the program gives a fabric one; the back shows it too,
        // whichever side of the piece the camera sees.
        Material* front = fabric.GetMaterial(0);
        Material* back = fabric.GetMaterial(1);
        ASSERT_NE(back, nullptr);
        std::vector<Texture*> oldTextures;
        std::vector<Texture*> newTextures;
        ASSERT_TRUE(Library::ChangeMaterialTexture({front, back}, {}, path, false, oldTextures, newTextures, 0));
        base = front->FindTexture(Texture::kBaseTexture);
        ASSERT_NE(base, nullptr);
        for (Material* face : {front, back}) {
            Texture* texture = face->FindTexture(Texture::kBaseTexture);
            texture->m_Width = texture->m_Height = 160.f;
        }
        normalMap->m_Width = normalMap->m_Height = 160.f;
    }
    void TearDown() override
    {
        if (Material* back = fabric.GetMaterial(1))
            back->RemoveTexture(Texture::kBaseTexture);
        TextureToolTest::TearDown();
        QFile::remove(path);
    }
    static Quarter QuarterOf(const QColor& c)
    {
        const int high = std::max({c.red(), c.green(), c.blue()});
        const int low = std::min({c.red(), c.green(), c.blue()});
        if (high < 40)
            return kNone;
        if (high - low < high / 3)
            return kWhite;
        return high == c.red() ? kRed : high == c.green() ? kGreen : kBlue;
    }
    // The quarter the 2D placement gives a point of the repeat (u, v), or none near a border.
    static Quarter QuarterAt(const vec2& uv)
    {
        const float u = uv.x - std::floor(uv.x);
        const float v = uv.y - std::floor(uv.y);
        const auto nearBorder = [](float t) { return std::fabs(t - 0.5f) < 0.12f || t < 0.12f || t > 0.88f; };
        if (nearBorder(u) || nearBorder(v))
            return kNone;
        return v < 0.5f ? (u < 0.5f ? kRed : kGreen) : (u < 0.5f ? kBlue : kWhite);
    }

    QString path;
    // Draws the view and compares, at the piece's mesh vertices well inside a quarter, the colour
    // shown with the quarter the texture origin, grain angle and size place there in 2D.
    void ExpectTheViewShowsThePlacement(const Pattern& piece, const char* when)
    {
        SCOPED_TRACE(when);
        const QImage frame = DrawFrame();
        frame.save(QDir::temp().filePath(QStringLiteral("draped-texture-%1.png").arg(QString::fromLatin1(when))));
        const Matrix3 toRepeat = piece.GetTextureFrameUVMatrix(0);
        int compared = 0;
        int agreeing = 0;
        std::set<Quarter> seen;
        vec2 low(1e9f, 1e9f);
        vec2 high(-1e9f, -1e9f);
        for (const vec2& p : piece.positions) {
            low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
            high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
        }
        for (quint32 v = 0; v < piece.vertexCount && v < piece.textureCoordinates.size(); ++v) {
            // The outline's own pixels show the outline: only inner vertices.
            const vec2& p = piece.positions[v];
            if (p.x < low.x + 5.f || p.y < low.y + 5.f || p.x > high.x - 5.f || p.y > high.y - 5.f)
                continue;
            const Quarter wanted = QuarterAt(toRepeat.TransformPoint(piece.textureCoordinates[v]));
            const vec2 at = SceneOfVertex(piece, static_cast<int>(v));
            const int x = static_cast<int>(std::lround(at.x));
            const int y = static_cast<int>(std::lround(at.y));
            if (wanted == kNone || x < 2 || y < 2 || x > 797 || y > 597)
                continue;
            const Quarter shown = QuarterOf(frame.pixelColor(x, y));
            ++compared;
            agreeing += shown == wanted ? 1 : 0;
            seen.insert(wanted);
        }
        EXPECT_GE(compared, 10);
        EXPECT_GE(seen.size(), 2u); // the piece spans more than one quarter
        EXPECT_GE(agreeing, compared * 9 / 10) << agreeing << " of " << compared;
    }
};

TEST_F(DrapedTextureTest, TheDrapedPieceShowsItsTextureWhereThe2DPlacementPutsItAndFollowsEveryDrag)
{
    Pattern* piece = PlaceGizmo();
    ASSERT_NE(piece, nullptr);
    // A placement of its own before any edit: moved, turned a little and the piece itself turned.
    piece->textureOrigin = vec2(37.f, -21.f);
    piece->grainAngle = 20.f;
    int face = 0;
    piece->UpdateTextureCoordinates(face);
    piece->RefreshRenderTextureCoordinates(0);
    ExpectTheViewShowsThePlacement(*piece, "placed");
    Drag(middle, middle); // the gizmo placed again along the turned texture

    Drag(middle, middle + vec2(35.f, -20.f));
    ASSERT_EQ(TextureRecords(), 1);
    ExpectTheViewShowsThePlacement(*piece, "slid");

    Drag(AroundGizmo(90.f, 22.5f), AroundGizmo(90.f, 22.5f + 35.f));
    ASSERT_EQ(TextureRecords(), 2);
    ExpectTheViewShowsThePlacement(*piece, "turned");

    Drag(AroundGizmo(90.f, 45.f), AroundGizmo(60.f, 45.f));
    ASSERT_EQ(TextureRecords(), 3);
    EXPECT_LT(base->m_Width, 150.f);
    ExpectTheViewShowsThePlacement(*piece, "scaled");

    editor->Undo();
    editor->Undo();
    ExpectTheViewShowsThePlacement(*piece, "undone");
}

TEST_F(DrapedTextureTest, AGraphicOnThePieceIsPickedOnTheClothAndItsTextureSlidWhereThe3DViewShowsIt)
{
    Pattern* piece = PlaceGizmo();
    ASSERT_NE(piece, nullptr);
    // The piece plain, and in its middle an 80 mm graphic showing the four quarters once, made as
    // the 2D window places one; the cloth is rebuilt so that it carries the graphic's mesh.
    for (int side : {0, 1})
        fabric.GetMaterial(side)->RemoveTexture(Texture::kBaseTexture);
    auto* graphic = new PrintTexture(false);
    const vec2 c(100.f, 100.f);
    graphic->BuildOutline({c + vec2(-40.f, -40.f), c + vec2(40.f, -40.f), c + vec2(40.f, 40.f), c + vec2(-40.f, 40.f)},
                          piece, true);
    graphic->width = graphic->height = 80.f;
    std::vector<Texture*> oldTextures;
    std::vector<Texture*> newTextures;
    ASSERT_TRUE(Library::ChangeMaterialTexture({graphic->fabric->GetMaterial(0)}, {}, path, false, oldTextures,
                                               newTextures, 0));
    graphic->ResetTextureTransform(PrintTexture::kFrontFace, graphic->GetBaseTexture());
    editor->AddPrintTextureWithUndo(piece, graphic);
    ASSERT_EQ(piece->PrintTextures.size(), 1u);
    editor->m_DeferredSyncLevel = 5;
    ASSERT_TRUE(editor->SynchronizeWith3D(true));
    ASSERT_NE(graphic->matShape, nullptr);
    ASSERT_GT(graphic->vertexCount, 0u);
    Library::DeselectAll();

    // The graphic's vertices on the cloth are those of its overlay.
    const auto overlayPoint = [&](quint32 v) {
        const float* p = graphic->matShape->shape->GetPositionData() + 3 * v;
        return vec3(p[0], p[1], p[2]);
    };
    const auto expectTheViewShowsTheGraphic = [&](const char* when) {
        SCOPED_TRACE(when);
        const QImage frame = DrawFrame();
        frame.save(QDir::temp().filePath(QStringLiteral("draped-graphic-%1.png").arg(QString::fromLatin1(when))));
        const Texture* texture = graphic->GetBaseTexture();
        ASSERT_NE(texture, nullptr);
        const float a = -graphic->grainAngle * kDegrees;
        int compared = 0;
        int agreeing = 0;
        for (quint32 v = 0; v < graphic->vertexCount && v < graphic->textureCoordinates.size(); ++v) {
            // A graphic's coordinates are its own points, placed by its origin and grain.
            // The graphic's outline shows the piece beside it: only inner vertices.
            const vec2& p = graphic->textureCoordinates[v];
            if (std::fabs(p.x - 100.f) > 37.f || std::fabs(p.y - 100.f) > 37.f)
                continue;
            const vec2 d = p - graphic->textureOrigin;
            const vec2 uv((d.x * std::cos(a) - d.y * std::sin(a)) / texture->m_Width,
                          (d.x * std::sin(a) + d.y * std::cos(a)) / texture->m_Height);
            const Quarter wanted = QuarterAt(uv);
            const vec2 at = Scene(overlayPoint(v));
            if (wanted == kNone)
                continue;
            ++compared;
            const Quarter shown =
                QuarterOf(frame.pixelColor(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))));
            agreeing += shown == wanted ? 1 : 0;
        }
        EXPECT_GE(compared, 4);
        EXPECT_GE(agreeing, compared * 9 / 10) << agreeing << " of " << compared;
    };
    expectTheViewShowsTheGraphic("placed");

    // A click on the graphic selects it and places the gizmo on it, not on the piece.
    vec3 centre;
    for (quint32 v = 0; v < graphic->vertexCount; ++v)
        centre += overlayPoint(v) * (1.f / static_cast<float>(graphic->vertexCount));
    const vec2 middleOfGraphic = Scene(centre);
    Drag(middleOfGraphic, middleOfGraphic);
    EXPECT_TRUE(graphic->IsSelected());
    EXPECT_FALSE(piece->IsSelected());
    ASSERT_EQ(tool->gizmo.pickedElement, graphic);
    EXPECT_EQ(TextureRecords(), 0);

    // A drag slides the graphic's texture, not the piece's, and the view follows it.
    const vec2 pieceOrigin = piece->textureOrigin;
    const vec2 before = graphic->textureOrigin;
    Drag(middleOfGraphic, middleOfGraphic + vec2(12.f, 8.f));
    EXPECT_GT(Length(graphic->textureOrigin - before), 1.f);
    EXPECT_EQ(piece->textureOrigin.x, pieceOrigin.x);
    EXPECT_EQ(piece->textureOrigin.y, pieceOrigin.y);
    ASSERT_EQ(TextureRecords(), 1);
    expectTheViewShowsTheGraphic("slid");

    // The ring turns the graphic's grain, a corner handle scales the graphic's own texture.
    const float pieceGrain = piece->grainAngle;
    Drag(AroundGizmo(90.f, 22.5f), AroundGizmo(90.f, 22.5f + 30.f));
    ASSERT_EQ(TextureRecords(), 2);
    EXPECT_NEAR(
        FabricShape2D::NormalizeAngle(graphic->grainAngle - 30.f * (tool->gizmo.facing > 0.f ? -1.f : 1.f) + 180.f),
        180.f, 1.f);
    EXPECT_EQ(piece->grainAngle, pieceGrain);
    expectTheViewShowsTheGraphic("turned");
    Drag(AroundGizmo(90.f, 45.f), AroundGizmo(135.f, 45.f));
    ASSERT_EQ(TextureRecords(), 3);
    EXPECT_NEAR(graphic->GetBaseTexture()->m_Width, 120.f, 2.f);
    expectTheViewShowsTheGraphic("scaled");

    for (int k = 0; k < 3; ++k)
        editor->Undo();
    EXPECT_NEAR(graphic->textureOrigin.x, before.x, 1e-3f);
    EXPECT_NEAR(graphic->textureOrigin.y, before.y, 1e-3f);
    EXPECT_NEAR(graphic->grainAngle, 0.f, 1e-3f);
    EXPECT_NEAR(graphic->GetBaseTexture()->m_Width, 80.f, 1e-3f);
}

TEST(TextureToolTargets, AGraphicIsATargetUnlessItWearsAButtonholeStylesFabric)
{
    PrintTexture graphic(false);
    ASSERT_TRUE(graphic.HasFabric());
    EXPECT_EQ(AvatarWindowEditTextureAction::TargetOf(&graphic), &graphic);

    // A graphic in the look of a buttonhole style is the buttonhole's, not a print to move.
    ButtonHoleStyle style;
    style.printTexture = std::make_unique<PrintTexture>(false);
    Library::ShownButtonHoleStyles().push_back(&style);
    PrintTexture hole(true);
    hole.fabric = style.printTexture->fabric;
    ASSERT_TRUE(hole.HasFabric());
    EXPECT_EQ(AvatarWindowEditTextureAction::TargetOf(&hole), nullptr);
    EXPECT_EQ(AvatarWindowEditTextureAction::TargetOf(&graphic), &graphic);
    Library::ShownButtonHoleStyles().clear();
    hole.fabric = nullptr;
}

TEST(TextureGizmo, TheHandleCursorFollowsTheGizmoTurn)
{
    struct Case
    {
        float angle;
        int handle;
        int cursor;
    };
    // 5 rising diagonal, 6 vertical, 7 falling diagonal, 8 horizontal.
    const Case cases[] = {{0.f, 0, 6},  {0.f, 2, 8},  {0.f, 1, 5},   {0.f, 3, 7},   {45.f, 0, 7},
                          {45.f, 2, 5}, {90.f, 0, 8}, {-45.f, 0, 5}, {405.f, 0, 7}, {30.f, 6, 5}};
    TextureEdit3D gizmo;
    for (const Case& c : cases) {
        gizmo.angle = c.angle;
        EXPECT_EQ(gizmo.GetHandleCursor(TextureEdit3D::kFirstHandle + static_cast<std::uint32_t>(c.handle)), c.cursor)
            << "angle " << c.angle << " handle " << c.handle;
    }
    EXPECT_EQ(gizmo.GetHandleCursor(TextureEdit3D::kRing), 23);
}

} // namespace texture_tool_test
