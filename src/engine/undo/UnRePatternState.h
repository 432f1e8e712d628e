#pragma once

#include "engine/pattern/piece/PatternList.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class Pattern;
class Piping;
class Shape2D;

// The order of the editor's pattern list changed. m_Patterns holds the order that is not live;
// undo and redo put back the 2D tree of their side, then exchange the order with the editor's.
class UnReChangeOrder : public UnReFunction
{
public:
    UnReChangeOrder(const PatternList& patternsBefore, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                    std::unique_ptr<HierarchyDeposit> hierarchyAfter);
    ~UnReChangeOrder() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override;

    PatternList m_Patterns;
    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;

private:
    void Exchange(Editor2D* editor);
};

// Shapes locked or unlocked by one command: undo gives every listed shape the flag it had before,
// redo the value the command set. The command lists shapes whose flag already had that value too,
// so undo must not simply invert. Afterwards the pattern editor shows the textured fill unless the
// first listed shape is locked.
class UnReShapeLockState : public UnReFunctionCloth
{
public:
    // lockedBefore[i] is the flag of shapes[i] before the command; the command set locked on all.
    UnReShapeLockState(Editor2D* editor, std::vector<Shape2D*> shapes, std::vector<bool> lockedBefore, bool locked);

    void Undo(Editor2D* editor) override { Apply(editor, true); }
    void Redo(Editor2D* editor) override { Apply(editor, false); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<Shape2D*> m_Shapes;
    std::vector<bool> m_LockedBefore;
    bool m_Locked = false;

private:
    void Apply(Editor2D* editor, bool before);
};

// Patterns strengthened or released: each undo and redo gives every pattern the kept value and
// keeps the other one.
class UnReStrengthenPattern : public UnReFunctionCloth
{
public:
    // strengthenedBefore is the value the patterns had before the change.
    UnReStrengthenPattern(Editor2D* editor, const PatternList& patterns, bool strengthenedBefore);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    PatternList m_Patterns;
    bool m_Strengthened = false;
};

// Patterns switched between triangle and quad meshing. Undo gives the pattern at position i of the
// editor's pattern list (of the recorded list without editor) the before bit i, redo the after bit;
// positions beyond the recorded bits are left alone. The synchronisation at level 5 meshes them
// again.
class UnReTriQuadConversion : public UnReFunctionCloth
{
public:
    UnReTriQuadConversion(Editor2D* editor, const PatternList& patterns, std::vector<bool> quadBefore,
                          std::vector<bool> quadAfter);

    void Undo(Editor2D* editor) override { OnAfterChange(editor, true); }
    void Redo(Editor2D* editor) override { OnAfterChange(editor, false); }
    void OnAfterChange(Editor2D* editor, bool undo) override;
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    PatternList m_Patterns;
    std::vector<bool> m_QuadBefore;
    std::vector<bool> m_QuadAfter;
};

// Patterns shown or hidden in the 3D window. m_ShownBits holds the state that is not live; a
// pattern without render shape is left alone and records false.
class UnReShowHide3DPattern : public UnReFunctionCloth
{
public:
    UnReShowHide3DPattern(Editor2D* editor, std::vector<Pattern*> shapes, std::vector<bool> shownBefore);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<Pattern*> m_Shapes;
    std::vector<bool> m_ShownBits;
};

// Pipings shown or hidden in the 3D window, the same toggle over the pipings and their strips.
class UnReShowHide3DPiping : public UnReFunctionCloth
{
public:
    UnReShowHide3DPiping(Editor2D* editor, std::vector<Piping*> pipings, std::vector<bool> shownBefore);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<Piping*> m_Pipings;
    std::vector<bool> m_ShownBits;
};

} // namespace Velira
