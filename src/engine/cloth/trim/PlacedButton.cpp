#include <GL/glew.h>

#include "engine/cloth/trim/PlacedButton.h"

#include "engine/cloth/trim/TrimPatternItems.h"
#include "engine/core/Services.h"
#include "engine/scene/shape/IndexedMesh.h"

namespace Velira {

void PlacedButton::DrawWithMesh(IndexedMesh* mesh)
{
    if (mesh == nullptr || !IsPlacementValid() || mesh->positionIndices == nullptr)
        return;
    glPushMatrix();
    glMultMatrixf(PlacementMatrix.m);
    mesh->DrawElements(mesh->kind, 0, static_cast<int>(mesh->indexCount), mesh->positionIndices);
    glPopMatrix();
}

Pattern* TrimPatternItems::CreateButtonHead()
{
    return new PlacedButton;
}

TrimPatternItems* TrimPatternItems::Current()
{
    return dynamic_cast<TrimPatternItems*>(Services::Get<IPatternItems>());
}

} // namespace Velira
