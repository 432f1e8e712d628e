#pragma once

#include "engine/pattern/piece/IPatternItems.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/scene/TransformerVector.h"

#include <QtCore/QString>
#include <cstdio>
#include <vector>

class QXmlStreamWriter;

namespace Velira {

class MatShape;

// The graphics placed on a pattern piece (printed graphics and buttonholes, element type 24). The
// graphic kinds live above the pattern module, so the list holds them as fabric-carrying shapes.
class PrintTextureList : public TransformerVector<FabricShape2D*>
{
public:
    explicit PrintTextureList(bool owningElements = false) : TransformerVector<FabricShape2D*>(owningElements) {}

    // ---- The graphics list of the pattern record ---------------------------------------------
    // A count, then per graphic a kind byte (1 a buttonhole) and its record.
    void Write(FILE* stream) const;
    // "PrintTextureCount: %d" / "PrintTexture[%d]" up to version 49, a count after, with the kind
    // bytes from version 243 (graphics only before); each graphic is read by the graphics module
    // onto the pattern and appended. False for a damaged block (or graphics that cannot be read
    // here); the graphics read before stay.
    bool Read(FILE* stream, unsigned int fileVersion, Pattern& pattern, const IPatternItems::GraphicRecordBases& bases);
    // ---------------------------------------------------------------------------------------------

    // ---- Drawing, removal and export of the graphics --------------------------------------------
    // Each graphic's outline, then each graphic's image, in list order.
    void DrawOutlines2D(int mode);
    void DrawTextures2D(bool flag);
    // Takes every selected graphic out of the list (it is not deleted) and detaches it and its
    // material shape from their parents; the others keep their order.
    void RemoveSelected();
    // For every graphic with a material shape: the shape and the graphic's name.
    void CollectMaterialShapes(std::vector<MatShape*>& shapes, std::vector<QString>& names) const;
    // Each graphic's element of the metadata export.
    void WriteXML(QXmlStreamWriter& writer) const;
    // ---------------------------------------------------------------------------------------------

    // Every graphic placed again on the pattern's 2D mesh (positions, counts, triangle corners) with
    // its triangle search records and grid.
    void MapToPatternMesh(const std::vector<vec2>& positions, quint32 vertexCount, quint32 triangleCount,
                          const std::vector<quint32>& corners, const std::vector<TriangleBox>& records,
                          const Voxel& grid)
    {
        for (FabricShape2D* graphic : *this) {
            if (graphic != nullptr)
                graphic->MapToPatternMesh(positions, vertexCount, triangleCount, corners, records, grid);
        }
    }
};

} // namespace Velira
