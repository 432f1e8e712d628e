#pragma once

#include "engine/core/Element.h"
#include "engine/core/SuperVector.h"
#include "engine/core/math/Matrix.h"
#include "engine/scene/shape/ICopyVertexBufferHandler.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Source.h"
#include "engine/scene/shape/StitchBand.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Velira {

class Mesh2D;
class ObjModel;
class Pattern;
class PrintTexture;
class VertexBuffer;
class StlModel;

// Barycentric binding of a render vertex to three vertices of another piece's simulated mesh.
// The first and last words belong to the mesh the records were copied from.
struct BindingRecord
{
    std::uint32_t reserved0;
    std::uint32_t vertices[3];
    float weights[3];
    std::uint32_t reserved1;
};
static_assert(sizeof(BindingRecord) == 32, "binding records are copied whole as 8 words");

// The geometry of one drawable 3D object: vertex attribute arrays (`Source`), primitive lists
// over them (`IndexedMesh`) and up to eight vertex buffers the meshes draw from. One source each
// may be the position, normal and colour source; every other source is a texture-coordinate set.
class Shape : public Element, public ICopyVertexBufferHandler
{
public:
    static constexpr int BufferSlotCount = 8;
    static constexpr int FirstTexCoordSlot = 3;

    Shape();
    explicit Shape(const StlModel& stlModel);
    // compact: only the ordinary groups take part, and unused positions are dropped (button heads).
    Shape(const ObjModel& objResult, bool compact);
    ~Shape() override;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    void Initialize();
    void Clear();

    // Source roles.
    void SetPositionSource(int index);
    void SetNormalSource(int index);
    void SetColorSource(int index);
    Source* GetSource(int index) const;
    float* GetSourceData(int index) const;

    unsigned int GetVertexCount() const;
    float* GetPositionData() const;
    unsigned int GetNormalCount() const;
    float* GetNormalData() const;
    unsigned int GetColorCount() const;
    int GetColorComponents() const;
    int CountExtraSources() const;
    unsigned int GetExtraSourceCount(int n) const;
    float* GetExtraSourceData(int n) const;
    bool AreMeshesBound() const;

    // Elements the shape shows; answered by garment render shapes (ClothShape, in the cloth module).
    virtual PrintTexture* GetPrintTexture() const { return nullptr; }
    virtual Pattern* GetBufferPattern() const { return nullptr; }
    virtual Pattern* GetPattern() const { return nullptr; }
    virtual Pattern* GetClothPattern() const { return nullptr; }
    // Moves the vertices to their bound points on the cloth pattern's simulated mesh (print
    // overlays); context is not read.
    virtual void UpdateFromBindings(Element* context, int side, const float* offsets, bool sideFlag);

    // What drawing the meshes needs of the garment element the shape shows. The element kinds sit
    // above the scene, so garment render shapes answer for them; a plain shape shows none.
    // The element's texture placement (angle in degrees, offset); false leaves the texture matrix.
    virtual bool GetTexturePlacement(float& angle, vec2& offset) const { return false; }
    // The element's quad-dominant mesh, drawn in place of the triangles where quads are allowed.
    virtual const Mesh2D* GetQuadMesh() const { return nullptr; }
    // True when the element draws the meshes itself (a button draws its style's head under its
    // placement); DrawMeshThroughElement is called only then.
    virtual bool DrawsMeshesThroughElement() const { return false; }
    virtual void DrawMeshThroughElement(IndexedMesh* mesh) {}
    // The element's own placement of the shape's vertices (a button head places its style's mesh);
    // false when the vertices are placed as they are.
    virtual bool GetElementPlacement(Matrix4& placement) const { return false; }
    // ---- The garment element behind a drawn shape (answered by garment render shapes) -----------
    // The pattern whose layer the shape is, as an element; null for other shapes.
    virtual Element* GetPatternElement() const { return nullptr; }
    // The graphic (or buttonhole) the shape prints, as an element; null for other shapes.
    virtual Element* GetGraphicElement() const { return nullptr; }
    // The cloth display mode of the controller that drives the shape; -1 without one.
    virtual int GetClothDisplayMode() const { return -1; }
    // More than one layer and not a curved pattern.
    virtual bool HasBackLayer() const { return false; }
    // The face a printed graphic shows on: 0 both, 1 front, 2 back (0 for other shapes).
    virtual int GetGraphicFace() const { return 0; }
    // The shape prints a buttonhole; asked while the shape is made.
    virtual bool IsButtonholeShape() const { return false; }
    // The buttons are hidden: a buttonhole is then neither drawn nor picked.
    virtual bool AreButtonsHidden() const { return false; }
    // The shape shows the band of a thick region (a stitch row); asked while the shape is made,
    // since the region can go before its shape.
    virtual bool IsThickRegionShape() const { return false; }
    // The side (0 both, 1 front, 2 back) the band was built for, kept for as long as the shape
    // lives; 0 for other shapes.
    virtual int GetThickRegionSide() const { return 0; }
    // The element the shape shows is being deleted: the shape no longer answers for it.
    virtual void ForgetShownElement(const Element* element) {}
    // False when the pattern the shape lies on (a graphic's pattern) is hidden in 3D.
    virtual bool IsHostPatternShown() const { return true; }
    // The bands the stitch pass draws over the pattern's layers, seam-line bands first (those of
    // the seam-line pairs' sides on this pattern), then the topstitch bands of its lines; none for
    // other shapes or a pattern hidden in 3D or not active.
    virtual void CollectStitchBands(std::vector<StitchBand>& bands) const {}
    // ---------------------------------------------------------------------------------------------
    // The element's own position buffer, flagged for upload together with the shape's.
    virtual VertexBuffer* GetElementPositionBuffer() const { return nullptr; }

