/*
 * Exchanges the vertex selection, the picked vertex and the rolled vertices' 3D positions with the
 * cloth controller's live ones. Patterns whose positions changed are then handed to the solver,
 * and the render shapes are updated last.
 */
#include "engine/undo/UnReRollUpPartialCloth.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"

namespace Velira {

// The set is copied before it is moved from, which holds only while m_Vertices is declared ahead
// of m_RolledVertices.
UnReRollUpPartialCloth::UnReRollUpPartialCloth(Editor2D* editor, VertexSet vertices, qint32 pickedPattern,
                                               qint32 pickedVertex, std::vector<vec3> positions)
    : UnReFunctionCloth(editor), m_Vertices(vertices), m_RolledVertices(std::move(vertices)),
      m_PickedPattern(pickedPattern), m_PickedVertex(pickedVertex), m_Positions(std::move(positions))
{}

void UnReRollUpPartialCloth::Undo(Editor2D* /*editor*/)
{
    if (m_Vertices.empty())
        return;
    ClothController* cloth = ClothController::Current();
    if (!vlAssert(cloth != nullptr))
        return;
    // The live selection must be fetched before the kept one replaces it.
    ClothController::VertexSet live;
    cloth->GetSelectedVertices(live);
    cloth->SetVertexSelection(m_Vertices);
    m_Vertices = live;
    std::swap(cloth->pickedPattern, m_PickedPattern);
    std::swap(cloth->pickedVertex, m_PickedVertex);

    // The rolled-up vertices' positions change places with the kept ones.
    std::vector<vec3> taken;
    std::set<qint32> moved;
    std::size_t i = 0;
    // m_Positions follows the iteration order of this set, so i advances for skipped vertices too
    // and a placeholder fills their slot.
    for (const auto& [p, v] : m_RolledVertices) {
        Pattern* pattern =
            p >= 0 && std::size_t(p) < cloth->patterns.size() ? cloth->patterns[std::size_t(p)] : nullptr;
        // Coordinates lie flat, three per vertex: vertex 4 uses entries 12 to 14 and needs at
        // least 15.
        const std::size_t at = 3 * std::size_t(v);
        if (pattern == nullptr || v < 0 || at + 2 >= pattern->positions3D.size()) {
            taken.push_back(vec3());
            ++i;
            continue;
        }
        taken.push_back({pattern->positions3D[at], pattern->positions3D[at + 1], pattern->positions3D[at + 2]});
        if (i < m_Positions.size()) {
            pattern->positions3D[at] = m_Positions[i].x;
            pattern->positions3D[at + 1] = m_Positions[i].y;
            pattern->positions3D[at + 2] = m_Positions[i].z;
            // A set, so each pattern is pushed once however many of its vertices moved.
            moved.insert(p);
        }
        ++i;
    }
    m_Positions = std::move(taken);
    for (qint32 p : moved)
        cloth->PushPatternPositionsToSolver(p, false, true);
    if (!cloth->renderShapes.empty())
        cloth->UpdatePatternShapes(cloth->patterns);
}

} // namespace Velira
