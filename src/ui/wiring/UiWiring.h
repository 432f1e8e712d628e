#pragma once

class QWidget;

namespace Velira {

class VLProgressDisplay;

// The user interface's services to the engine, as the program wires them: start-up runs it once,
// right after the main window exists. It makes the progress display over the main window (owned by
// the main window, which start-up keeps to write the display's origin) and puts it in its service
// slot; the 2D window's menu of seam lines under the cursor and the save-file dialog of the engine's
// file-name helpers (both owned by the main window too).
VLProgressDisplay* WireUi(QWidget* mainWindow);

} // namespace Velira
