#include "ui/mainwindow/WorkReplacement.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

namespace Velira {

void WorkReplacement::MakeWay()
{
    if (replaced)
        return;
    replaced = true;
    window.NewGarment();
    if (scope == Scene) {
        Library::ResetAvatarState();
        Library::RemoveAllSceneProps();
    }
}

void WorkReplacement::Finish(bool loaded)
{
    if (!replaced)
        return;
    PatternEditor* editor = Library::GetPatternEditor();
    if (loaded) {
        window.garmentModified = false;
        if (editor != nullptr)
            editor->savedStackPos = editor->curStackPos;
    }
    window.RefreshSizeList(editor != nullptr ? editor->m_SizeNames : QStringList(), 0);
    window.RefreshAllObjectTrees(nullptr);
}

} // namespace Velira
