// Stand-ins for the loaders of a project's members that are built elsewhere: each answers what the
// project reader needs to go on and reads nothing.
#include "engine/core/util/PathHelpers.h"
#include "engine/project/SceneGraph.h"

namespace Velira {

Transformer3D* SceneGraph::LoadSceneProp(const QString& /*path*/, float /*scale*/, bool /*autoScale*/, int /*xAxis*/,
                                         int /*yAxis*/, int /*zAxis*/, bool /*invertX*/, bool /*invertY*/,
                                         bool /*invertZ*/, const Matrix4& /*placement*/)
{
    return nullptr;
}

} // namespace Velira
