#include "ui/mainwindow/WorkReplacement.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/VLProgressManager.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

namespace Velira {

bool WorkReplacement::Ask()
{
    if (asked)
        return workMayGo;
    asked = true;
    // The question comes with no progress open: the 3D window draws behind it and a save it leads
    // to takes the garment's picture. The open's progress goes on afterwards.
    const int open = VLProgressManager::GetDepth();
    for (int level = 0; level < open; ++level)
        VLProgressManager::EndProgress();
    workMayGo = window.SaveGarmentAs() != MessageBoxResult::Cancel;
    for (int level = 0; level < open; ++level)
        VLProgressManager::StartProgress(true);
    return workMayGo;
}

bool WorkReplacement::MakeWay()
{
    if (replaced)
        return true;
    if (asks && !Ask())
        return false;
    replaced = true;
    window.NewGarment();
    if (scope == Scene) {
        Library::ResetAvatarState();
        Library::RemoveAllSceneProps();
        // The avatars of the old scene go: the style the avatar editor keeps for them goes too.
        window.ForgetAvatarStyle();
    }
    return true;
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
