// What the pieces of a cut pattern take over from it besides their outlines: its internal shapes,
// chalk shapes and graphics (copied onto every piece they lie on), and its buttons and buttonholes
// (moved onto the piece under them).
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/undo/UnReChangeButtonItems.h"
#include "engine/undo/UnReMultipleOperations.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Velira {

namespace detail_patterneditorcutpieces {

// A copy of count lines of source from line first on, for the piece; its lines keep the segments of
// the lines they were copied from, so that seams on them find their piece.
std::unique_ptr<Shape2D> CopyLineRun(Shape2D& source, int first, int count, Pattern& piece)
{
    auto copy = std::make_unique<Shape2D>();
    copy->BuildFromPointRange(source, first, count, &piece);
    for (int k = 0; k < count && static_cast<std::size_t>(k) < copy->m_LineList.size(); ++k)
        copy->m_LineList[static_cast<std::size_t>(k)]->m_Segments =
            source.m_LineList[static_cast<std::size_t>(first + k)]->m_Segments;
    copy->DeselectAll();
    return copy;
}

void AdoptInternalShape(Pattern& piece, std::unique_ptr<Shape2D> shape)
{
    // The raw pointer goes into the drawn list, the owned list and the child tree; the owned list
    // takes charge of deleting it once its owning flag is set.
    Shape2D* adopted = shape.release();
    piece.InternalShapes.push_back(adopted);
    piece.OwnedInternalShapes.push_back(adopted);
    piece.AddChild(adopted);
}

// Degrees into 0 to 360: a negative angle is raised by one turn, then whole turns of its integer
// part come off.
float WithinOneTurn(float degrees)
{
    // -30 becomes 330. For 725.5 the integer part 725 holds two whole turns, which leaves 5.5, and
    // 360 becomes 0. The single raise is enough for angles down to -360.
    if (degrees < 0.f)
        degrees += 360.f;
    return degrees - 360.f * static_cast<float>(static_cast<int>(degrees) / 360);
}

// The index must name an existing triangle of the pattern. A placement still waiting for a mesh
// has index -1 and so does not count as being on it.
bool OnPattern(const ButtonPlacementPoint& placement, const Pattern* pattern)
{
    return placement.point.pattern == pattern && placement.point.triangleIndex >= 0 &&
           static_cast<quint32>(placement.point.triangleIndex) < pattern->GetTriangleCount();
}

} // namespace detail_patterneditorcutpieces

// Copies are made for the pieces while the cut pattern keeps its own shapes. Shapes other than the
// cutter are copied whole, not clipped, so one that touches two pieces ends up on both and one
// that touches none is not carried over.
void PatternEditor::CopyInternalShapesToPieces(Pattern& cut, const std::vector<Pattern*>& pieces, const Shape2D* cutter,
                                               const std::vector<bool>& consumedHoles)
{
    using namespace detail_patterneditorcutpieces;
    for (std::size_t i = 0; i < cut.InternalShapes.size(); ++i) {
        Shape2D* shape = cut.InternalShapes[i];
        // A flag list shorter than the shape list leaves the remaining shapes unconsumed.
        if (shape == nullptr || (i < consumedHoles.size() && consumedHoles[i]))
            continue;
        if (shape != cutter) {
            for (Pattern* piece : pieces) {
                if (piece->TouchesShape(*shape))
                    AdoptInternalShape(*piece,
                                       CopyLineRun(*shape, 0, static_cast<int>(shape->m_LineList.size()), *piece));
            }
            continue;
        }
        // What is left of the cutting shape: each run of unselected lines, along the line order.
        const int n = static_cast<int>(shape->m_LineList.size());
        const auto selected = [shape](int k) { return shape->m_LineList[static_cast<std::size_t>(k)]->IsSelected(); };
        for (int k = 0; k < n;) {
            if (selected(k)) {
                ++k;
                continue;
            }
            const int first = k;
            while (k < n && !selected(k))
                ++k;
            const int count = k - first;
            if (!vlAssert(count >= 1, __FILE__, __LINE__))
                return;
            for (Pattern* piece : pieces) {
                // Built anew for each piece because the copy is made for that piece; a run that
                // does not touch it is freed at the end of the pass.
                std::unique_ptr<Shape2D> run = CopyLineRun(*shape, first, count, *piece);
                // Tested where the run stood in the 2D window; kept in the piece's frame.
                const Matrix3 own = run->m_Matrix;
                run->m_Matrix = shape->GetGlobalMatrix();
                const bool touches = piece->TouchesShape(*run);
                run->m_Matrix = own;
                if (touches)
                    AdoptInternalShape(*piece, std::move(run));
            }
        }
    }
    for (DummyShape2D* chalk : cut.DummyShapes) {
        if (chalk == nullptr)
            continue;
        for (Pattern* piece : pieces) {
            if (!piece->TouchesShape(*chalk))
                continue;
            auto* copy = new DummyShape2D;
            copy->parent = piece;
            copy->InitializeDummy(chalk->dummyType);
            // The qualified call runs the shape part's CopyFrom and bypasses any override; the
            // chalk type was already given through InitializeDummy. Unlike internal shapes, the
            // copy is not added as a child, only given its parent.
            copy->Shape2D::CopyFrom(*chalk, false, vec2(), vec2(), piece, false, false);
            copy->ResetColor();
            piece->DummyShapes.push_back(copy);
            piece->OwnedDummyShapes.push_back(copy);
        }
    }
    // Set once all copies are in, so that the lists now delete what they hold.
    for (Pattern* piece : pieces) {
        piece->OwnedInternalShapes.owning = true;
        piece->OwnedDummyShapes.owning = true;
    }
}

