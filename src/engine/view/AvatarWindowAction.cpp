#include "engine/view/AvatarWindowAction.h"

#include "engine/view/View3DBase.h"

namespace Velira {

void AvatarWindowAction::DrawScene(View3DBase& view, int width, int height)
{
    view.DrawSceneWithoutTool(width, height);
}

} // namespace Velira
