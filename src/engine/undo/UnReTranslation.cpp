/*
 * Exchanges the stored positions or matrices of moved and turned shapes with the live ones, and
 * flips normals again, so one routine serves both undo and redo. The move and turn records share
 * the grading helpers at the top: a pattern can get the record's low level, any other shape gets
 * 5. The sync level sums up the whole record, while marking grades shape by shape.
 */
#include "engine/undo/UnReTranslation.h"

#include "engine/core/MainFrameBase.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"

namespace Velira {

namespace {

bool IsPattern(const Shape2D* shape)
{
    // A null shape fails the cast as well, so LevelOf grades a snapshot without a shape 5.
    return dynamic_cast<const Pattern*>(shape) != nullptr;
}

// The level a snapshot's shape needs: low when the whole pattern moved (or turned), else 5.
int LevelOf(const ShapePointLine& snapshot, bool needsWholeShape, int low)
{
    const bool whole = !needsWholeShape || snapshot.m_IsWholeShape;
    return whole && IsPattern(snapshot.m_Shape) ? low : 5;
}

int LevelOf(const std::vector<ShapePointLine>& snapshots, bool needsWholeShape, int low)
{
    if (snapshots.empty())
        return 0;
    // A single 5 decides for the list: two whole patterns moved with one partly moved pattern give
    // 5, not 1. An empty list has already returned 0.
    for (const ShapePointLine& snapshot : snapshots) {
        if (LevelOf(snapshot, needsWholeShape, low) == 5)
            return 5;
    }
    return low;
}

void Mark(std::vector<ShapePointLine>& snapshots, bool needsWholeShape, int low)
{
    for (ShapePointLine& snapshot : snapshots) {
        // A whole pattern moved along with an internal shape is marked 1 and the internal shape 5,
        // although the record as a whole reports 5.
        if (snapshot.m_Shape != nullptr)
            snapshot.m_Shape->MarkModified(LevelOf(snapshot, needsWholeShape, low));
    }
}

} // namespace

void ShowTransformedShape(Editor2D* editor, const std::vector<ShapePointLine>& snapshots)
{
    if (snapshots.empty() || editor == nullptr)
        return;
    if (MainFrameBase* frame = editor->GetMainFrame())
        frame->ShowPropertyPageFor(snapshots.front().m_Shape);
}

UnReTranslation::UnReTranslation(Editor2D* editor, const std::vector<ShapePointLine>& snapshots)
    : UnReFunctionCloth(editor), m_Snapshots(snapshots)
{
    ShowTransformedShape(editor, m_Snapshots);
}

void UnReTranslation::Undo(Editor2D* /*editor*/)
{
    for (ShapePointLine& snapshot : m_Snapshots)
        snapshot.SwapPositions();
}

int UnReTranslation::GetSyncLevel() const
{
    return LevelOf(m_Snapshots, true, 1);
}

int UnReTranslation::MarkShapesModified()
{
    Mark(m_Snapshots, true, 1);
    return GetSyncLevel();
}

UnReRotation::UnReRotation(Editor2D* editor, const std::vector<ShapePointLine>& snapshots)
    : UnReFunctionCloth(editor), m_Snapshots(snapshots)
{
    ShowTransformedShape(editor, m_Snapshots);
}

void UnReRotation::Undo(Editor2D* /*editor*/)
{
    for (ShapePointLine& snapshot : m_Snapshots)
        snapshot.SwapMatrices(false);
}

int UnReRotation::GetSyncLevel() const
{
    // Passing false leaves m_IsWholeShape out of the grading, so a pattern gets 2 even when its
    // snapshot is not flagged as whole.
    return LevelOf(m_Snapshots, false, 2);
}

int UnReRotation::MarkShapesModified()
{
    Mark(m_Snapshots, false, 2);
    return GetSyncLevel();
}

void UnReRotation::Print(QByteArray& out) const
{
    UnReFunction::Print(out);
    out += "- shapePointLineListSize: " + QByteArray::number(qsizetype(m_Snapshots.size())) + "\n";
}

void UnReFlipNormal::Undo(Editor2D* /*editor*/)
{
    for (Pattern* pattern : m_Patterns)
        pattern->FlipNormal();
}

int UnReFlipNormal::MarkShapesModified()
{
    for (Pattern* pattern : m_Patterns)
        pattern->MarkModified(5);
    return GetSyncLevel();
}

} // namespace Velira
