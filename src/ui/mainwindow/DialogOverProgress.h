#pragma once

#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"

#include <QtWidgets/QDialog>

namespace Velira {

// Runs a question asked in the middle of an open or a save whose progress bar is already up: the
// bar is taken down while the dialog waits for its answer, or it would stand behind the dialog, and
// it comes back for the rest of the work.
inline int ExecOverProgress(QDialog& dialog)
{
    IProgressDisplay* display = Services::Get<IProgressDisplay>();
    const bool barShown = display != nullptr && display->HasBar();
    if (barShown)
        display->RemoveBar();
    const int answer = dialog.exec();
    if (barShown && VLProgressManager::GetDepth() > 0)
        display->ShowBar();
    return answer;
}

} // namespace Velira
