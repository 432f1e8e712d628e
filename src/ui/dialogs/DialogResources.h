#pragma once

namespace Velira {

// Registers the pictures of the dialogs and lists (src/ui/dialogs/dialogs.qrc) once; every dialog that
// shows them calls it before it loads one.
void InitDialogResources();

} // namespace Velira
