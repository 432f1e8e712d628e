#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

#include <set>
#include <vector>

namespace Velira {

class Fabric;

// What a fabric asks of the program above the material module: the library's names, the patterns
// that use the fabric (for its physical values and face materials), the solver and the main
// window. The library or the pattern editor implements it and registers it; without a host a
// fabric only changes itself.
class IFabricHost
{
public:
    // The physical parameters in the order the setters push them.
    enum class Parameter
    {
        Density,
        StretchWeft,
        StretchWarp,
        Shear,
        BendingWeft,
        BendingWarp,
        BucklingRatioWeft,
        BucklingRatioWarp,
        InternalDamping,
        Friction,
        BucklingStiffnessWeft,
        BucklingStiffnessWarp,
    };

    virtual ~IFabricHost() = default;

    // The library's unique name for an element type made from text, and its next new name
    // ("FABRIC_" and a number for fabrics).
    virtual QString MakeUniqueName(int elementType, const QString& text) = 0;
    virtual QString MakeNewElementName(int elementType) = 0;
    // Hands a changed parameter to every pattern cut from the fabric (or given it by a partial
    // physical property) while the cloth controller holds a built simulation.
    virtual void PushPhysicalParameter(Fabric& fabric, Parameter parameter) = 0;
    // The internal shapes that carry a scaled copy of the fabric derive it again.
    virtual void UpdateScaledFabrics(Fabric& fabric) = 0;
    // Gives the material meshes of the patterns and graphics cut from the fabric their face
    // materials again and redraws the 2D and 3D views.
    virtual void RefreshPatternMaterials(Fabric& fabric) = 0;
    // The main window's fabric list, placement tabs and colorway panel after a rename; the row of
    // a selected fabric; the list entry after a new preview; the page after a roll width change.
    virtual void FabricRenamed(Fabric& fabric) = 0;
    virtual void FabricSelected(Fabric& fabric) = 0;
    virtual void FabricPreviewChanged(Fabric& fabric) = 0;
    virtual void RollWidthChanged(Fabric& fabric) = 0;
    // Whether a pattern other than a piping strip uses the fabric.
    virtual bool IsFabricOnPlaceablePattern(const Fabric& fabric) const = 0;
    // The picture shown for the fabric in lists and in its file's container.
    virtual QImage MakeFabricThumbnail(const Fabric& fabric) = 0;
    // Deletes the materials, textures and images that nobody holds any more.
    virtual void PurgeUnreferencedMaterials() = 0;

    // ---- What the fabric commands ask of the program ----------------------------------------------------
    // Appends the selected (and visible) fabrics of the library's fabric list, in list order.
    virtual void CollectSelectedFabrics(std::vector<Fabric*>& /*fabrics*/) {}
    // Hands the fabric's per-vertex value to every pattern cut from it.
    virtual void PushVertexValueToPatterns(Fabric& /*fabric*/) {}
    // Every pattern using the fabric whose active or frozen flag is set pushes its physical values to
    // the simulation.
    virtual void PushPhysicalPropertiesOfActivePatterns(Fabric& /*fabric*/) {}
    // Every pattern of the fabric (piping strips left out) maps its texture again for faces 0, 1, 2.
    virtual void UpdatePatternMaterialMeshes(Fabric& /*fabric*/) {}
    // The cloth controller's render shapes follow its patterns again, when it has a display list.
    virtual void SyncClothRenderShapes() {}
    // The fabric of every pattern of the pattern editor and of the cloth controller.
    virtual void CollectFabricsOfPatterns(std::set<const Fabric*>& /*fabrics*/) const {}
    // ---------------------------------------------------------------------------------------------------
};

} // namespace Velira
