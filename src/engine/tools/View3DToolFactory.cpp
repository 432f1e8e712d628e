/*
 * Turns a tool id into a newly made tool that the caller owns, handing it the camera and the scene
 * object list. Some ids share a class and differ by a constructor argument or a setting made
 * afterwards, while others give the very same tool. The gizmo kind reaches only ids 0 and 13 to
 * 16.
 */
#include "engine/tools/View3DToolFactory.h"

#include "engine/tools/AvatarWindowAvatarTapeAction.h"
#include "engine/tools/AvatarWindowCreateChalkShapeAction.h"
#include "engine/tools/AvatarWindowDrawCutLineAction.h"
#include "engine/tools/AvatarWindowEditBastingAction.h"
#include "engine/tools/AvatarWindowEditButtonAction.h"
#include "engine/tools/AvatarWindowEditChalkShapeAction.h"
#include "engine/tools/AvatarWindowEditClothAction.h"
#include "engine/tools/AvatarWindowEditCutLineAction.h"
#include "engine/tools/AvatarWindowEditTextureAction.h"
#include "engine/tools/AvatarWindowFoldPatternAction.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "engine/tools/AvatarWindowGlueAction.h"
#include "engine/tools/AvatarWindowLinePinAction.h"
#include "engine/tools/AvatarWindowLockAction.h"
#include "engine/tools/AvatarWindowMeasureAction.h"
#include "engine/tools/AvatarWindowPipingCreateAction.h"
#include "engine/tools/AvatarWindowPipingEditAction.h"
#include "engine/tools/AvatarWindowPressAction.h"
#include "engine/tools/AvatarWindowSewingAction.h"
#include "engine/tools/AvatarWindowTackAction.h"
#include "engine/tools/AvatarWindowTackOnAvatarAction.h"

namespace Velira {

std::unique_ptr<AvatarWindowAction>
View3DToolFactory::CreateTool(int id, Camera* camera, std::vector<Transformer3D*>* sceneObjects, int gizmoKind)
{
    // The range is tested before the cast, so that no number outside 0 to 3 becomes a GizmoKind: 2
    // is cast as it is, while -1 or 4 falls back to Screen.
    const GizmoKind kind = gizmoKind >= 0 && gizmoKind <= 3 ? static_cast<GizmoKind>(gizmoKind) : GizmoKind::Screen;
    switch (id) {
    case 0:
        return std::make_unique<AvatarWindowMoveObjectAction>(camera, sceneObjects, kind);
    case 2:
    case 3:
    case 4:
    case 5:
        // Four ids share this class, and KindOfTool picks the kind of measure from the id.
        return std::make_unique<AvatarWindowMeasureAction>(camera, sceneObjects,
                                                           AvatarWindowMeasureAction::KindOfTool(id));
    case 6:
    case 12:
        // Ids 6 and 12 build identical tools, since the id is not passed on; the same holds for 9
        // and 10 below.
        return std::make_unique<AvatarWindowEditTextureAction>(camera, sceneObjects);
    case 9:
    case 10:
        return std::make_unique<AvatarWindowSewingAction>(camera, sceneObjects);
    case 13:
    case 14:
    case 15:
    case 16: {
        // Two choices are packed into four ids. The third argument is 0 for 13 and 14 and 1 for 15
        // and 16, and the even ids of the group switch to the lasso. Id 16 therefore gets 1 and
        // the lasso, id 13 gets 0 and the outline mode the tool was constructed with.
        auto tool = std::make_unique<AvatarWindowEditClothWindowAction>(camera, sceneObjects, id >= 15 ? 1 : 0, kind);
        // The mode is set while the pointer still has the derived type, because the return
        // converts it to the base class.
        if (id == 14 || id == 16)
            tool->outline.mode = SelectingTool3D::Lasso;
        return tool;
    }
    case 17:
        return std::make_unique<AvatarWindowPressAction>(camera, sceneObjects);
    case 18:
        return std::make_unique<AvatarWindowPipingCreateAction>(camera, sceneObjects);
    case 19:
        return std::make_unique<AvatarWindowPipingEditAction>(camera, sceneObjects);
    case 20:
        return std::make_unique<AvatarWindowTackAction>(camera, sceneObjects);
    case 21:
        return std::make_unique<AvatarWindowTackOnAvatarAction>(camera, sceneObjects);
    case 22:
        return std::make_unique<AvatarWindowEditBastingAction>(camera, sceneObjects);
    case 23:
    case 24:
    case 26:
        // The id itself goes to the constructor, as it is all that tells 23, 24 and 26 apart here.
        // Id 25 lies between them but is a different tool.
        return std::make_unique<AvatarWindowEditButtonAction>(camera, sceneObjects, id);
    case 25:
        return std::make_unique<AvatarWindowLockAction>(camera, sceneObjects);
    case 27:
        return std::make_unique<AvatarWindowCreateChalkShapeAction>(camera, sceneObjects);
    case 29:
    case 30:
    case 31:
        return std::make_unique<AvatarWindowAvatarTapeAction>(camera, sceneObjects,
                                                              AvatarWindowAvatarTapeAction::KindOfTapeTool(id));
    case 32:
        return std::make_unique<AvatarWindowLinePinAction>(camera, sceneObjects);
    case 33:
        return std::make_unique<AvatarWindowDrawCutLineAction>(camera, sceneObjects);
    case 34:
        return std::make_unique<AvatarWindowEditCutLineAction>(camera, sceneObjects);
    case 35:
        return std::make_unique<AvatarWindowGlueAction>(camera, sceneObjects);
    case 36:
        return std::make_unique<AvatarWindowFoldPatternAction>(camera, sceneObjects);
    case 37:
        return std::make_unique<AvatarWindowEditChalkShapeAction>(camera, sceneObjects);
    default:
        // Ids without a case, such as 1, 7, 8, 11 and 28 or a negative number, give null, so the
        // caller has to test the result.
        return nullptr;
    }
}

} // namespace Velira
