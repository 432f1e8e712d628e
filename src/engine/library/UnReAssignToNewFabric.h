#pragma once

#include "engine/core/FabricLibrary.h"
#include "engine/library/FabricAssignment.h"
#include "engine/library/LibraryUndoStep.h"

#include <vector>

namespace Velira {

class Fabric;
class FabricShape2D;

// Undo step of giving pattern pieces a new fabric: undo gives each piece its old fabric and texture
// frame back and puts back the shown fabric list and the current fabric from before, redo does the
// opposite. The new fabric stays alive through one reference of the step; once the step goes, the
// purge deletes it unless something else holds it.
class UnReAssignToNewFabric : public LibraryUndoStep
{
public:
    UnReAssignToNewFabric(FabricLibrary shownFabrics, Fabric* newFabric, Fabric* currentFabricBefore,
                          std::vector<Fabric*> oldFabrics, std::vector<FabricShape2D*> pieces, SelectionList before,
                          SelectionList after);
    ~UnReAssignToNewFabric() override;
    UnReAssignToNewFabric(const UnReAssignToNewFabric&) = delete;
    UnReAssignToNewFabric& operator=(const UnReAssignToNewFabric&) = delete;

    void Undo() override;
    void Redo() override;

private:
    void Exchange(const SelectionList& selection);

    FabricLibrary m_ShownFabrics;
    Fabric* m_NewFabric = nullptr;
    Fabric* m_CurrentFabric = nullptr;
    FabricAssignment m_Assignment;
};

// Undo step of giving shapes a fabric that the library already has: undo and redo swap each shape's
// fabric, texture frame and the fabrics' base texture sizes with the kept ones.
class UnReChangeFabric : public LibraryUndoStep
{
public:
    UnReChangeFabric(std::vector<Fabric*> oldFabrics, std::vector<FabricShape2D*> shapes);
    ~UnReChangeFabric() override;
    UnReChangeFabric(const UnReChangeFabric&) = delete;
    UnReChangeFabric& operator=(const UnReChangeFabric&) = delete;

    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

private:
    void Exchange();
    // The fabric list, colorways, property page and views after the shapes changed fabric.
    static void Refresh();

    FabricAssignment m_Assignment;
};

// Undo step of giving shapes a fabric read from a fabric file. loadedFabrics holds the fabric the
// load added to the library, or nothing when an equal fabric of the shown list was used instead;
// the step keeps one reference on each and lets the purge take them once it goes.
class UnReLoadFabric : public LibraryUndoStep
{
public:
    UnReLoadFabric(FabricLibrary shownFabrics, std::vector<Fabric*> loadedFabrics, std::vector<Fabric*> oldFabrics,
                   std::vector<FabricShape2D*> shapes, SelectionList before, SelectionList after);
    ~UnReLoadFabric() override;
    UnReLoadFabric(const UnReLoadFabric&) = delete;
    UnReLoadFabric& operator=(const UnReLoadFabric&) = delete;

    void Undo() override { Exchange(m_SelectionBefore); }
    void Redo() override { Exchange(m_SelectionAfter); }

private:
    void Exchange(const SelectionList& selection);

    FabricLibrary m_ShownFabrics;
    std::vector<Fabric*> m_LoadedFabrics;
    FabricAssignment m_Assignment;
};

} // namespace Velira
