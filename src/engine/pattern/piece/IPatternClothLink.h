#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>

#include <vector>

namespace Velira {

class DeforTarvic;
class Pattern;
class PatternList;
class SeamLinePairList;
struct BendingWing;
struct DeforTarvicSpring;

// What pattern pieces ask of the cloth controller above them while it simulates them: its solver,
// its pattern list with the maps from piece vertices and triangles to the solver's, and the
// refreshes it makes after a piece changed. There is at most one cloth controller; it implements
// this and registers it while it exists, and every piece it simulates points back at it
// (Pattern::clothController).
class IPatternClothLink
{
public:
    virtual ~IPatternClothLink() = default;

    // The solver while its particle arrays exist, else none.
    virtual DeforTarvic* GetSolver() = 0;
    // The controller's pattern list with its vertex and triangle maps; none while it has none.
    virtual PatternList* GetPatternList() = 0;
    // Hands the solver the current positions, triangles and per-vertex data of all patterns so that
    // it rebuilds its mesh; nothing while the solver is not set up.
    virtual void UpdateSolverMesh() = 0;
    // Rebuilds the render shapes of the patterns and spreads their rendering thickness over their
    // solver vertices and seam springs.
    virtual void RefreshRenderThickness(PatternList& patterns) = 0;
    // Rebuilds the 3D render data of the patterns after their mesh or placement changed.
    virtual void UpdatePatternShapes(PatternList& patterns) = 0;
    // Places every button attached to one of the patterns again.
    virtual void UpdateButtonsOnPatterns(PatternList& patterns) = 0;
    // Copies the moved 3D positions of the pattern at that index of the list into the solver
    // (releasing their constraints when asked) and, when asked and the simulation is stopped, into
    // the collision mesh; nothing while the solver is not set up.
    virtual void PushPatternPositionsToSolver(qint32 patternIndex, bool releaseConstraints,
                                              bool updateCollisionMesh) = 0;

    // The position of the pattern in the controller's list; -1 for none, an absent pattern or an
    // empty list.
    qint32 IndexOfPattern(const Pattern* pattern);
    // The solver holds its particle arrays and both maps of the pattern list have entries.
    bool HasSolverMesh();

    // ---- Line springs and folds of the running simulation ----------------------------------------
    // The solver's spring table while this (the program's) cloth controller holds the pattern;
    // none otherwise, and then the line settings change without reaching the solver.
    virtual std::vector<DeforTarvicSpring>* GetSpringTable(const Pattern& /*pattern*/) { return nullptr; }
    // The solver's bending table, which the internal fold shapes index by their bending-wing
    // indices; none while no solver is set up.
    virtual std::vector<BendingWing>* GetBendingTable() { return nullptr; }
    // Clears the springs' elastic marks, then resets and applies again the line springs of every
    // active pattern and its internal shapes (Shape2D::ResetLineSprings on all of them first,
    // Shape2D::ApplyLineSprings after).
    virtual void RefreshLineSprings() {}
    // The render shapes of the listed patterns show their internal lines' folds again as the
    // internal shapes' render-fold switches now say. Nothing without a cloth controller.
    virtual void RefreshRenderFolds(const std::vector<Pattern*>& /*patterns*/) {}
    // ---------------------------------------------------------------------------------------

    // ---- After a piece's 3D shape was changed in place -------------------------------------------
    // Every piping of the 2D editor generated anew and placed in the running simulation.
    virtual void RegeneratePipings() {}
    // The controller has built render shapes for its patterns.
    virtual bool HasRenderShapes() { return false; }
    // The controller's seam-line pairs; none without.
    virtual SeamLinePairList* GetSeamLinePairs() { return nullptr; }
    // Discards the simulation data so that the next start builds it again.
    virtual void ClearSimulationData() {}

    // ---- Render meshes of the simulated pieces --------------------------------------------------
    // Layers of the bands the controller draws along the pieces' borders (20 unless changed).
    virtual qint32 GetBandLayerCount() const { return 20; }
    // The piece's 2D texture coordinates copied into every face of its render shape (the border
    // bands' coordinates follow from them).
    virtual void RefreshRenderTextureCoordinates(Pattern& /*pattern*/) {}
    // ---------------------------------------------------------------------------------------

    // ---- Moves of the simulated garment as a whole ------------------------------------------------
    // The cloth controller's own Translate, RotateAbout and ForEachSimulationItem, which a piece it
    // holds forwards to it.
    virtual void Translate(const vec3& /*offset*/) {}
    virtual void RotateAbout(const vec3& /*axis*/, float /*angle*/, const vec3& /*centre*/) {}
    virtual void ForEachSimulationItem() {}
    // Frees the vertices held by a drag of the 3D window (the controller's own operation).
    virtual void ReleaseHeldVertices() {}
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