// Gives each piece its own copy of every graphic that lies on it, leaving the originals on the cut
// pattern. A graphic across the cut is therefore copied whole to both sides.
void PatternEditor::CopyGraphicsToPieces(Pattern& cut, const std::vector<Pattern*>& pieces)
{
    using detail_patterneditorcutpieces::WithinOneTurn;
    for (Pattern* piece : pieces) {
        for (FabricShape2D* shape : cut.PrintTextures) {
            auto* graphic = dynamic_cast<PrintTexture*>(shape);
            // Buttonholes move to their piece with the buttons.
            if (graphic == nullptr || dynamic_cast<ButtonHole*>(shape) != nullptr)
                continue;
            // Two tests are needed: a print larger than the piece may cover it completely, which
            // the second test finds by asking whether the graphic contains the piece.
            if (!piece->TouchesShape(*graphic) && !graphic->ContainsShape(*piece, piece->GetGlobalMatrix()))
                continue;
            auto* copy = new PrintTexture(*graphic, Matrix3::Identity());
            copy->parent = nullptr;
            copy->m_Pattern = piece;
            if (!graphic->m_PointList.empty() && !copy->m_PointList.empty()) {
                // The copy is moved so that its first point matches the original's again. If the
                // original starts at (120, 40) and the copy at (100, 40), the shift is (20, 0),
                // entered as the matrix's translation in elements 6 and 7.
                const vec2 shift = graphic->m_PointList.front()->position - copy->m_PointList.front()->position;
                if (shift.x != 0.f || shift.y != 0.f) {
                    Matrix3 move;
                    move[6] = shift.x;
                    move[7] = shift.y;
                    copy->ApplyTransform(move);
                }
            }
            // Assigned after the transform, so the copy ends with exactly the original's matrix.
            copy->m_Matrix = graphic->m_Matrix;
            copy->textureOrigin = graphic->textureOrigin;
            copy->grainAngle = WithinOneTurn(graphic->grainAngle);
            piece->PrintTextures.push_back(copy);
            piece->OwnedPrintTextures.push_back(copy);
            piece->AddChild(copy);
        }
        piece->OwnedPrintTextures.owning = true;
    }
}

