// A garment with every item the pattern files hold, made in a pattern editor as the commands leave
// it, and what a writer must give back of a garment, in a form two garments can be compared in.
#pragma once

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/PlacedButton.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/util/GeometryHelpers.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Memo.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"

#include "engine/editor/PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace VeliraTest {

// What a garment shows of each item, in 2D window coordinates (millimetres), every size of every
// outline included: a written garment read back must show the same.
struct GarmentContent
{
    struct Shape
    {
        // Per size, the outline's corners and then each line's control points.
        std::vector<std::vector<Velira::vec2>> sizes;
        bool closed = true;
        bool hole = false;
    };
    struct Piece
    {
        QString name;
        Shape outline;
        std::vector<Shape> internalLines;
        std::vector<Velira::vec2> notches;
        std::vector<Velira::vec2> drillHoles;
        // Degrees in the window: the piece's grain turned with the piece.
        float grain = 0.f;
        std::vector<std::pair<QString, Velira::vec2>> memos;
        int quantity = 1;
        // The picture the piece's fabric shows on its front, its size (millimetres per repeat),
        // angle and where its repeat starts in the window (the piece's place on the fabric); none
        // without one. fabric names the piece's fabric by the first piece that shows it; fabricName
        // is the fabric's own name.
        QString texture;
        Velira::vec2 textureSize;
        float textureAngle = 0.f;
        Velira::vec2 textureAt;
        QString fabric;
        QString fabricName;
    };
    struct Seam
    {
        // Per side: the piece's name, where it starts and ends in the window, and its direction.
        QString pieces[2];
        Velira::vec2 starts[2];
        Velira::vec2 ends[2];
        bool forward[2] = {true, true};
    };
    struct Button
    {
        QString piece;
        QString style;
        Velira::vec2 at;
        int angle = 0;
    };
    QStringList sizeNames;
    int currentSize = 0;
    std::vector<Piece> pieces;
    std::vector<Seam> seams;
    std::vector<Button> buttons;
};

inline Velira::vec2 InWindow(const Velira::Shape2D& shape, const Velira::vec2& local)
{
    return shape.GetGlobalMatrix().TransformPoint(local);
}

inline GarmentContent::Shape ShapeContent(const Velira::Shape2D& shape, int sizes)
{
    using namespace Velira;
    GarmentContent::Shape content;
    content.closed = shape.m_LineList.IsClosed();
    content.hole = shape.m_IsHole;
    for (int k = 0; k < std::max(sizes, 1); ++k) {
        const auto at = [&](const Point* point) { return InWindow(shape, point->PositionInSize(sizes > 0 ? k : -1)); };
        std::vector<vec2> points;
        for (const Point* point : shape.m_PointList)
            points.push_back(at(point));
        for (const Line* line : shape.m_LineList)
            for (const Point* control : line->m_ControlPoints)
                points.push_back(at(control));
        content.sizes.push_back(points);
    }
    return content;
}

inline QString PieceNameOf(const Velira::Shape2D* shape)
{
    const auto* piece = dynamic_cast<const Velira::Pattern*>(shape);
    if (piece == nullptr && shape != nullptr)
        piece = shape->GetPattern();
    return piece != nullptr ? piece->GetName() : QString();
}

