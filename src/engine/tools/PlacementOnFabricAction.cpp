#include "engine/tools/PlacementOnFabricAction.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"

namespace Velira {

void PlacementOnFabricAction::ZoomToCurrentFabric()
{
    if (currentFabricIndex < 0 || std::size_t(currentFabricIndex) >= Library::Fabrics().size())
        return;
    const Fabric* fabric = Library::Fabrics()[std::size_t(currentFabricIndex)];
    std::vector<Shape2D*> shapes;
    for (Pattern* pattern : editor.patterns) {
        if (pattern != nullptr && pattern->fabric == fabric)
            shapes.push_back(pattern);
    }
    if (!shapes.empty())
        editor.FitViewToShapes(shapes);
}

} // namespace Velira