    // Vertex buffers.
    void CreateVertexBuffers();
    void ReleaseVertexBuffers();
    VertexBuffer* GetVertexBuffer(int slot) const;
    void CopyVertices(int components, int bytesPerComponent, int first, int count, const float* data) override;
    void CopyNormals(int bytesPerComponent, int first, int count, const float* data) override;
    void CopyColors(int components, int bytesPerComponent, int first, int count, const void* data) override;
    void CopyTexCoords(int set, int bytesPerComponent, int first, int count, const float* data) override;
    void MarkPositionsDirty();
    void MarkNormalsDirty();
    // Fills the colour buffer, four floats per vertex (alpha 1 for RGB sources), when it is marked;
    // nothing without a colour buffer or colour source.
    void UploadColors();
    void MarkColorsDirty();

    // Geometry.
    void ComputeNormals(bool reset, bool normalise);
    void ClearNormals();
    void NormalizeNormals();
    void Transform(const Matrix4& matrix) override;
    void ScalePositions(float factor);
    void TriangulateMeshes();
    // Triangulates every mesh and hands out the shape as a triangle soup (copies owned by the
    // caller, allocated with new[]); the normals are rebuilt later by ComputeNormals.
    bool BuildCollisionTriangles(Element* newOwner, unsigned int& vertexCount, float*& positions,
                                 unsigned int& triangleCount, unsigned int*& triangles);
    // Rebuilds the sources so that every vertex has one index for all of them.
    void OptimizeGeometry(bool showProgress);
    // The distance by which each vertex is moved along its direction when the shape is drawn with
    // a thickness (one float per vertex): made on first use, then as many values copied as the
    // shape has vertices. None until first set.
    void SetVertexOffsets(const float* values);
    const float* GetVertexOffsets() const { return vertexOffsets.get(); }

    // Per-frame update from the avatar's skinned vertices (garment pieces follow the cloth through
    // ClothShape's updates).
    void UpdateFromBaseVertices(const float* sourcePositions, const float* sourceNormals);

    SuperVector<Source*> sources{true};
    std::array<VertexBufferPtr, BufferSlotCount> vertexBuffers;
    std::unique_ptr<unsigned int[]> baseVertexMap;
    std::unique_ptr<unsigned int[]> clothVertexMap;
    std::unique_ptr<BindingRecord[]> bindingRecords;
    std::unique_ptr<float[]> vertexOffsets;
    Element* owner = nullptr; // the controller that feeds the shape, not owned
    int positionSource = -1;
    int normalSource = -1;
    int colorSource = -1;
    SuperVector<IndexedMesh*> meshes{true};

protected:
    // Appends a source that takes over data and returns its index.
    int AppendSource(int components, unsigned int count, float* data);
};

} // namespace Velira
