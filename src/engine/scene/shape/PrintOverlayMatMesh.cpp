/*
 * Draws an overlay mesh whose selection belongs to the graphic element found through the indexed
 * mesh and its shape. Draw decides by host pattern and active tool whether anything appears and
 * leaves the drawing to MatMesh, while DrawGeometry issues the bare geometry itself.
 * SetTextureCoordinates only stores a front and a back set in this object and does not touch the
 * indexed mesh.
 */
#include <GL/glew.h>

#include "engine/scene/shape/PrintOverlayMatMesh.h"

#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Shape.h"

#include <algorithm>

namespace Velira {

// Delegating to the default constructor sets the renderable kind in one place for both.
PrintOverlayMatMesh::PrintOverlayMatMesh(MatShape* meshOwner, IndexedMesh* mesh, Material* meshMaterial)
    : PrintOverlayMatMesh()
{
    owner = meshOwner;
    indexedMesh = mesh;
    SetMaterial(meshMaterial);
}

Element* PrintOverlayMatMesh::GetGraphicElement() const
{
    const Shape* shape = indexedMesh != nullptr ? indexedMesh->owner : nullptr;
    return shape != nullptr ? shape->GetGraphicElement() : nullptr;
}

bool PrintOverlayMatMesh::IsSelected() const
{
    const Element* graphic = GetGraphicElement();
    return graphic != nullptr && graphic->IsSelected();
}

void PrintOverlayMatMesh::Select()
{
    SelectElement(GetGraphicElement());
}

void PrintOverlayMatMesh::Deselect()
{
    DeselectElement(GetGraphicElement());
}

void PrintOverlayMatMesh::GetSelectedElements(std::vector<Element*>& elements)
{
    if (Element* graphic = GetGraphicElement())
        graphic->GetSelectedElements(elements);
}

void PrintOverlayMatMesh::Draw(int drawType, unsigned int polygonMode, bool textured, glShader* shader)
{
    // A graphic on a pattern hidden in 3D is hidden with it.
    const Shape* shape = indexedMesh != nullptr ? indexedMesh->owner : nullptr;
    // The host pattern is asked only when there is a graphic; a band without one is drawn
    // regardless.
    if (shape != nullptr && shape->GetGraphicElement() != nullptr && !shape->IsHostPatternShown())
        return;
    // The button tools show where buttons go and leave out the rest.
    if ((currentToolId == 25 || currentToolId == 26) && !isButtonhole)
        return;
    MatMesh::Draw(drawType, polygonMode, textured, shader);
}

void PrintOverlayMatMesh::DrawGeometry(bool simulationTriangles)
{
    const Shape* shape = indexedMesh != nullptr ? indexedMesh->owner : nullptr;
    // A buttonhole whose mesh has no shape still draws, as there is nothing to ask about hidden
    // buttons.
    if (!shown || indexedMesh == nullptr || (isButtonhole && shape != nullptr && shape->AreButtonsHidden()))
        return;
    glLoadName(id);
    glPushAttrib(GL_ENABLE_BIT);
    // A buttonhole is cut through the cloth and shows from both sides.
    if (!isButtonhole) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    indexedMesh->DrawGeometryOnly(simulationTriangles);
    glPopAttrib();
}

void PrintOverlayMatMesh::SetTextureCoordinates(quint32 indexCount, const std::vector<vec2>& textureCoordinates,
                                                const std::vector<quint32>& indices, int index, int drawMode)
{
    faceIndex = index;
    printDrawMode = drawMode;
    // Both counts are cut to whole triangles before the smaller is taken: 8 requested corners and
    // 10 indices give min(6, 9) = 6.
    const std::size_t count = std::min<std::size_t>(indexCount - indexCount % 3, indices.size() - indices.size() % 3);
    const bool front = drawMode == 0 || drawMode == 1 || drawMode == 3 || drawMode == 4;
    const bool back = drawMode == 3 || drawMode == 5;
    // Both sets are emptied first, so a mode that fills one side leaves nothing from an earlier
    // call on the other. Mode 2 fills neither.
    frontCoordinates.clear();
    frontIndices.clear();
    backCoordinates.clear();
    backIndices.clear();
    if (front) {
        frontCoordinates = textureCoordinates;
        frontIndices.assign(indices.begin(), indices.begin() + long(count));
    }
    if (back) {
        backCoordinates = textureCoordinates;
        // The winding is turned through the indices alone: triangle 4, 5, 6 becomes 4, 6, 5 over
        // the same coordinates.
        for (std::size_t t = 0; t < count; t += 3)
            backIndices.insert(backIndices.end(), {indices[t], indices[t + 2], indices[t + 1]});
    }
}

} // namespace Velira
