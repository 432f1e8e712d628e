#pragma once

#include "engine/avatar/IAvatarMeasureUndo.h"
#include "engine/undo/UnReFunctionAvatar.h"

namespace Velira {

// A change of an avatar root's measure list (measures added by a tool or read from a file, or the
// selected ones deleted). The record keeps the list of the state that is not live; undo and redo
// exchange it with the root's list, then restore the selection from before (after) the change, let
// the 3D view revalidate its pick and show the measure tree with the first selected measure. The
// measures are the avatar root's; the record must not outlive the root.
class UnReChangeMeasure : public UnReFunctionAvatar
{
public:
    // Made just after the change, so that the root's list is what redo puts back. The main frame
    // lists the measures as the change left them (a deleted one leaves the measure tree, an added
    // one joins it) and shows the page of the first selected one listed.
    explicit UnReChangeMeasure(MeasureListChange change);

    void Undo(Editor2D* editor) override { Apply(editor, before); }
    void Redo(Editor2D* editor) override { Apply(editor, after); }
    // Avatar records, yet dumped without their side.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    const std::vector<Measure*>& GetAddedMeasures() const { return added; }

protected:
    // The same for another of the root's lists.
    UnReChangeMeasure(MeasureListChange change, ElementVector<Measure*> AvatarRoot::*list);

    // Right after each exchange: the avatar-tape record discards the cloth's simulation data.
    virtual void AfterExchange() {}

private:
    void Apply(Editor2D* editor, const SelectionList& selection);

    AvatarRoot* root;
    ElementVector<Measure*> AvatarRoot::*list;
    // The root's list of the state that is not live.
    ElementVector<Measure*> kept;
    std::vector<Measure*> added;
    SelectionList before;
    SelectionList after;
};

} // namespace Velira
