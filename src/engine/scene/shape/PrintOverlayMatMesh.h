#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/shape/MatMesh.h"

#include <QtCore/QtGlobal>
#include <vector>

namespace Velira {

// The material part that overlays a print on a piece. The picking pass leaves it out.
class PrintOverlayMatMesh : public MatMesh
{
public:
    PrintOverlayMatMesh() { renderableKind = PrintOverlayMesh; }
    PrintOverlayMatMesh(MatShape* owner, IndexedMesh* indexedMesh, Material* material);

    // ---- Selection is the graphic's (none for a band without graphic); picking toggles it as a
    // material mesh does ------------------------------------------------------------------------------
    bool IsSelected() const override;
    void Select() override;
    void Deselect() override;
    void GetSelectedElements(std::vector<Element*>& elements) override;
    // Nothing for a graphic on a pattern hidden in 3D; while the button-fastening or the
    // button-edit tool (25, 26) is active only buttonholes draw.
    void Draw(int drawType, unsigned int polygonMode, bool textured, glShader* shader) override;
    // The geometry alone under its own name, back faces culled except for a buttonhole; nothing
    // for a buttonhole while the buttons are hidden.
    void DrawGeometry(bool simulationTriangles) override;

    bool isButtonhole = false;
    bool hasThickRegion = false;
    // ---------------------------------------------------------------------------------------------

    // ---- The graphic's texture coordinates -----------------------------------------------------
    // Draw modes 0, 1, 3 and 4 fill the front copy; 3 and 5 also fill the back copy, whose
    // triangles run the other way round. index is the face index the coordinates are for.
    void SetTextureCoordinates(quint32 indexCount, const std::vector<vec2>& textureCoordinates,
                               const std::vector<quint32>& indices, int index, int drawMode) override;

    std::vector<vec2> frontCoordinates;
    std::vector<quint32> frontIndices;
    std::vector<vec2> backCoordinates;
    std::vector<quint32> backIndices;
    int faceIndex = 0;
    int printDrawMode = 0;
    // ---------------------------------------------------------------------------------------------

private:
    Element* GetGraphicElement() const;
};

} // namespace Velira
