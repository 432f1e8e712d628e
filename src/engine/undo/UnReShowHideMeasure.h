#pragma once

#include "engine/undo/UnReFunctionAvatar.h"

#include <vector>

namespace Velira {

class Measure;

// Measures shown or hidden together: undo and redo switch the shown flag of each back and forth.
// Making the record, and each undo and redo, hand the measures to the main frame's measure list.
// The measures are not owned; the record must not outlive them.
class UnReShowHideMeasure : public UnReFunctionAvatar
{
public:
    explicit UnReShowHideMeasure(std::vector<Measure*> changed);

    void Undo(Editor2D* /*editor*/) override { Switch(); }
    void Redo(Editor2D* /*editor*/) override { Switch(); }
    // Avatar records, yet dumped without their side.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

private:
    void Switch();

    std::vector<Measure*> changed;
};

} // namespace Velira
