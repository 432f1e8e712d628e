#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace Velira {

// How one of an avatar's lengths is named, which range the avatar editor offers for it
// (millimetres) and which joints it moves when bodies are blended: with pivotMode the listed
// joints are blended relative to the first one.
struct BodyLengthDefinition
{
    QString name;
    std::vector<int32_t> joints;
    bool pivotMode = false;
    float min = 0.0f;
    float max = 0.0f;

    // The 11 standard lengths in the order of a body's length table, without joints.
    static std::vector<BodyLengthDefinition> Defaults();
};

} // namespace Velira
