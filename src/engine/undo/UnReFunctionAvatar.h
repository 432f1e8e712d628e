#pragma once

#include "engine/undo/UnReFunction.h"

namespace Velira {

// The base of the records of avatar edits. The editor takes them off its stack as a group when the
// avatar changes; they survive the clearing of the garment.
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
