#pragma once

#include "engine/undo/UnReFunction.h"

#include <vector>

namespace Velira {

class Measure;

// Measures shown or hidden together: undo and redo switch the shown flag of each back and forth.
// Making the record, and each undo and redo, hand the measures to the main frame's measure list.
// The measures are not owned; the record must not outlive them.
class UnReShowHideMeasure : public UnReFunction
{
public:
    explicit UnReShowHideMeasure(std::vector<Measure*> changed);

    void Undo() override { Switch(); }
    void Redo() override { Switch(); }

private:
    void Switch();

    std::vector<Measure*> changed;
};

} // namespace Velira
