#include "engine/tools/PatternWindowToolFactory.h"

#include "engine/editor/PatternWindowAction.h"
#include "engine/tools/PatternWindowEditButtonAction.h"
#include "engine/tools/PatternWindowEditClothWindowAction.h"

namespace Velira {

std::unique_ptr<PatternWindowAction> PatternWindowToolFactory::CreateTool(int mode, PatternEditor& editor)
{
    // The sub-layer tool (mode 34), the round-corner tool (47) and the UV-guide tool (48) enter this table as they are
    // written; until then the editor handles those modes itself.
    switch (mode) {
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
    default:
        return nullptr;
    }
}

} // namespace Velira
