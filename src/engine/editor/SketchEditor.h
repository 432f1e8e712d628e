#pragma once

#include "engine/library/ISketchEditor.h"
#include "engine/pattern/shape/Transformer2D.h"

#include <vector>

namespace Velira {

class Camera;

// The 2D editor of a sketch page: its node (this object, hung under the library's sketch design
// node) holds the page's items, and its comment balloons can be hidden. Only what the library asks
// of it so far.
//
// Record in the garment stream: the sketch's name (WriteString).
class SketchEditor : public Transformer2D, public ISketchEditor
{
public:
    SketchEditor(Camera* camera, int editMode);
    // Reads the record; loaded is false when it is damaged.
    SketchEditor(FILE* file, unsigned int version, Camera* camera, int editMode, bool& loaded);

    Transformer2D& GetNode() override { return *this; }
    void ResetInteraction() override;
    void SetEditMode(int mode) override { editMode = mode; }
    int GetEditMode() const override { return editMode; }
    // Deselects every item of the page (the node's children).
    void DeselectItems() override;
    void HideComments() override { commentsShown = false; }
    void Write(FILE* file) const override;

    // A sketch editor from its record of a garment stream, or null when the record is damaged: what
    // the library reads sketches with (the SketchEditorReader service slot).
    static std::unique_ptr<ISketchEditor> Read(FILE* file, unsigned int version, Camera* camera, int editMode);

    Camera* camera = nullptr; // not owned
    int editMode = 0;
    bool commentsShown = true;
    // The item the user picked, or none.
    Element* pickedItem = nullptr;
};

} // namespace Velira
