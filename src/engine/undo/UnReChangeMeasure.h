#pragma once

#include "engine/avatar/IAvatarMeasureUndo.h"
#include "engine/undo/UnReFunctionAvatar.h"

namespace Velira {

// A change of an avatar root's measure list (measures added by a tool or read from a file, or the
// selected ones deleted): undo puts the list and the selection back as they were before, redo as the
// change left them. The measures are the avatar root's; the record must not outlive the root.
class UnReChangeMeasure : public UnReFunctionAvatar
{
public:
    // Made just after the change, so that the root's list is what redo puts back. Asks the main
    // frame to refresh the measure property page.
    explicit UnReChangeMeasure(MeasureListChange change);

    void Undo(Editor2D* /*editor*/) override;
    void Redo(Editor2D* /*editor*/) override;
    // Avatar records, yet dumped without their side.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    const std::vector<Measure*>& GetAddedMeasures() const { return added; }

protected:
    // The same for another of the root's lists.
    UnReChangeMeasure(MeasureListChange change, ElementVector<Measure*> AvatarRoot::*list);

private:
    void Apply(const ElementVector<Measure*>& content, const SelectionList& selection);

    AvatarRoot* root;
    ElementVector<Measure*> AvatarRoot::*list;
    ElementVector<Measure*> oldList;
    ElementVector<Measure*> newList;
    std::vector<Measure*> added;
    SelectionList before;
    SelectionList after;
};

} // namespace Velira
