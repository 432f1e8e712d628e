/*
 * Decides whether the selected internal lines of a shape may cut a pattern piece, and tells the
 * user why when they may not. CheckCuttingLine reduces the selection to one run of neighbouring
 * lines, then looks for contact with the piece's outline, and last for self-crossing; the first
 * failing test picks the message. With nothing selected or no piece it returns false silently.
 * closedLoopInCloth is written just when a whole closed outline is accepted for lying in cloth,
 * and the self-crossing tests come after that, so it means something only together with a true
 * result.
 */
#include "engine/core/Messages.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <vector>

namespace Velira {

namespace detail_shape2dcutcheck {

// The translation context has to match the one in the QT_TRANSLATE_NOOP texts below, or the lookup
// falls back to the source text. Returns false so that a caller can refuse in one statement.
bool Refuse(const char* text)
{
    ShowMessage(QCoreApplication::translate("Shape2D", text));
    return false;
}

const char* const kNotOneRun =
    QT_TRANSLATE_NOOP("Shape2D", "The selected internal lines must form one continuous line.");
const char* const kMissesBoundary =
    QT_TRANSLATE_NOOP("Shape2D", "The internal line must intersect the pattern boundary.");
const char* const kCrossesItself = QT_TRANSLATE_NOOP("Shape2D", "The internal line cannot intersect itself.");

// The first and last line of the one run of selected lines (wrapping on a closed outline); false
// when the selected lines form several runs or none.
bool FindSelectedRun(const LineList& lines, int& first, int& last)
{
    const int n = static_cast<int>(lines.size());
    const auto selected = [&lines](int i) { return lines[static_cast<std::size_t>(i)]->IsSelected(); };
    // A fully selected closed outline has no change between selected and unselected lines, so the
    // scan below would find no ends.
    if (lines.AreAllSelected()) {
        first = 0;
        last = n - 1;
        return true;
    }
    first = -1;
    last = -1;
    const bool closed = lines.IsClosed();
    if (!closed && n > 0) {
        if (selected(0))
            first = 0;
        if (selected(n - 1))
            last = n - 1;
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (!closed && i == n - 1)
            continue;
        if (!selected(i) && selected(j)) {
            if (first != -1)
                return false;
            first = j;
        } else if (selected(i) && !selected(j)) {
            if (last != -1)
                return false;
            last = i;
        }
    }
    // Points alone (no selected line) give neither end of a run.
    return first >= 0 && last >= 0;
}

bool HasRepeatedMeshVertex(const Line& line)
{
    // Sorted as a copy, because the line's own vertex order must stay as it is.
    std::vector<quint32> indexes = line.m_MeshPointIndexes;
    std::sort(indexes.begin(), indexes.end());
    return std::adjacent_find(indexes.begin(), indexes.end()) != indexes.end();
}

} // namespace detail_shape2dcutcheck

bool Shape2D::CheckCuttingLine(Pattern* piece, bool& closedLoopInCloth)
{
    using namespace detail_shape2dcutcheck;
    if (!IsSelected() || piece == nullptr)
        return false;
    const int n = static_cast<int>(m_LineList.size());
    int first = -1;
    int last = -1;
    if (!FindSelectedRun(m_LineList, first, last))
        return Refuse(kNotOneRun);
    const int span = last - first + (first > last ? n : 0);
    if (span < 0)
        return Refuse(kNotOneRun);
    const auto lineAt = [this, n](int k) { return m_LineList[static_cast<std::size_t>(k % n)]; };

    const Matrix3 shapeGlobal = GetGlobalMatrix();
    const Matrix3 pieceGlobal = piece->GetGlobalMatrix();
    const Matrix3 toPiece = piece->GetInverseGlobalMatrix() * shapeGlobal;
    std::vector<const Point*> ends;
    bool crossesOutline = false;
    for (int k = first; k <= first + span; ++k) {
        const Line* line = lineAt(k);
        for (const Point* end : {line->m_StartPoint, line->m_EndPoint}) {
            if (end != nullptr && std::find(ends.begin(), ends.end(), end) == ends.end())
                ends.push_back(end);
        }
        for (const Line* outline : piece->m_LineList) {
            if (line->Intersects(shapeGlobal, *outline, pieceGlobal)) {
                crossesOutline = true;
                break;
            }
        }
    }

    const auto onOutline = [&](const Point* end) {
        return piece->IsPointOnOutlineChord(toPiece.TransformPoint(end->position));
    };
    bool meetsBoundary = std::any_of(ends.begin(), ends.end(), onOutline) || crossesOutline;
    if (!meetsBoundary && m_LineList.AreAllSelected() && m_LineList.IsClosed()) {
        // A closed internal outline selected whole cuts out what it encloses when it lies in cloth.
        const auto inCloth = [&](const vec2& local) {
            return piece->IsPointInCloth(toPiece.TransformPoint(local), true);
        };
        for (const Line* line : m_LineList) {
            // One point in cloth is enough. A curved line whose start point lies outside is also
            // tried at its samples.
            bool inside = line->m_StartPoint != nullptr && inCloth(line->m_StartPoint->position);
            if (!inside && line->IsCurved())
                inside = std::any_of(line->m_Samples.begin(), line->m_Samples.end(), inCloth);
            if (inside) {
                closedLoopInCloth = true;
                meetsBoundary = true;
                break;
            }
        }
    }
    if (!meetsBoundary)
        return Refuse(kMissesBoundary);

    for (int k = first; k <= first + span; ++k) {
        for (int m = k + 1; m <= first + span; ++m) {
            if (lineAt(k)->Intersects(shapeGlobal, *lineAt(m), shapeGlobal))
                return Refuse(kCrossesItself);
        }
    }
    // Covers the whole shape, not just the selected run.
    for (const Line* line : m_LineList) {
        if (HasRepeatedMeshVertex(*line))
            return Refuse(kCrossesItself);
    }
    return true;
}

} // namespace Velira
