#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace Velira {

// The part of an avatar's skinned mesh that follows one joint: its vertices with their skin weight
// for that joint, the joints whose frame and distance the body-space blending uses, and the girth
// or width that governs it. A vertex may belong to several segments.
class BodySegment
{
public:
    BodySegment() = default;
    BodySegment(const BodySegment&) = default;
    BodySegment& operator=(const BodySegment&) = default;
    virtual ~BodySegment() = default;

    // The segment record: name, vertex count and vertices, weight count and weights, joint0, joint1,
    // widthIndex (little-endian). The two counts are separate and need not agree.
    void Write(FILE* file) const;
    // Replaces every member by the record read. A negative joint index is told to the user ("Joint
    // Index 0 is less than zero.", "Joint Index 1 is less than zero.") and kept as read. A record cut
    // short, or a count larger than the bytes left, makes it false and leaves the segment as it was.
    bool Read(FILE* file);

    QString name;                        // the joint whose skin weights made the segment
    std::vector<std::uint32_t> vertices; // skinned-mesh vertex indices
    std::vector<float> weights;          // per vertex: its skin weight for the segment's joint
    std::int32_t joint0 = -1;            // body joint the vertices are blended in
    std::int32_t joint1 = -1;            // second joint: joint0 to joint1 is the length; negative: To Neck
    std::uint32_t widthIndex = 0;        // girth and width table entry governing the segment
};

} // namespace Velira
