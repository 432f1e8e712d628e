#pragma once

#include <QtCore/QString>

#include <vector>

namespace Velira {

// How one of an avatar's girths or widths is named and which range the avatar editor offers for
// it (millimetres).
struct BodyWidthDefinition
{
    QString name;
    float min = 0.0f;
    float max = 0.0f;

    // The 17 standard girths and widths in the order of a body's width table.
    static std::vector<BodyWidthDefinition> Defaults();
};

} // namespace Velira
