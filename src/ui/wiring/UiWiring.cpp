#include "ui/wiring/UiWiring.h"

#include "engine/core/Services.h"
#include "ui/views/QtView2DSeamLineMenu.h"
#include "ui/widgets/VLProgressBar.h"

namespace Velira {

VLProgressDisplay* WireUi(QWidget* mainWindow)
{
    auto* display = new VLProgressDisplay(mainWindow);
    Services::Set<IProgressDisplay>(display);
    // Several seam lines under the cursor of the 2D window: the user picks one from a menu.
    Services::Set<ISeamLineChooser>(new QtView2DSeamLineMenu(mainWindow));
    return display;
}

} // namespace Velira