inline GarmentContent ContentOf(const Velira::PatternEditor& editor)
{
    using namespace Velira;
    GarmentContent content;
    content.sizeNames = editor.m_SizeNames;
    content.currentSize = editor.m_CurrentSize;
    const int sizes = int(editor.m_SizeNames.size());
    for (Pattern* pattern : editor.patterns) {
        if (const auto* button = dynamic_cast<const ButtonHead*>(pattern)) {
            for (const ButtonPlacementPoint& placement : button->placements) {
                const ButtonHeadStyle* style = button->GetHeadStyle();
                content.buttons.push_back({PieceNameOf(placement.point.pattern),
                                           style != nullptr ? style->GetName() : QString(),
                                           placement.point.GetGlobalPosition(), button->GetAngle()});
            }
            continue;
        }
        GarmentContent::Piece piece;
        piece.name = pattern->GetName();
        piece.outline = ShapeContent(*pattern, sizes);
        for (const Shape2D* shape : pattern->InternalShapes)
            piece.internalLines.push_back(ShapeContent(*shape, sizes));
        for (const Line* line : pattern->m_LineList)
            for (const Notch& notch : line->m_Notches)
                piece.notches.push_back(InWindow(*pattern, line->GetPointAt(notch.position)));
        for (DummyShape2D* shape : pattern->DummyShapes) {
            if (shape->dummyType != 3)
                continue;
            shape->UpdateBounds(true);
            piece.drillHoles.push_back(shape->m_BoundingRectangle.GetCentre());
        }
        float grain = std::fmod(pattern->grainAngle + pattern->GetGlobalRotationAngle(), 360.f);
        piece.grain = grain < 0.f ? grain + 360.f : grain;
        for (const Memo* memo : pattern->Memos)
            piece.memos.emplace_back(memo->text, InWindow(*pattern, memo->position));
        piece.quantity = pattern->Quantity;
        if (const Texture* base = pattern->FaceTexture(0, Texture::kBaseTexture);
            base != nullptr && base->GetImage() != nullptr) {
            piece.texture = base->GetImagePath();
            piece.textureSize = vec2(base->m_Width, base->m_Height);
            piece.textureAngle = base->m_Angle;
            piece.textureAt = pattern->GetGlobalMatrix().TransformPoint(pattern->textureOrigin);
        }
        for (const Pattern* first : editor.patterns) {
            if (first->fabric == pattern->fabric) {
                piece.fabric = first->GetName();
                break;
            }
        }
        if (pattern->fabric != nullptr)
            piece.fabricName = pattern->fabric->GetName();
        content.pieces.push_back(piece);
    }
    for (const SeamLinePair* pair : editor.seamLinePairs) {
        GarmentContent::Seam seam;
        const SeamLine* sides[2] = {&pair->first, &pair->second};
        for (int s = 0; s < 2; ++s) {
            const SeamLine& side = *sides[s];
            seam.pieces[s] = PieceNameOf(side.shape);
            seam.starts[s] = InWindow(*side.shape, side.startLine->GetPointAt(side.startPosition));
            seam.ends[s] = InWindow(*side.shape, side.endLine->GetPointAt(side.endPosition));
            seam.forward[s] = side.isForward;
        }
        content.seams.push_back(seam);
    }
    return content;
}

inline void ExpectNear(const Velira::vec2& actual, const Velira::vec2& expected, const char* what)
{
    // The files hold six significant digits.
    constexpr float kTolerance = 0.02f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

inline void ExpectNearEach(const std::vector<Velira::vec2>& actual, const std::vector<Velira::vec2>& expected,
                           const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(actual[i], expected[i], what);
    }
}

inline void ExpectSameShape(const GarmentContent::Shape& read, const GarmentContent::Shape& written, const char* what)
{
    EXPECT_EQ(read.closed, written.closed) << what;
    EXPECT_EQ(read.hole, written.hole) << what;
    ASSERT_EQ(read.sizes.size(), written.sizes.size()) << what;
    for (std::size_t k = 0; k < written.sizes.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "size " << k);
        ExpectNearEach(read.sizes[k], written.sizes[k], what);
    }
}

// Which items the file kind holds besides the pieces themselves.
struct CarriedItems
{
    bool seams = true;
    bool buttons = true;
    // The pictures of the pieces' fabrics, which pieces share a fabric and the fabrics' names.
    bool textures = false;
};

