/*
 * Turns the controller's displayMode into render state: a polygon mode and texture flag for the
 * shapes under clothNode, a draw mode for the patterns' own shapes, and the two-sided switch,
 * which is on in mode 0 alone. ApplyDisplayMode pushes all of it out from the current displayMode,
 * so it has to run after that field changes.
 */
#include "engine/cloth/ClothController.h"

#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"

namespace Velira {

namespace detail_clothcontrollerdisplaymodes {

constexpr unsigned int kPolygonFill = 6914; // GL_FILL
constexpr unsigned int kPolygonLine = 6913; // GL_LINE
constexpr int kTransparentDrawMode = 4;
constexpr qint32 kTransparentDisplayMode = 3;

} // namespace detail_clothcontrollerdisplaymodes

using namespace detail_clothcontrollerdisplaymodes;

void ClothController::GetDisplayModeDrawing(qint32 mode, unsigned int& polygonMode, bool& textured)
{
    // Only the thick and plain textured surfaces place the fabric's texture; the mesh mode draws
    // lines and the stress and strain maps hide the surface under their own overlay.
    textured = mode == 0 || mode == 1;
    if (mode == 4)
        polygonMode = kPolygonLine;
    else if (mode == 6 || mode == 7)
        polygonMode = 0;
    else
        polygonMode = kPolygonFill;
}

void ClothController::ApplyDisplayMode()
{
    unsigned int polygonMode = kPolygonFill;
    bool textured = true;
    GetDisplayModeDrawing(displayMode, polygonMode, textured);
    if (clothNode != nullptr) {
        // The walk ends at the first index for which GetSceneObject returns null.
        for (quint32 i = 0; SceneObject* object = clothNode->GetSceneObject(i); ++i) {
            auto* shape = dynamic_cast<MatShape*>(object);
            // An object of another type asserts and is skipped, and the rest still get the mode.
            if (!vlAssert(shape != nullptr, __FILE__, __LINE__))
                continue;
            shape->polygonMode = polygonMode;
            shape->textured = textured;
        }
    }
    UpdatePatternDrawModes();
    SetTwoSidedShapes(displayMode == 0);
}

void ClothController::UpdatePatternDrawModes()
{
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || pattern->matShape == nullptr)
            continue;
        // The transparent mode overrides each pattern's activity draw mode; the next call in
        // another mode brings that back.
        pattern->matShape->SetMeshDrawMode(displayMode == kTransparentDisplayMode ? kTransparentDrawMode
                                                                                  : pattern->GetActivityDrawMode());
    }
}

} // namespace Velira
