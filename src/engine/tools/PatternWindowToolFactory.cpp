#include "engine/tools/PatternWindowToolFactory.h"

#include "engine/editor/PatternWindowAction.h"
#include "engine/tools/PatternWindowEditButtonAction.h"
#include "engine/tools/PatternWindowEditClothWindowAction.h"
#include "engine/tools/PatternWindowEditRoundCornerAction.h"
#include "engine/tools/PatternWindowUVGuideAction.h"
#include "engine/tools/SetSubLayerAction.h"

namespace Velira {

std::unique_ptr<PatternWindowAction> PatternWindowToolFactory::CreateTool(int mode, PatternEditor& editor)
{
    switch (mode) {
    case 34:
        return std::make_unique<SetSubLayerAction>(editor);
    case 35:
    case 36:
    case 37:
    case 38:
        // Box or lasso, selecting or pinning, as the 3D window's tools 13 to 16.
        return std::make_unique<PatternWindowEditClothWindowAction>((mode - 35) % 2, (mode - 35) / 2, editor);
    case 44:
    case 45:
    case 46:
        // Add button, add buttonhole, select and move, as the 3D window's tools 23, 24 and 26.
        return std::make_unique<PatternWindowEditButtonAction>(mode, editor);
    case 47:
        return std::make_unique<PatternWindowEditRoundCornerAction>(editor, editor.camera);
    case 48:
        return std::make_unique<PatternWindowUVGuideAction>(editor, editor.camera);
    default:
        return nullptr;
    }
}

} // namespace Velira
