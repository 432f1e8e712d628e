#pragma once

#include <QtCore/QString>

namespace Velira {

// Stand-in until Avatar size definitions: the members the body-space blending reads.
// One girth or width of an avatar's size: its name and range in millimetres.
class BodyWidthDefinition
{
public:
    QString name;
    float min = 0.0f;
    float max = 0.0f;
};

} // namespace Velira