// The garment read back shows what the written one showed: its sizes and, piece by piece (found by
// name; pieces of one name, a piece and its mirrored twin, in their order), every item; the seams
// and buttons when the file kind holds them.
inline void ExpectSameGarment(const GarmentContent& read, const GarmentContent& written, CarriedItems carried)
{
    EXPECT_EQ(read.sizeNames, written.sizeNames);
    EXPECT_EQ(read.currentSize, written.currentSize);
    ASSERT_EQ(read.pieces.size(), written.pieces.size());
    for (auto expectedAt = written.pieces.begin(); expectedAt != written.pieces.end(); ++expectedAt) {
        const GarmentContent::Piece& expected = *expectedAt;
        SCOPED_TRACE(expected.name.toStdString());
        const auto sameName = [&](const GarmentContent::Piece& p) { return p.name == expected.name; };
        auto found = std::find_if(read.pieces.begin(), read.pieces.end(), sameName);
        for (auto before = std::count_if(written.pieces.begin(), expectedAt, sameName);
             before > 0 && found != read.pieces.end(); --before)
            found = std::find_if(std::next(found), read.pieces.end(), sameName);
        ASSERT_NE(found, read.pieces.end());
        const GarmentContent::Piece& piece = *found;
        ExpectSameShape(piece.outline, expected.outline, "outline");
        ASSERT_EQ(piece.internalLines.size(), expected.internalLines.size());
        for (std::size_t i = 0; i < expected.internalLines.size(); ++i)
            ExpectSameShape(piece.internalLines[i], expected.internalLines[i], "internal line");
        ExpectNearEach(piece.notches, expected.notches, "notches");
        ExpectNearEach(piece.drillHoles, expected.drillHoles, "drill holes");
        EXPECT_NEAR(piece.grain, expected.grain, 0.01f) << "grain";
        ASSERT_EQ(piece.memos.size(), expected.memos.size());
        for (std::size_t i = 0; i < expected.memos.size(); ++i) {
            EXPECT_EQ(piece.memos[i].first, expected.memos[i].first);
            ExpectNear(piece.memos[i].second, expected.memos[i].second, "memo");
        }
        EXPECT_EQ(piece.quantity, expected.quantity);
        if (carried.textures) {
            // A file that carries its pictures gives them back from where it keeps them.
            EXPECT_EQ(QFileInfo(piece.texture).fileName(), QFileInfo(expected.texture).fileName())
                << "the fabric's picture";
            ExpectNear(piece.textureSize, expected.textureSize, "texture size");
            EXPECT_NEAR(piece.textureAngle, expected.textureAngle, 0.01f) << "texture angle";
            ExpectNear(piece.textureAt, expected.textureAt,
                       "where the texture starts: the piece's place on its fabric");
            EXPECT_EQ(piece.fabric, expected.fabric) << "the pieces that share a fabric share one again";
            EXPECT_EQ(piece.fabricName, expected.fabricName) << "the fabric keeps its name";
        }
    }
    if (carried.seams) {
        ASSERT_EQ(read.seams.size(), written.seams.size());
        for (std::size_t i = 0; i < written.seams.size(); ++i) {
            for (int s = 0; s < 2; ++s) {
                SCOPED_TRACE(testing::Message() << "seam " << i << " side " << s);
                EXPECT_EQ(read.seams[i].pieces[s], written.seams[i].pieces[s]);
                ExpectNear(read.seams[i].starts[s], written.seams[i].starts[s], "seam start");
                ExpectNear(read.seams[i].ends[s], written.seams[i].ends[s], "seam end");
                EXPECT_EQ(read.seams[i].forward[s], written.seams[i].forward[s]);
            }
        }
    }
    if (carried.buttons) {
        ASSERT_EQ(read.buttons.size(), written.buttons.size());
        for (std::size_t i = 0; i < written.buttons.size(); ++i) {
            EXPECT_EQ(read.buttons[i].piece, written.buttons[i].piece);
            EXPECT_EQ(read.buttons[i].style, written.buttons[i].style);
            ExpectNear(read.buttons[i].at, written.buttons[i].at, "button");
            EXPECT_EQ(read.buttons[i].angle, written.buttons[i].angle);
        }
    }
}

// The garment every writer is tried on, in the editor of an EditorBoard: "Front", a 200 x 300 panel
// at (0, 0) whose bottom edge is a curve through a control point, with an open internal line, a
// notch on each side, a drill hole, a memo whose text holds a colon, quantity 2 and grain 15 degrees;
// "Back", a panel turned a quarter turn at (500, 0) with a hole, quantity 1; a seam from Front's
// right side to Back's left one; a button on Front. Graded, the pieces come in the sizes S, M and L,
// each 5 % larger than the one before, M shown.
// The button styles go once the garment that uses them has gone.
struct ButtonStylesOfTest
{
    ~ButtonStylesOfTest() { Velira::Library::ReleaseButtonStyles(); }
};

struct RoundTripGarment : ButtonStylesOfTest, PatternEditorTest::EditorBoard
{
    // Opens the pattern file of the kind (PatternImportOption) into the editor, replacing the
    // garment, as File > Open does.
    void Open(int kind, const QString& path)
    {
        Velira::PatternImportOption option;
        option.sourceFormat = kind;
        option.sourcePath = path;
        editor.LoadPatterns(nullptr, 265, option, false, true);
    }
    // The texts of the messages shown so far.
    QStringList Shown() const
    {
        QStringList texts;
        for (const auto& shown : messages.shown)
            texts << shown.request.text;
        return texts;
    }

