/*
 * Writes a record's basic dump line, naming its run-time type.
 */
#include "engine/undo/UnReFunction.h"

#include <typeinfo>

namespace Velira {

void UnReFunction::Print(QByteArray& out) const
{
    out += "O ";
    out += typeid(*this).name();
    out += "\n";
}

} // namespace Velira
