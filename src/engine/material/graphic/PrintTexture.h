#pragma once

#include "engine/pattern/piece/IPatternItems.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/scene/mesh/HashTable.h"

#include <QtCore/QString>
#include <cmath>
#include <cstdio>

class QXmlStreamWriter;

namespace Velira {

class Pattern;
class Texture;

// A graphic printed on a pattern piece: a rectangle under its pattern with a fabric of its own whose
// front base texture is the image, and a mesh cut out of the pattern's mesh whose vertices are bound
// to the pattern triangles they lie in (Mesh2D::vertexPlacements, one TrianglePoint each), so that
// the graphic lies on the draped cloth wherever the pattern's mesh goes.
//
// The outline is four corners around the centre: (-w/2, -h/2), (w/2, -h/2), (w/2, h/2), (-w/2, h/2).
// The mesh's positions are global 2D coordinates (those of the pattern mesh); its texture
// coordinates are positions in the graphic's local frame, millimetres.
class PrintTexture : public FabricShape2D
{
public:
    // Face values.
    static constexpr qint32 kBothFaces = 0;
    static constexpr qint32 kFrontFace = 1;
    static constexpr qint32 kBackFace = 2;

    // An empty graphic (before reading one); a shared fabric (buttonholes) is set by the owner.
    explicit PrintTexture(bool sharedFabric = false);
    // A rectangle of width x height around a global centre under parent. A graphic of shared fabric
    // prints on both faces.
    PrintTexture(Shape2D* parent, float rectangleWidth, float rectangleHeight, const vec2& centre, bool buttonFabric,
                 bool sharedFabric);
    // A copy mapped by transform: the outline, size and face; the texture origin as it is and the
    // grain angle within one turn; a fabric of its own copied from the source's with own textures.
    PrintTexture(PrintTexture& source, const Matrix3& transform);
    // A copy made for a pattern or a button style: outline through transform, size and face; unless
    // the fabric is shared also the texture placement and an own copy of the source's fabric. The
    // source's texture size goes to the own base texture.
    PrintTexture(PrintTexture& source, int unused, const Matrix3& transform, bool buttonFabric, bool sharedFabric);
    // The mirror image of source across the line from axisStart to axisEnd (global), placed under
    // owner (which adopts it as a child): size and face of the source, an own copy of its fabric and
    // the source's texture size per repeat.
    PrintTexture(const PrintTexture& source, const vec2& axisStart, const vec2& axisEnd, Shape2D& owner);
    ~PrintTexture() override = default;

    // Name "Graphic_<id>", type 24, no mesh, face "Front", the appearance colour, size 0 x 0.
    void Initialize();

    // The width takes the length of the matrix's first column, the height of its second.
    void TransformExtent(const Matrix3& m) override
    {
        width = std::sqrt(m[0] * width * m[0] * width + m[1] * width * m[1] * width + m[2] * width * m[2] * width);
        height =
            std::sqrt(m[3] * height * m[3] * height + m[4] * height * m[4] * height + m[5] * height * m[5] * height);
    }
    // A graphic's corners never move one by one.
    void MoveSelectedPoints(const vec2& /*offset*/, int /*mode*/, bool /*unused*/) override {}

    // The local position of every vertex, (0, 0) each without a base texture.
    void UpdateTextureCoordinates(int& option) override;
    // The texture repeats of every vertex for a face: one repeat spans the texture size from the
    // texture origin, turned by the texture's angle. Empty without vertices.
    std::vector<vec2> ComputeTextureCoordinates(int face) const override;
    // The image covers the graphic exactly in every colorway: grain angle 0, the front texture size
    // of each colorway the graphic's size (the image's own size for a graphic of size 0), origin at
    // the corner.
    void ResetTextureTransform(int face, Texture* texture);
    // Hands the render mesh of that index the texture coordinates and the draw mode of the face.
    void UpdateMaterialMesh(int index);

