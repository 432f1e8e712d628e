#pragma once

#include "engine/material/IFabricHost.h"
#include "engine/pattern/line/IFabricHandler.h"

#include <vector>

namespace Velira {

class Pattern;

// What a fabric asks of the program, answered from the library: its names, the pattern editor's
// pieces cut from the fabric (their physical values in the running cloth, their scaled internal
// fabrics, their face materials), the main window's fabric list and the purge of what nobody
// holds. The library keeps it while it lives and the wiring puts it in its service slot.
class LibraryFabricHost final : public IFabricHost
{
public:
    QString MakeUniqueName(int elementType, const QString& text) override;
    QString MakeNewElementName(int elementType) override;
    // Only while the library's cloth controller holds a built solver over its pieces; a piece that
    // has the fabric only in a partial physical-property region, and a piece whose regions offset
    // the density, take all their parameters again so that the region offsets stay applied.
    void PushPhysicalParameter(Fabric& fabric, Parameter parameter) override;
    // Every closed internal shape (not a hole) of the fabric's pieces with a skive fabric takes the
    // piece fabric's values again, the six stiffness and density values scaled to its percentage
    // (kept as the offsets its region adds); the pieces then push their parameters once.
    void UpdateScaledFabrics(Fabric& fabric) override;
    void RefreshPatternMaterials(Fabric& fabric) override;
    void FabricRenamed(Fabric& fabric) override;
    void FabricSelected(Fabric& fabric) override;
    void FabricPreviewChanged(Fabric& fabric) override;
    void RollWidthChanged(Fabric& fabric) override;
    bool IsFabricOnPlaceablePattern(const Fabric& fabric) const override;
    // The swatch of the fabric's current front base texture (none without a swatch).
    QImage MakeFabricThumbnail(const Fabric& fabric) override;
    // A fabric being deleted has let go of its preview texture and image: the unreferenced textures
    // and images go. Materials stay for the next purge: the fabric still holds its own ones here.
    void PurgeUnreferencedMaterials() override;

    void CollectSelectedFabrics(std::vector<Fabric*>& fabrics) override;
    void PushVertexValueToPatterns(Fabric& fabric) override;
    void PushPhysicalPropertiesOfActivePatterns(Fabric& fabric) override;
    void UpdatePatternMaterialMeshes(Fabric& fabric) override;
    void SyncClothRenderShapes() override;
    void CollectFabricsOfPatterns(std::set<const Fabric*>& fabrics) const override;

    // The pieces of the pattern editor, in its order, cut from the fabric or holding it in one of
    // their partial physical-property regions; none without an editor.
    static std::vector<Pattern*> CollectPatternsOfFabric(const Fabric& fabric);
};

// Makes, copies and deletes the fabrics that lines (seam tapes) and internal shapes own, and reads
// the front face material of old piece records into a piece's fabric.
class LibraryFabricHandler final : public IFabricHandler
{
public:
    // A null target becomes a new default fabric; the whole physical record is copied.
    Fabric* CopyPhysicalValues(Fabric* target, const Fabric& source) override;
    void DeleteFabric(Fabric* fabric) override;
    // The record is one material (text form before version 50) read into the fabric's front face
    // material of the current colorway; false without one or for a damaged record.
    bool ReadFrontMaterial(FILE* stream, unsigned int fileVersion, const QString& folder, Fabric& fabric) override;
};

} // namespace Velira
