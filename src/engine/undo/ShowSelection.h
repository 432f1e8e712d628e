#pragma once

#include "engine/core/selection/SelectedElement.h"

namespace Velira {

class Editor2D;

// After an undo or redo put a selection back: its first element becomes the current one of the
// editor's main window, and an empty selection shows no property page. Nothing without an editor
// or a main window.
void ShowSelectionOnPage(const Editor2D* editor, const SelectionList& selection);

// After the selection changed: the fabric, button, buttonhole and topstitch style lists mark what
// the selection uses now. Nothing without a main window.
void MarkStylesOfSelection();

} // namespace Velira
