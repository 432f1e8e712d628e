#pragma once

#include <cstdio>
#include <memory>

namespace Velira {

class Camera;
class Transformer2D;

// A sketch editor, the 2D editor of drawings with comments, as the library that owns the sketch
// editors uses it. The editor module (above the library) implements it; its reader, which builds one
// from its record in a garment stream, fills the SketchEditorReader service slot.
class ISketchEditor
{
public:
    virtual ~ISketchEditor() = default;

    // The editor's 2D node, which hangs under the library's sketch design node.
    virtual Transformer2D& GetNode() = 0;
    // Forgets the picked item and point, the drag state and the guides.
    virtual void ResetInteraction() = 0;
    virtual void SetEditMode(int mode) = 0;
    virtual int GetEditMode() const = 0;
    // Deselects every sketch item of the editor.
    virtual void DeselectItems() = 0;
    // Hides every comment balloon of the editor and its text editor.
    virtual void HideComments() = 0;
    // Writes the editor's record of the garment stream.
    virtual void Write(FILE* file) const = 0;
};

} // namespace Velira
