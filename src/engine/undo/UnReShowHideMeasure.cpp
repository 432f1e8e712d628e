/*
 * Inverts the shown flag of the listed measures and passes the list on to the main frame, if there
 * is one.
 */
#include "engine/undo/UnReShowHideMeasure.h"

#include "engine/avatar/Measure.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"

namespace Velira {

namespace {

void TellMainFrame(const std::vector<Measure*>& measures)
{
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->UpdateMeasureStates(measures);
}

} // namespace

UnReShowHideMeasure::UnReShowHideMeasure(std::vector<Measure*> changed_) : changed(std::move(changed_))
{
    // Nothing is flipped here: the measures must already carry their new flags.
    TellMainFrame(changed);
}

void UnReShowHideMeasure::Switch()
{
    for (Measure* measure : changed) {
        if (measure != nullptr)
            measure->shown = !measure->shown;
    }
    TellMainFrame(changed);
}

} // namespace Velira
