#pragma once

#include <cstdio>
#include <functional>
#include <memory>

namespace Velira {

class Camera;
class Transformer2D;

// A sketch editor, the 2D editor of drawings with comments, as the library that owns the sketch
// editors uses it. The editor module (above the library) implements it and registers the reader
// that builds one from its record in a garment stream.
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

    // Builds an editor from its record (garment version, the scene's camera, the edit mode it
    // starts in); null when the record is damaged.
    using Reader =
        std::function<std::unique_ptr<ISketchEditor>(FILE* file, unsigned int version, Camera* camera, int editMode)>;
    static const Reader& GetReader() { return reader; }
    // Registers the reader (an empty one clears it) and returns the one it replaces.
    static Reader RegisterReader(Reader newReader)
    {
        Reader previous = std::move(reader);
        reader = std::move(newReader);
        return previous;
    }

private:
    static inline Reader reader;
};

} // namespace Velira
