#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace Velira {

// Stand-in until Avatar size definitions: the members the body-space blending reads.
// One length of an avatar's size: its name, the joints it moves (the first is the pivot when
// pivotMode is set) and the range the avatar editor offers, in millimetres.
class BodyLengthDefinition
{
public:
    QString name;
    std::vector<std::int32_t> joints;
    bool pivotMode = false;
    float min = 0.0f;
    float max = 0.0f;
};

} // namespace Velira
