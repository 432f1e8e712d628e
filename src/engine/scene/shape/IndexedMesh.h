#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/scene/shape/ArrayVector.h"
#include "engine/scene/shape/BufferOwnership.h"
#include "engine/scene/shape/IRenderable.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdio>
#include <memory>
#include <vector>

namespace Velira {

class Camera;
class IndexBuffer;
class ObjMesh;
class Shape;
class VertexBuffers;
class glShader;
class StlMesh;

// OpenGL primitive codes as stored in a mesh.
namespace PrimitiveKind {
inline constexpr unsigned int Lines = 1;
inline constexpr unsigned int LineStrip = 3;
inline constexpr unsigned int Triangles = 4;
inline constexpr unsigned int TriangleStrip = 5;
inline constexpr unsigned int TriangleFan = 6;
inline constexpr unsigned int Polygon = 9;
} // namespace PrimitiveKind

// One run of primitives of one kind over the sources of its shape, with one index list per
// vertex attribute so that files indexing positions, normals, colours and texture coordinates
// separately can be held as read. All index lists have `indexCount` entries. An attribute whose
// "shared" flag is set uses the position list itself (not owned). A mesh is "bound" when every
// list is the position list: it can then be drawn from arrays and buffers.
class IndexedMesh : public IRenderable
{
public:
    IndexedMesh(Shape* shape, unsigned int kind);
    IndexedMesh(Shape* shape, unsigned int kind, unsigned int n, const unsigned int* positionIndices,
                bool withTexCoords, int quadIndexCount, const unsigned int* quadIndices, bool quadMesh);
    IndexedMesh(Shape* shape, unsigned int kind, unsigned int n, const unsigned int* positionIndices,
                bool withTexCoords);
    IndexedMesh(Shape* shape, const StlMesh& stlMesh);
    IndexedMesh(Shape* shape, const ObjMesh& objGroup);
    ~IndexedMesh() override;
    IndexedMesh(const IndexedMesh&) = delete;
    IndexedMesh& operator=(const IndexedMesh&) = delete;

    void Initialize();
    void InitFromIndexList(Shape* shape, unsigned int n, const unsigned int* indices, bool withTexCoords);
    void Clear();

    // Index-list setters of the readers. Those that make an own list need indexCount > 0.
    unsigned int* SetPositionIndexes(int source, const unsigned int* contents = nullptr);
    unsigned int* SetPositionIndexes(const std::vector<unsigned int>& contents);
    unsigned int* SetNormalIndexes(int source, const unsigned int* contents = nullptr);
    void ShareNormalIndexes(int source);
    unsigned int* SetColorIndexes(int source);
    void ShareColorIndexes(int source);
    unsigned int* AddTexCoordIndexes(int source, int value, const unsigned int* contents = nullptr);
    unsigned int* AddTexCoordIndexes(int source, const std::vector<unsigned int>& contents);
    void AddSharedTexCoordIndexes(int source, int value);

    unsigned int GetPrimitiveCount() const;
    QString GetModeName() const;
    static QString GetModeName(unsigned int kind);

    // Turns strips, fans and polygons into a plain triangle list; false for lines and line strips.
    bool Triangulate();
    // The triangles Triangulate makes of the mesh as it stands (a polygon of fewer than three
    // corners, or one running past the index list, makes none).
    unsigned int TriangleCount() const;
    // Points every attribute at the owner's (rebuilt) sources through the position list.
    void RebindToSources();
    // With reversed, every record lists its corners the other way round: a mirroring export turns
    // the outside of each face back out.
    void WriteObjFaces(FILE* file, int positionOffset, int normalOffset, int texCoordOffset,
                       bool reversed = false) const;
    // Number of the triangle the ray hits (or passes within 8 pixels of), else -1. hit receives
    // (beta, gamma, distance) for a face hit and edge weights for an edge.
    int PickTriangle(const vec3& rayOrigin, const vec3& rayDirection, const Matrix4& worldMatrix, float* hit,
                     const Camera* camera) const;

    // IRenderable
    QByteArray GetName() const override { return name; }
    void SetName(const QByteArray& text) override { name = text; }
    void DrawElementsWithIndexBuffer(unsigned int mode, int first, int count, const unsigned int* indices,
                                     IndexBuffer* buffer) override;
    void DrawElements(unsigned int mode, int first, int count, const unsigned int* indices) override;
    VertexBuffers* GetBufferSet() const override { return bufferSet.get(); }
    VertexBuffers* GetVertexBuffers() const override { return bufferSet.get(); }
    void CreateVertexBuffers() override;
    void ReleaseVertexBuffers() override;
    bool HasVertexBuffers() const override { return bufferSet != nullptr; }
    void MarkBuffersDirty() override { shapeBuffersPending = true; }
    void BindShapeBuffers() override;

    // Draw passes. units lists, per texture unit, the texture-coordinate set it uses.
    void Draw(bool applyTextureTransform, int unitCount, const int* units, glShader* program);
    void DrawOverlay(bool applyTextureTransform, int unitCount, const int* units);
    void DrawGeometryOnly(bool skipQuads);
    void EmitVertex(unsigned int i, int unitCount, const int* units) const;
    void DrawImmediate(unsigned int mode, unsigned int count, int unitCount, const int* units) const;

    unsigned int kind = PrimitiveKind::Triangles;
    QString materialName;
    bool normalsShared = false;
    bool colorsShared = false;
    bool texCoordsShared = false;
    unsigned int indexCount = 0;
    int quadCount = 0;
    unsigned int* quadIndices = nullptr; // owned, 4 per quad
    bool quadMesh = false;
    unsigned int* positionIndices = nullptr; // owned
    float* positionData = nullptr;
    int positionSource = -1;
    int normalSource = -1;
    int colorSource = -1;
    std::vector<int> texCoordSources;
    unsigned int* normalIndices = nullptr; // owned unless normalsShared
    float* normalData = nullptr;
    unsigned int* colorIndices = nullptr; // owned unless colorsShared
    float* colorData = nullptr;
    ArrayVector texCoordIndices;
    std::vector<float*> texCoordData;
    std::vector<int> texCoordSetValues;
    std::vector<unsigned int> primitiveSizes;
    Shape* owner = nullptr;
    bool bound = false;
    VertexBuffersPtr bufferSet;
    IndexBufferPtr quadIndexBuffer;
    IndexBufferPtr triangleIndexBuffer;
    QByteArray name;
    bool shapeBuffersPending = true;

private:
    float* SourceData(int source) const;
    void FreeNormalList();
    void FreeColorList();
    // Deletes the texture-coordinate index lists the mesh owns (not the position list that shared
    // entries point at) and empties the list.
    void FreeTexCoordLists();
    // Turns the texture matrix by the texture placement of the element the owner shows; nothing
    // when it shows none.
    void ApplyTextureTransform(bool allUnits, int unitCount);
    void BindTexCoordArrays(int unitCount, const int* units);
    bool DrawPatternPaths(bool useProgram, glShader* program, bool allowQuads);
    void DrawPerPrimitive();
    void DrawImmediatePerPrimitive(int unitCount, const int* units) const;
};

} // namespace Velira