// Moves the items themselves instead of copying them. It first gathers the affected buttons and
// buttonholes with their old placements, then re-anchors them, then hands buttonholes to their new
// pieces, and records it all. The pieces must already stand at the end of the pattern list, in the
// order given.
void PatternEditor::MoveButtonsToPieces(Pattern& cut, const std::vector<Pattern*>& pieces,
                                        UnReMultipleOperations* group)
{
    using detail_patterneditorcutpieces::OnPattern;
    // Also keeps the subtraction that finds the first piece from wrapping below zero.
    if (!vlAssert(!pieces.empty() && patterns.size() >= pieces.size(), __FILE__, __LINE__))
        return;
    Transformer& root = Library::GetEditorRoot();
    // Taken before any buttonhole changes its parent; its counterpart is taken after the last
    // move.
    auto before = std::make_unique<HierarchyDeposit>(&root);

    std::vector<ButtonHead*> buttons;
    std::vector<Matrix4> matrices;
    // Old placements in one list: first an entry per button, then one per buttonhole, in the order
    // of those two lists. The matrices cover the buttons alone.
    std::vector<std::vector<ButtonPlacementPoint>> placements;
    for (Pattern* pattern : patterns) {
        auto* button = dynamic_cast<ButtonHead*>(pattern);
        if (button == nullptr)
            continue;
        if (std::any_of(button->placements.begin(), button->placements.end(),
                        [&cut](const ButtonPlacementPoint& p) { return OnPattern(p, &cut); })) {
            buttons.push_back(button);
            matrices.push_back(button->PlacementMatrix);
            placements.push_back(button->placements);
        }
    }

    std::vector<ButtonHole*> holes;
    std::vector<Pattern*> changed;
    std::vector<PrintTextureList> graphicsLists;
    for (FabricShape2D* graphic : cut.PrintTextures) {
        auto* hole = dynamic_cast<ButtonHole*>(graphic);
        if (hole == nullptr || hole->placements.empty())
            continue;
        // The first placement is the buttonhole's anchor, which decides the pattern it belongs to.
        // Without a valid triangle there, the buttonhole is left out.
        const ParametricPoint& anchor = hole->placements.front().point;
        if (anchor.pattern == nullptr || anchor.triangleIndex < 0 ||
            static_cast<quint32>(anchor.triangleIndex) >= anchor.pattern->GetTriangleCount())
            continue;
        holes.push_back(hole);
        placements.push_back(hole->placements);
    }
    // Splits the list: entries below this count come from the cut pattern's own graphics and may
    // change owner, while those added later belong to other patterns and are only re-anchored.
    const std::size_t ownHoles = holes.size();
    if (ownHoles > 0) {
        // The changed patterns and the copies of their graphics lists run in parallel, and the
        // copies must be taken before any buttonhole moves.
        changed.push_back(&cut);
        graphicsLists.push_back(cut.PrintTextures);
    }
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || pattern == &cut)
            continue;
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            auto* hole = dynamic_cast<ButtonHole*>(graphic);
            // The first placement is passed over for buttonholes of other patterns; only a further
            // placement on the cut pattern brings them in.
            if (hole == nullptr || hole->placements.size() < 2)
                continue;
            if (std::any_of(hole->placements.begin() + 1, hole->placements.end(),
                            [&cut](const ButtonPlacementPoint& p) { return OnPattern(p, &cut); })) {
                holes.push_back(hole);
                placements.push_back(hole->placements);
            }
        }
    }

    // The pieces share the cut pattern's frame; each was inserted at the end of the pattern list.
    const std::size_t firstPiece = patterns.size() - pieces.size();
    // Returns the index of the piece that took the placement, or -1 when it was not on the cut
    // pattern or lies inside no piece; it then stays unchanged. Where pieces meet, the first one
    // that reports the point inside wins.
    const auto reanchor = [&](ButtonPlacementPoint& placement) {
        if (placement.point.pattern != &cut)
            return -1;
        const vec2 local = placement.point.position;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (!pieces[k]->IsPointInside(local))
                continue;
            Pattern* target = patterns[firstPiece + k];
            qint32 triangle = -1;
            vec3 weights;
            target->LocateLocalPoint(local, triangle, weights);
            if (triangle >= 0) {
                placement.point.SetOnTriangle(target, triangle, weights);
            } else {
                // Not meshed yet: the point waits at its place until the piece's mesh is made.
                placement.point.pattern = target;
                placement.point.triangleIndex = -1;
                placement.point.position = local;
            }
            return static_cast<int>(k);
        }
        return -1;
    };
    for (ButtonHead* button : buttons) {
        for (ButtonPlacementPoint& placement : button->placements)
            reanchor(placement);
    }
    if (!vlAssert(holes.size() >= ownHoles, __FILE__, __LINE__))
        return;
    // Marks the pieces that gain a buttonhole, by its first placement alone. A flag per piece
    // means that one receiving three buttonholes is still recorded once.
    std::vector<bool> receiving(pieces.size(), false);
    for (ButtonHole* hole : holes) {
        for (std::size_t i = 0; i < hole->placements.size(); ++i) {
            const int k = reanchor(hole->placements[i]);
            if (i == 0 && k >= 0)
                receiving[static_cast<std::size_t>(k)] = true;
        }
    }
    // Must come before the transfer below, so that the recorded lists show the pieces' graphics as
    // they were.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (!receiving[k])
            continue;
        changed.push_back(patterns[firstPiece + k]);
        graphicsLists.push_back(patterns[firstPiece + k]->PrintTextures);
    }
    for (std::size_t i = 0; i < ownHoles; ++i) {
        ButtonHole* hole = holes[i];
        Pattern* now = hole->placements.front().point.pattern;
        // A buttonhole whose anchor found no piece is still on the cut pattern and stays there.
        if (!vlAssert(now != nullptr, __FILE__, __LINE__) || now == &cut)
            continue;
        const auto at = std::find(cut.PrintTextures.begin(), cut.PrintTextures.end(), hole);
        if (at != cut.PrintTextures.end())
            cut.PrintTextures.erase(at);
        // The graphics list, the child tree and the buttonhole's own pattern pointer are changed
        // together, so that all three name the same piece.
        cut.RemoveChild(hole);
        now->PrintTextures.push_back(hole);
        now->AddChild(hole);
        hole->m_Pattern = now;
        hole->MarkModified(4);
    }

    auto after = std::make_unique<HierarchyDeposit>(&root);
    auto record = std::make_unique<UnReChangeButtonItems>(
        this, std::move(buttons), std::move(holes), std::move(placements), std::move(matrices), std::move(changed),
        std::move(graphicsLists), std::move(before), std::move(after));
    if (group != nullptr)
        group->Append(std::move(record));
    else
        PushBackUndoStack(std::move(record));
}

} // namespace Velira
