/*
 * Sets up an editor holding one piece, answers the size question an import asks, and inspects the
 * pieces the import leaves. The piece's reference count ties the set-up together: the constructor
 * takes one count for itself and one for the editor's list, and both have to go before the
 * destructor's purges can delete the piece. A failed mesh check aborts, so returning from the
 * checks means they passed.
 */
#include "FuzzEditor.h"

#include "FuzzTarget.h"

#include "engine/core/math/CoordinateBound.h"
#include "engine/library/Library.h"
#include "engine/pattern/PatternTestSupport.h"
#include "engine/pattern/piece/Pattern.h"

#include <cmath>

using namespace Velira;

namespace VeliraFuzz {

// The modulo turns a chosenSize of zero or more into a valid index: 12 with 5 names gives 2, and
// an empty list gives 0 instead of a division by zero. Both outputs are set even when the answer
// is a cancel.
bool FuzzFrame::ChoosePatternSize(const QString& /*title*/, const QStringList& names, int& size, int& turnChoice)
{
    size = names.isEmpty() ? 0 : chosenSize % int(names.size());
    turnChoice = turn;
    return accept;
}

// previous is declared ahead of editor, so it is read before the new editor makes itself current;
// the other way round, the destructor would reinstate the editor that is going away.
FuzzEditor::FuzzEditor() : previous(Library::GetPatternEditor())
{
    // The editor made itself current; pieces start with the library's default fabric.
    if (Library::GetCurrentFabric() == nullptr) {
        Library::CreateDefaultFabric();
        madeFabric = true;
    }
    first = new Pattern;
    PatternTest::BuildStraightOutline(*first, {{0, 0}, {100, 0}, {100, 80}, {0, 80}}, true);
    first->SetName(QStringLiteral("Before"));
    // The creator's reference and the editor's, as a command that adds a piece leaves them.
    ++first->referCount;
    editor.patterns.push_back(first);
    ++first->referCount;
    Library::AddFabricShape(first);
    Library::GetEditorRoot().AddChild(first);
}

FuzzEditor::~FuzzEditor()
{
    // As the next garment clears the editor: its records, lists and pieces go, and the library
    // deletes what nobody holds any more.
    editor.ClearGarmentItems();
    ReleaseFirst();
    Library::PurgeUnreferencedElements(true);
    Library::PurgeUnreferencedElements(false);
    PatternEditor::MakeCurrent(previous);
    if (madeFabric)
        Library::ReleaseDefaultFabric();
}

// Clearing the pointer makes a second call do nothing, which the destructor relies on when an
// import has already released the piece.
void FuzzEditor::ReleaseFirst()
{
    if (first != nullptr)
        first->MinusRefer();
    first = nullptr;
}

std::vector<Pattern*> FuzzEditor::Pieces() const
{
    return std::vector<Pattern*>(editor.patterns.begin(), editor.patterns.end());
}

void FuzzEditor::CheckPieceMeshes(const char* target) const
{
    // What came in, beside the garment's own piece.
    qint64 fileVertices = 0;
    // Once first is released it is null, and each listed piece counts.
    for (const Pattern* piece : editor.patterns)
        fileVertices += piece != nullptr && piece != first ? qint64(piece->GetVertexCount()) : 0;
    if (fileVertices > Pattern::kMostMeshVertices)
        OracleFailed(target, "the pieces of one file were meshed beyond the vertices one file's pieces may have");
    for (const Pattern* piece : editor.patterns) {
        if (piece == nullptr)
            OracleFailed(target, "the garment lists no piece where it holds one");
        const Mesh2D& flat = *piece;
        if (qint64(flat.vertexCount) > Pattern::kMostMeshVertices ||
            qint64(piece->GetVertexCount()) > Pattern::kMostMeshVertices)
            OracleFailed(target, "a piece was meshed beyond the vertices a piece may have");
        // Two triangles need exactly six corners, while positions may outnumber the vertices.
        // Passing here means the corner limit below also keeps each corner inside positions.
        if (flat.triangles.size() != 3 * std::size_t(flat.triangleCount) || flat.positions.size() < flat.vertexCount)
            OracleFailed(target, "a piece's 2D mesh does not hold its triangles or vertices");
        for (const quint32 corner : flat.triangles)
            if (corner >= flat.vertexCount)
                OracleFailed(target, "a triangle of a piece names a vertex its mesh does not have");
        for (const vec2& position : flat.positions)
            if (!IsWithinBound(position))
                OracleFailed(target, "a piece's mesh has a vertex that is no number or lies beyond the scene");
        const std::vector<float>& positions = piece->positions3D;
        for (const float value : positions)
            if (!std::isfinite(value))
                OracleFailed(target, "a piece's 3D position is no number");
        for (const quint32 corner : piece->GetTriangleIndices())
            if (corner >= piece->GetVertexCount())
                OracleFailed(target, "a 3D triangle of a piece names a vertex it does not have");
    }
}

} // namespace VeliraFuzz