    explicit RoundTripGarment(bool graded)
    {
        using namespace Velira;
        if (graded) {
            editor.m_SizeNames = {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")};
            editor.m_CurrentSize = 1;
        }
        const auto sized = [&](const std::vector<vec2>& points) {
            std::vector<std::vector<vec2>> sizes;
            if (!graded)
                return sizes;
            for (const vec2& p : points)
                sizes.push_back({p * 0.95f, p, p * 1.05f});
            return sizes;
        };
        // Corners counter-clockwise from the bottom left; the bottom edge bends through (100, -20).
        const std::vector<vec2> front = {{0, 0}, {100, -20}, {200, 0}, {200, 300}, {0, 300}};
        Pattern& f = AddPiece(QStringLiteral("Front"), front, {0, 2, 0, 0, 0}, sized(front), vec2(0, 0), 0.f);
        f.Quantity = 2;
        f.grainAngle = 15.f;
        const std::vector<vec2> line = {{50, 100}, {100, 150}, {150, 100}};
        AddInternal(f, line, false, false, sized(line));
        f.m_LineList[1]->m_Notches.emplace_back(f.m_LineList[1], 0.5f);
        f.m_LineList[3]->m_Notches.emplace_back(f.m_LineList[3], 0.25f);
        std::vector<vec2> circle;
        std::vector<int> kinds;
        MakeCirclePoints(vec2(100, 250), 5.f, circle, kinds);
        auto* hole = new DummyShape2D(circle, std::vector<qint32>(kinds.begin(), kinds.end()), &f, 3, true);
        hole->parent = &f;
        f.DummyShapes.push_back(hole);
        f.OwnedDummyShapes.push_back(hole);
        f.OwnedDummyShapes.owning = true;
        f.AddMemo(QStringLiteral("Cut on fold: twice"), Local(f, {vec2(80, 180)}).front());

        const std::vector<vec2> back = {{0, 0}, {200, 0}, {200, 300}, {0, 300}};
        Pattern& b = AddPiece(QStringLiteral("Back"), back, {0, 0, 0, 0}, sized(back), vec2(600, 0), 90.f);
        // Back lies from (300, 0) to (600, 200).
        const std::vector<vec2> square = {{430, 80}, {470, 80}, {470, 120}, {430, 120}};
        AddInternal(b, square, true, true, sized(square));

        SeamLine a;
        a.Set(&f, vec3(1, 0, 0), f.m_LineList[1], f.m_LineList[1], 0.f, 1.f, true);
        SeamLine c;
        c.Set(&b, vec3(1, 0, 0), b.m_LineList[3], b.m_LineList[3], 1.f, 0.f, false);
        auto* pair = new SeamLinePair(a, c, 0);
        ++pair->referCount;
        editor.seamLinePairs.push_back(pair);
        Library::SeamLinePairs().push_back(pair);

        AddButton(f, vec2(60, 200), 30);
    }

    Velira::Pattern& AddPiece(const QString& name, const std::vector<Velira::vec2>& points,
                              const std::vector<qint32>& kinds, const std::vector<std::vector<Velira::vec2>>& sizes,
                              const Velira::vec2& at, float degrees)
    {
        using namespace Velira;
        auto* piece = new Pattern(points, kinds, sizes);
        piece->SetName(name);
        piece->OwnedInternalShapes.owning = true;
        piece->Rotate2D(degrees, vec2(), false);
        piece->Translate2D(at, false);
        for (Line* line : piece->m_LineList)
            line->RebuildPoints();
        piece->m_LineList.UpdateParameters(piece->GetGlobalMatrix());
        piece->UpdateBounds(true);
        ++piece->referCount;
        editor.patterns.push_back(piece);
        Library::AddFabricShape(piece);
        Library::GetEditorRoot().AddChild(piece);
        return *piece;
    }

    // Points of the window in the piece's own frame.
    static std::vector<Velira::vec2> Local(const Velira::Pattern& piece, const std::vector<Velira::vec2>& points)
    {
        std::vector<Velira::vec2> local;
        const Velira::Matrix3 toLocal = piece.GetInverseGlobalMatrix();
        for (const Velira::vec2& p : points)
            local.push_back(toLocal.TransformPoint(p));
        return local;
    }

    // An internal shape through points given in the window (all corners), in every size.
    void AddInternal(Velira::Pattern& piece, const std::vector<Velira::vec2>& points, bool closed, bool hole,
                     const std::vector<std::vector<Velira::vec2>>& sizes)
    {
        using namespace Velira;
        auto* shape = new Shape2D;
        shape->BuildOutlineWithRecords(points, std::vector<qint32>(points.size(), 0), &piece, closed, hole, sizes);
        piece.InternalShapes.push_back(shape);
        piece.OwnedInternalShapes.push_back(shape);
        piece.AddChild(shape);
    }

    // A button of the style "Shirt_Button" of the library at a point of the window on the piece's
    // mesh.
    void AddButton(Velira::Pattern& piece, const Velira::vec2& at, int angle)
    {
        using namespace Velira;
        auto* style = new ButtonHeadStyle;
        style->name = QStringLiteral("Shirt_Button");
        Library::AddButtonStyle(style, false);
        // The pieces meshed as the editor meshes them before the cloth is made.
        const bool meshed = editor.RebuildSeamLinePairs(true, editor.patterns, editor.seamLinePairs);
        for (const auto& shown : messages.shown)
            ADD_FAILURE() << shown.request.text.toStdString();
        ASSERT_TRUE(meshed);
        ParametricPoint point;
        point.pattern = &piece;
        point.position = piece.GetInverseGlobalMatrix().TransformPoint(at);
        point.UpdateTriangle();
        ASSERT_TRUE(point.IsValid());
        auto* button = new PlacedButton;
        button->InitializeFromStyle(style, {point}, {0});
        button->angle = float(angle);
        button->Rebuild(ParametricPoint());
        button->ResetVertexFlags(true);
        ++button->referCount;
        editor.patterns.push_back(button);
        Library::AddFabricShape(button);
        Library::GetEditorRoot().AddChild(button);
    }
};

} // namespace VeliraTest
