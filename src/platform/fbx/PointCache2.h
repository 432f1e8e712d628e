#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace Velira {

// A point cache 2 file: a fixed header, then every point's position for each sample, samples one
// after another (little-endian floats). Sample s stands at frame startFrame + s * sampleRate.
struct PointCache2
{
    float startFrame = 0.0f;
    // Frames from one sample to the next.
    float sampleRate = 1.0f;
    std::uint32_t pointCount = 0;
    std::uint32_t sampleCount = 0;
    // pointCount * 3 floats for each sample.
    std::vector<float> positions;
};

// False, with the reason, for bytes that are not a complete point cache 2 file: a wrong header, a
// rate that is not a positive number, or fewer positions than the header announces.
bool ReadPointCache2(const QByteArray& bytes, PointCache2& cache, QString& error);
// The file's bytes; the positions must hold pointCount * 3 floats for each sample.
QByteArray WritePointCache2(const PointCache2& cache);

} // namespace Velira
