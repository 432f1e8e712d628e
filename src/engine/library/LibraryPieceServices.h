#pragma once

#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/seam/ISeamAllowanceLibrary.h"

namespace Velira {

// What pattern pieces and seams ask of the library (its fabrics, its shape and seam-line pair lists,
// its default seam allowance and its textures), answered from the library's own lists. The library
// registers it while it lives, so that pieces and seams read from garment files find their fabrics
// and seams.
class LibraryPieceServices final : public IPatternLibrary, public ISeamAllowanceLibrary
{
public:
    Fabric* GetCurrentFabric() const override;
    int IndexOfFabric(const Fabric* fabric) const override;
    int IndexOfSavedFabric(const Fabric* fabric) const override;
    void AddFabricShape(FabricShape2D* shape) override;
    void RemoveFabricShape(FabricShape2D* shape) override;
    int GetFabricCount() const override;
    Fabric* GetFabric(int index) const override;
    int GetReadFabricBlockCount() const override;
    QString MakeNewFabricName() const override;
    void AddFabric(Fabric* fabric) override;
    void UpdateColorwayPrintMaterials() override;
    void CollectSelectedElements(std::vector<Element*>& elements) const override;
    void AddSeamLinePair(SeamLinePair* pair) override;
    void UpdateColorwayFabricMaterials() override;
    void UpdateColorwayButtonMaterials() override;
    void UpdateColorwayButtonHoleMaterials() override;
    void UpdateColorwayStitchMaterials() override;
    void DeselectAll() override;
    void ReleaseElement(Element* element) override;

    SeamAllowanceProperty* GetDefaultSeamAllowance() const override;
    Texture* LoadTexture(const QString& path, const QString& folder) override;
    // The library's textures, then its images, that nothing refers to any more.
    void PurgeUnreferencedTextures() override;
    bool KeepSeamLinePair(SeamLinePair* pair) override;
};

} // namespace Velira
