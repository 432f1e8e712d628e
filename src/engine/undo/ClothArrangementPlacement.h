#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/ArrangementPlacement.h"

#include <vector>

namespace Velira {

class ClothController;
class Editor2D;

// Lays the cloth controller's selected pieces on a picked arrangement point and records that on
// the pattern editor's stack. Between the two calls it keeps the pieces placed (with the button
// heads on them) and their points and placement matrices from before.
class ClothArrangementPlacement : public ArrangementPlacement
{
public:
    // The editor the records go on; none records nothing.
    explicit ClothArrangementPlacement(Editor2D* editor) : editor(editor) {}
    // Empties the slot when it still holds this placement.
    ~ClothArrangementPlacement() override;
    ClothArrangementPlacement(const ClothArrangementPlacement&) = delete;
    ClothArrangementPlacement& operator=(const ClothArrangementPlacement&) = delete;

    int ArrangeSelectedPatterns(const Arrangement& point) override;
    void RecordArrangementUndo(const SelectionList& before, const SelectionList& after) override;

    // Clears the fold-settled flag and the merged state of every seam-line pair whose pieces both
    // exist and one of which is selected; the simulation state goes when any pair was cleared.
    static void ResetSeamPairsOfSelectedPatterns(ClothController& cloth);

private:
    void Forget();

    Editor2D* editor = nullptr;
    PatternList targets;
    std::vector<Arrangement> arrangements;
    std::vector<Matrix4> placements;
};

} // namespace Velira
