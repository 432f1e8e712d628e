// Pieces imported from a DXF file take the outlines of the changed file in place, so that their
// identity, fabric, seams and settings stay; pieces the file gained come in new.
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

namespace Velira {

void Pattern::UpdateFromDxf(const DxfOutlineRecords& records, const std::vector<vec2>& notches,
                            std::vector<UndoShapePointLine>& snapshots)
{
    if (records.empty() || records.front().empty())
        return;
    UpdateBounds(true);
    const vec2 centre = GetBoundsCentre();
    Matrix3 toLocal;
    toLocal[6] = -centre.x;
    toLocal[7] = -centre.y;

    RefreshFromOutlineRecord(records, 0, snapshots, toLocal);
    // A shape's pattern number names its record. Record 0 is the outline's own: a shape without a
    // number of its own (a drill hole's mark, shapes made in the program) would become a copy of the
    // outline, so it stays as it is; so does one whose line the file no longer has.
    const auto refresh = [&](Shape2D* shape) {
        if (shape != nullptr && shape->GetGID().patternGID > 0 &&
            static_cast<std::size_t>(shape->GetGID().patternGID) < records.size() &&
            !records[std::size_t(shape->GetGID().patternGID)].empty())
            shape->RefreshFromOutlineRecord(records, shape->GetGID().patternGID, snapshots, toLocal);
    };
    for (Shape2D* shape : InternalShapes)
        refresh(shape);
    for (DummyShape2D* shape : DummyShapes)
        refresh(shape);

    for (Line* line : m_LineList)
        line->m_Notches.clear();
    // The piece's new place: its origin at the centre it had, where the file's coordinates put
    // the outline.
    m_Matrix[6] = centre.x;
    m_Matrix[7] = centre.y;
    const Matrix3 fileToLocal = GetInverseGlobalMatrix();
    std::vector<vec2> local;
    local.reserve(notches.size());
    for (const vec2& notch : notches)
        local.push_back(fileToLocal.TransformPoint(notch));
    if (!local.empty())
        ReattachNotches(local, m_LineList);
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
}

void PatternList::RefreshFromDxf(const std::vector<std::vector<DxfRefreshBlock>>& pieces,
                                 std::vector<UndoPatternAndShape>& snapshots,
                                 std::vector<UndoShapePointLine>& lineSnapshots,
                                 const std::function<Pattern*(Pattern&, const DxfRefreshBlock&, int)>& addNew,
                                 std::vector<Pattern*>& newPieces)
{
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Every size is visited: a pattern named after the blocks of several sizes takes the last.
        for (const DxfRefreshBlock& block : pieces[i]) {
            if (block.points.size() < 3 || block.kinds.size() < 3)
                continue;
            Pattern trial(block.points, block.kinds);
            if (!trial.ValidateOutline(false))
                continue;
            Pattern* found = nullptr;
            for (Pattern* pattern : *this) {
                if (pattern != nullptr && pattern->GetName().compare(block.name, Qt::CaseInsensitive) == 0) {
                    found = pattern;
                    break;
                }
            }
            if (found != nullptr) {
                snapshots.emplace_back(found);
                found->UpdateFromDxf(block.records, block.notches, lineSnapshots);
            } else if (addNew) {
                if (Pattern* made = addNew(trial, block, static_cast<int>(i)))
                    newPieces.push_back(made);
            }
        }
    }
}

} // namespace Velira
