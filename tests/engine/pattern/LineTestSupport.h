#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/pattern/line/Line.h"

#include <vector>

namespace PatternTest {

// A line whose samples are given directly (a polyline standing for a curve of the kind), with its
// arc-length parameters.
struct Polyline
{
    explicit Polyline(const std::vector<Velira::vec2>& samples,
                      Velira::LineKind kind = Velira::LineKind::CubicCurve)
        : start(samples.front(), false), end(samples.back(), false)
    {
        line.InitBetween(&start, &end, static_cast<qint32>(kind), Velira::ElementGID());
        line.m_Samples = samples;
        line.UpdateSampleParameters(Velira::Matrix3::Identity());
    }
    Velira::Point start;
    Velira::Point end;
    Velira::Line line;
};

} // namespace PatternTest
