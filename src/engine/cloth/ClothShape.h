#pragma once

#include "engine/scene/shape/Shape.h"

#include <map>
#include <memory>
#include <vector>

namespace Velira {

class ButtonHead;
class ButtonHole;
class FabricShape2D;
class ThickRegion;

// Render geometry of one piece of the garment (a pattern piece, a graphic, a buttonhole or a
// band region) that follows the simulated cloth: either through the cloth-vertex map (a piece's
// own vertices, possibly with a quad mesh) or through barycentric binding records on another
// piece's simulated triangles (graphics). The cloth controller builds it; it answers the shape's
// drawing questions (texture placement, quads, button heads) from the element it shows.
class ClothShape : public Shape
{
public:
    // A piece's own vertices. Each part j is a triangle list of partIndexCounts[j] indices, with
    // optional quads. texCoords (vertexCount x 2) and clothVertexNumbers (one per vertex) may be null.
    ClothShape(unsigned int vertexCount, const float* positions, const float* texCoords,
               const unsigned int* clothVertexNumbers, const std::vector<int>& partIndexCounts,
               const std::vector<int>& partListA, const std::vector<const unsigned int*>& partIndexLists,
               Element* boundElement, Pattern* clothPattern, const std::vector<int>& partQuadIndexCounts,
               const std::vector<const unsigned int*>& partQuadIndexLists, bool quadMesh);
    // Vertices bound to another piece's simulated mesh; bindingRecords (vertexCount records of
    // 8 words) may be null.
    ClothShape(unsigned int vertexCount, const float* positions, const float* texCoords,
               const std::vector<int>& partIndexCounts, const std::vector<int>& partListA,
               const std::vector<const unsigned int*>& partIndexLists, const BindingRecord* bindingRecords,
               Element* boundElement, Pattern* clothPattern);
    ~ClothShape() override;

    PrintTexture* GetPrintTexture() const override;
    Pattern* GetBufferPattern() const override;
    Pattern* GetPattern() const override;
    Pattern* GetClothPattern() const override { return clothPattern; }
    void UpdateFromBindings(Element* context, int side, const float* offsets, bool sideFlag) override;
    // A pattern's placement is mapped into the pattern's global frame; a graphic's is used as
    // stored; without either the placement is zero. Always true: cloth shapes set the texture matrix.
    bool GetTexturePlacement(float& angle, vec2& offset) const override;
    // The pattern's mesh when it has quads.
    const Mesh2D* GetQuadMesh() const override;
    // Buttons draw the meshes through their head style.
    bool DrawsMeshesThroughElement() const override;
    void DrawMeshThroughElement(IndexedMesh* mesh) override;
    VertexBuffer* GetElementPositionBuffer() const override;
    virtual FabricShape2D* GetFabricShape() const;

    // ---- What the material meshes ask of the garment element ------------------------------------
    Element* GetPatternElement() const override;
    Element* GetGraphicElement() const override;
    int GetClothDisplayMode() const override;
    bool HasBackLayer() const override;
    bool IsHostPatternShown() const override;
    int GetGraphicFace() const override;
    bool IsButtonholeShape() const override { return GetButtonHole() != nullptr; }
    bool AreButtonsHidden() const override;
    bool IsThickRegionShape() const override { return GetThickRegion() != nullptr; }
    // The side the cloth controller kept when it built the band.
    int GetThickRegionSide() const override;
    void ForgetShownElement(const Element* element) override;
    // A pattern's seam-allowance strips (kind 3, and kind 2 while the cloth shows its seam lines)
    // of the cloth's seam-line pairs' sides on it, then the topstitch relief bands (kind 5) of its
    // thick lines and of its internal shapes'; none while the pattern is hidden in 3D or inactive.
    void CollectStitchBands(std::vector<StitchBand>& bands) const override;
    // ---------------------------------------------------------------------------------------------
    virtual ButtonHole* GetButtonHole() const;
    virtual ThickRegion* GetThickRegion() const;

    bool HasSeveralParts() const;
    // Moves every vertex by its offset (Shape::SetVertexOffsets) along its direction.
    void ApplyVertexOffsets(const float* directions);

    // The per-frame update of the cloth controller's step: position i becomes the pattern's
    // simulated position of cloth vertex i.
    void UpdateFromClothMesh(const Pattern* pattern);

    // ---- Two-sided pattern shapes ----------------------------------------------------------
    // Set when the shape was built with more than one index list (front, back and rim); the shape
    // counts as two-sided only while it is not a curved pattern's or a button's.
    bool IsTwoSided() const;
    bool twoSided = false;
    // ---------------------------------------------------------------------------------------

    bool severalParts = false;
    // The element whose 2D mesh this shape shows (Pattern, PrintTexture, ButtonHole or ThickRegion).
    Element* boundElement = nullptr;
    Pattern* clothPattern = nullptr; // whose simulated mesh moves the shape; not owned
    std::map<int, int> partMap;
    std::vector<int> partListA;
    std::vector<int> partListB; // index count of each part

private:
    void BuildSources(unsigned int vertexCount, const float* positions, const float* texCoords);
    void Finish(const std::vector<int>& partIndexCounts, const std::vector<int>& listA, Element* element,
                Pattern* pattern);
};

} // namespace Velira
