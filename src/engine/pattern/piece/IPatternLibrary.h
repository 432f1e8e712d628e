#pragma once

#include <QtCore/QString>

#include <utility>
#include <vector>

namespace Velira {

class Element;
class Fabric;
class FabricShape2D;
class SeamLinePair;

// What pattern pieces ask of the element library above them: its fabric list and its list of
// fabric-carrying shapes. The library implements it and registers it; without one, new pieces take no
// fabric and nothing is handed to a library.
class IPatternLibrary
{
public:
    virtual ~IPatternLibrary() = default;

    // The fabric last made current in the library's fabric list; none while the list is empty.
    virtual Fabric* GetCurrentFabric() const = 0;
    // Position of the fabric in the library's fabric list, -1 when it is not there.
    virtual int IndexOfFabric(const Fabric* fabric) const = 0;
    // Position of the fabric in the fabric block of the garment being written (what a piece record
    // stores: the reader finds the block's fabrics from its fabric base on), -1 when the block does
    // not hold it. Without a block of its own, the position in the fabric list.
    virtual int IndexOfSavedFabric(const Fabric* fabric) const { return IndexOfFabric(fabric); }
    // Gives the shape's meshes the colorway materials of its fabric and keeps the shape in the
    // library's shape list.
    virtual void AddFabricShape(FabricShape2D* shape) = 0;

    // ---- What reading garment files asks of the library ----------------------------------------
    // Forgets a shape handed over with AddFabricShape (a piece whose record could not be read).
    virtual void RemoveFabricShape(FabricShape2D* shape) = 0;
    // The number of fabrics in the library's list and the fabric at a position of it (none outside).
    virtual int GetFabricCount() const = 0;
    virtual Fabric* GetFabric(int index) const = 0;
    // The number of fabrics the fabric block of the garment being read holds; -1 when unknown.
    virtual int GetReadFabricBlockCount() const { return -1; }
    // The name of a new fabric: "FABRIC_" and one more than the highest number of the fabrics named
    // so, or "Default_Fabric" while the library has no fabric.
    virtual QString MakeNewFabricName() const = 0;
    // Takes the fabric over into the library's list (without an undo step).
    virtual void AddFabric(Fabric* fabric) = 0;
    // Rebuilds every colorway's print materials from the graphics of every pattern.
    virtual void UpdateColorwayPrintMaterials() = 0;
    // ---------------------------------------------------------------------------------------------

    // ---- The current selection, for piece clicks ------------------------------------------------
    // Appends every selected element of the library's garment.
    virtual void CollectSelectedElements(std::vector<Element*>& /*elements*/) const {}
    // ---------------------------------------------------------------------------------------------

    // ---- Seams and colorways after pieces were merged ----------------------------------------
    // Keeps the pair in the library's seam-line pairs and takes a reference on it.
    virtual void AddSeamLinePair(SeamLinePair* /*pair*/) {}
    // Rebuild every colorway's material lists of fabrics, buttons, buttonholes and stitches (the
    // graphics' are UpdateColorwayPrintMaterials).
    virtual void UpdateColorwayFabricMaterials() {}
    virtual void UpdateColorwayButtonMaterials() {}
    virtual void UpdateColorwayButtonHoleMaterials() {}
    virtual void UpdateColorwayStitchMaterials() {}
    // ---------------------------------------------------------------------------------------------

    // ---- What undo records of library elements ask -------------------------------------------
    // Deselects every element, a line's selected part included, and what the 3D tool and the cloth
    // picked with it.
    virtual void DeselectAll() {}
    // Drops one reference on the element, deletes the styles, materials, textures and images
    // nobody holds any more and refills the style list from its store.
    virtual void ReleaseElement(Element* /*element*/) {}
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
