#include "engine/editor/SketchEditor.h"

#include "engine/core/ElementType.h"
#include "engine/core/StringRecord.h"

namespace Velira {

SketchEditor::SketchEditor(Camera* sceneCamera, int mode) : camera(sceneCamera), editMode(mode)
{
    type = ElementType::SketchEditor;
}

SketchEditor::SketchEditor(FILE* file, unsigned int /*version*/, Camera* sceneCamera, int mode, bool& loaded)
    : SketchEditor(sceneCamera, mode)
{
    loaded = ReadString(file, name);
}

void SketchEditor::ResetInteraction()
{
    pickedItem = nullptr;
}

void SketchEditor::DeselectItems()
{
    for (Transformer* item : children)
        item->Deselect();
}

void SketchEditor::Write(FILE* file) const
{
    WriteString(file, name);
}

std::unique_ptr<ISketchEditor> SketchEditor::Read(FILE* file, unsigned int version, Camera* camera, int editMode)
{
    bool loaded = false;
    auto editor = std::make_unique<SketchEditor>(file, version, camera, editMode, loaded);
    return loaded ? std::unique_ptr<ISketchEditor>(std::move(editor)) : nullptr;
}

} // namespace Velira
