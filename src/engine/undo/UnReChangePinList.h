#pragma once

#include "engine/cloth/ClothPinListChange.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

// Pins created, removed or toggled at cloth vertices. Undo and redo exchange the kept pin lists
// with the live ones (the kept ones are always those that are not live), bind the pins to their
// meshes again and restore the selection before (undo) or after (redo) the command.
//
// The record is the last owner of the pins the command made. Destroyed while the command is in
// effect it hands each of them to the owned list of the piece or line that shows it (the list
// frees it with its owner); destroyed undone, or for a pin no list shows any more, it deletes it.
class UnReChangePinList : public UnReFunctionCloth
{
public:
    UnReChangePinList(Editor2D* editor, ClothPinListChange change);
    ~UnReChangePinList() override;
    UnReChangePinList(const UnReChangePinList&) = delete;
    UnReChangePinList& operator=(const UnReChangePinList&) = delete;

    void Undo(Editor2D* editor) override { Apply(editor, m_Change.selectionBefore, false); }
    void Redo(Editor2D* editor) override { Apply(editor, m_Change.selectionAfter, true); }
    void Print(QByteArray& out) const override;

    const ClothPinListChange& GetChange() const { return m_Change; }
    bool IsDone() const { return m_Done; }

private:
    void Apply(Editor2D* editor, const SelectionList& selection, bool done);

    ClothPinListChange m_Change;
    bool m_Done = true;
};

// Every pin of some pieces was released: undo and redo exchange the kept lists with the live ones
// and refresh the pinned vertices; the selection stays.
class UnReReleaseAllPins : public UnReFunctionCloth
{
public:
    UnReReleaseAllPins(Editor2D* editor, ClothPinListChange change);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    void Print(QByteArray& out) const override;

private:
    ClothPinListChange m_Change;
};

// Pins attached to the avatar: undo lets them go and puts their vertices back, redo attaches them
// again. Nothing without a cloth controller.
class UnReAttachPins : public UnReFunctionCloth
{
public:
    UnReAttachPins(Editor2D* editor, ClothPinAttachment attached);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void Print(QByteArray& out) const override;

private:
    ClothPinAttachment m_Attached;
};

// Pins detached from the avatar: undo attaches them again, redo detaches them.
class UnReDetachPins : public UnReFunctionCloth
{
public:
    UnReDetachPins(Editor2D* editor, ClothPinAttachment detached);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

private:
    ClothPinAttachment m_Detached;
};

} // namespace Velira
