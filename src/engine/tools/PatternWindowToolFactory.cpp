#include "engine/tools/PatternWindowToolFactory.h"

#include "engine/editor/PatternWindowAction.h"

namespace Velira {

std::unique_ptr<PatternWindowAction> PatternWindowToolFactory::CreateTool(int /*mode*/, PatternEditor& /*editor*/)
{
    // The sub-layer tool (mode 34), the cloth-window tools (35 to 38), the button tool (44 to 46),
    // the round-corner tool (47) and the UV-guide tool (48) enter this table as they are written;
    // until then the editor handles every mode itself.
    return nullptr;
}

} // namespace Velira
