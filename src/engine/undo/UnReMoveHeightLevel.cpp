/*
 * Looks the measure up again by its id on each undo or redo, writes that side's level into it and
 * rebuilds it before the 3D view and the property page are refreshed.
 */
#include "engine/undo/UnReMoveHeightLevel.h"

#include "engine/avatar/HeightMeasure.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"

namespace Velira {

UnReMoveHeightLevel::UnReMoveHeightLevel(const HeightMeasure& measure, float levelBefore_)
    : measureId(measure.id), levelBefore(levelBefore_), levelAfter(measure.level)
{}

void UnReMoveHeightLevel::Apply(float level) const
{
    auto* measure = dynamic_cast<HeightMeasure*>(ElementIdMap::Find(measureId));
    // An unknown id and an element of another type both end here.
    if (measure == nullptr)
        return;
    measure->level = level;
    measure->RebuildFromLevel();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->Redraw3DView();
        mainFrame->RefreshMeasurePropertyPage();
    }
}

} // namespace Velira
