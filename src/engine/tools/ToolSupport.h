#pragma once

#include "engine/core/math/Vector.h"
#include "engine/core/selection/SelectedElement.h"

#include <utility>
#include <vector>

class QString;

namespace Velira {

class Camera;
class Editor2D;
class Element;
class Fabric;
class MainFrameBase;

namespace ToolSupport {

// A panning, rotation or zoom binding of the view-control preset matches the current input.
bool NavigationInput();
// The context-menu binding of the view-control preset matches the current input.
bool PopupMenuInput();
// The 2D editor whose undo stack the 3D tools record on; null without one.
Editor2D* UndoEditor();
// The current selection.
SelectionList CollectSelection();
// Pushes one selection change when the current selection differs from before; true when it did.
bool RecordSelectionChange(SelectionList before);
// Selects the element a context menu opens on, as one undo step: an element already selected keeps
// the rest of the selection with it, any other one is selected alone.
void SelectForMenu(Element& element);
// A context menu opened on the element at a screen position: SelectForMenu, then the main frame's
// show(x, y) (one of its Show...Menu operations); no menu without a main frame.
void OpenMenuOn(Element& element, const vec2& screenPosition, void (MainFrameBase::*show)(int, int));
// Fabrics with the opacity each had.
using FabricOpacities = std::vector<std::pair<Fabric*, float>>;
// Dims the fabric of every pattern of the garment to the opacity; what it returns gives them back.
// Every opacity is taken before any is dimmed, so that a fabric shared by several patterns gets its
// own value back.
FabricOpacities DimGarment(float opacity);
void RestoreOpacities(const FabricOpacities& saved);
// The camera's viewport height, for turning scene positions (y down) into window positions (y up).
float ViewportHeight(const Camera* camera);
// Redraws the 3D view and the 2D view.
void RedrawViews();
// One GL vertex at the point.
void GlVertex(const vec3& p);
// The appearance preference's colour as the current GL colour.
void GlAppearanceColour(const QString& name);

} // namespace ToolSupport

} // namespace Velira
