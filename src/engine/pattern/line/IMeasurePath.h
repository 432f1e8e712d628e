#pragma once

namespace Velira {

// What an anchor on an avatar measure (tape) asks of the measure; the avatar's measures implement
// it.
class IMeasurePath
{
public:
    virtual ~IMeasurePath() = default;

    // 1 plus the number of consecutive pairs of path points at least 0.1 apart.
    virtual int CountDistinctPoints() const = 0;
};

} // namespace Velira
