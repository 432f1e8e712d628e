#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <GL/glew.h>

namespace Velira {

void MatShape::DrawTintedOverlay(const vec4& colour) const
{
    Shape* drawn = GetShape();
    if (drawn == nullptr)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    // The meshes draw their geometry from the shape's positions, handed over as for a draw pass.
    drawn->CopyVertices(3, 4, 0, static_cast<int>(drawn->GetVertexCount()), drawn->GetPositionData());
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2.6f, -11.f);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glEnable(GL_CULL_FACE);
    // Culling the front faces leaves the back faces, then the other way round.
    for (const GLenum culled : {GL_FRONT, GL_BACK}) {
        glCullFace(culled);
        for (IndexedMesh* mesh : drawn->meshes) {
            if (mesh != nullptr)
                mesh->DrawGeometryOnly(false);
        }
    }
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace Velira
