#pragma once

#include "engine/undo/UnReFunction.h"

namespace Velira {

// The base of the records of avatar edits, which the editor can take off its stack apart from the
// garment's records.
class UnReFunctionAvatar : public UnReFunction
{
public:
    void Print(QByteArray& out) const override
    {
        UnReFunction::Print(out);
        out += "- Avatar\n";
    }
};

} // namespace Velira
