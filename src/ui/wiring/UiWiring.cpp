#include "ui/wiring/UiWiring.h"

#include "engine/core/Services.h"
#include "ui/widgets/VLProgressBar.h"

namespace Velira {

VLProgressDisplay* WireUi(QWidget* mainWindow)
{
    auto* display = new VLProgressDisplay(mainWindow);
    Services::Set<IProgressDisplay>(display);
    return display;
}

} // namespace Velira