    // The outline in the 2D window (mode 1: plain black with points; else purple while the fabric is
    // selected); nothing while placing patterns on fabric.
    virtual void DrawOutline2D(int mode);
    // The image over the rectangle in the 2D window when flag is set and there is a base texture.
    void DrawTexture2D(bool flag);
    void DrawGraphicFill2D(bool lit) override { DrawTexture2D(lit); }
    void DrawGraphicOutline2D(int drawMode) override { DrawOutline2D(drawMode); }
    // Front becomes back and back front; a graphic printed on both faces stays.
    void SwapPrintedFace() override;

    // Cuts the graphic's mesh out of the pattern's mesh (see PrintTextureMapping.cpp).
    void MapOntoPattern(const std::vector<vec2>& positions, quint32 vertexCount, quint32 triangleCount,
                        const std::vector<quint32>& corners, const std::vector<TriangleBox>& records,
                        const Voxel& grid);
    void MapToPatternMesh(const std::vector<vec2>& positions, quint32 vertexCount, quint32 triangleCount,
                          const std::vector<quint32>& corners, const std::vector<TriangleBox>& records,
                          const Voxel& grid) override
    {
        MapOntoPattern(positions, vertexCount, triangleCount, corners, records, grid);
    }

    // The graphic page's fields.
    QString GetElementName() const { return name; }
    void SetGraphicName(const QString& text);
    int GetFace() const { return face; }
    void SetFace(int value) { face = value; }

    // Texture size (mm per repeat) of the base texture of a face's material in the current colorway
    // (the front's when the face has none); 1 x 1 without a base texture.
    vec2 GetTextureSize(int faceIndex) const;
    // The base texture of the front material in the current colorway, or none.
    Texture* GetBaseTexture() const;

    // ---- The graphic record of garment files (PrintTextureRecord.cpp) ------------------------------
    // The fabric part, the shape, the front base texture's size, the texture coordinates, the
    // triangles, the pattern-triangle bindings and the face.
    void Write(FILE* stream);
    // Reads the record of a file version onto pattern: the text record below version 50, the binary
    // one after. folder is where textures are looked up, fabricBase the library's fabric count before
    // the file (old records name a library fabric by index), baseIndex what the shape record adds to
    // its bending-wing indices. False for a damaged record (the caller reports the corrupted file).
    bool Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& folder, int fabricBase,
              int baseIndex);
    // A new graphic of its own fabric read from its record of a pattern's graphic list, against the
    // list's record bases; its fabric keeps the image's aspect ratio. None when the record is damaged.
    // The caller takes it over (the pattern adopts it as a child).
    static PrintTexture* ReadNew(FILE* stream, unsigned int fileVersion, Pattern& pattern,
                                 const IPatternItems::GraphicRecordBases& bases);
    // The "OverlayTexture" element of the metadata export: placement, texture placement and image
    // path, the outline's points and lines.
    void WriteXML(QXmlStreamWriter& writer);
    void WriteGraphicXML(QXmlStreamWriter& writer) override { WriteXML(writer); }
    // The part of the binary record after the shape (and the old material): texture size, texture
    // coordinates, triangles, bindings and, from version 216, the face. False, with the mesh as it
    // was, when it is damaged or an index names no vertex.
    bool ReadMeshPart(FILE* stream, unsigned int fileVersion);
    // ---------------------------------------------------------------------------------------------

    HashTable edgeHashTable;
    // The size of the graphic in the piece's frame.
    float width = 0.f;
    float height = 0.f;
    qint32 face = kFrontFace;

private:
    bool ReadBinaryRecord(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& folder,
                          int fabricBase, int baseIndex);
    bool ReadTextRecord(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& folder);
    // The outline through transform in the frame of the source's parent (whose children it does not
    // join), the size and the face.
    void CopyShapeFrom(PrintTexture& source, const Matrix3& transform);
    // Texture origin, grain angle within one turn and an own copy of the fabric with its textures.
    void CopyTexturePlacementFrom(const PrintTexture& source);
};

} // namespace Velira
