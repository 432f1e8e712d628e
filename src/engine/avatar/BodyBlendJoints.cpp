/*
 * Places a body's joints to suit its lengths by blending the joint matrices of four sample bodies.
 * Definitions are worked through in order and joints are written in place, so a pivot moved by one
 * length carries the joints that a later length hangs on it. Pivot lengths blend transforms
 * relative to the pivot, while the others blend the sample matrices directly. A bad joint index is
 * reported and skipped, and the remaining joints are still placed.
 */
#include "engine/avatar/Body.h"

#include "engine/core/Assert.h"
#include "engine/core/Messages.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Velira {

namespace BodyBlendJointsDetail {

// Whether joint is an index into this body's joints and into every sample's.
bool IsJointOfAll(std::int32_t joint, const Body& body, std::initializer_list<const Body*> samples)
{
    if (joint < 0 || static_cast<size_t>(joint) >= body.joints.size())
        return false;
    return std::all_of(samples.begin(), samples.end(),
                       [joint](const Body* sample) { return static_cast<size_t>(joint) < sample->joints.size(); });
}

// The transform of joint relative to pivot in a sample.
Matrix4 Relative(const Body& sample, std::int32_t pivot, std::int32_t joint)
{
    // This expresses the joint in the pivot's frame; multiplying it by another body's pivot matrix
    // puts the joint in the same relation to that pivot.
    return Matrix4Inverse(sample.joints[static_cast<size_t>(pivot)].matrix) *
           sample.joints[static_cast<size_t>(joint)].matrix;
}

} // namespace BodyBlendJointsDetail

using namespace BodyBlendJointsDetail;

void Body::BlendJoints(float r, float c, const Body& lowLow, const Body& lowHigh, const Body& highLow,
                       const Body& highHigh, const std::vector<BodyLengthDefinition>& definitions)
{
    // Definition i belongs to length i, so equal sizes are what lets LengthFactor index lengths[i]
    // unchecked.
    if (!vlAssert(definitions.size() == lengths.size(), __FILE__, __LINE__))
        return;
    const std::initializer_list<const Body*> samples = {&lowLow, &lowHigh, &highLow, &highHigh};
    // Where this body's length i lies between the low column's two samples, within [-5, 5]; 0
    // when the samples agree (a sample without the length counts it as 0).
    auto LengthFactor = [&](size_t i) {
        const float low = i < lowLow.lengths.size() ? lowLow.lengths[i] : 0.0f;
        const float high = i < highLow.lengths.size() ? highLow.lengths[i] : 0.0f;
        if (std::fabs(high - low) < 0.000001f)
            return 0.0f;
        // With samples of 700 and 900, a wanted 850 gives 0.75. A wanted 2000 would give 6.5 and
        // is held at 5, so closely spaced samples cannot throw the joints far away.
        return std::clamp((lengths[i] - low) / (high - low), -5.0f, 5.0f);
    };
    for (size_t i = 0; i < definitions.size(); ++i) {
        const BodyLengthDefinition& definition = definitions[i];
        const bool shoulder = definition.name == QStringLiteral("Shoulder Width");
        // The shoulder width takes the pivot path by its name, even when pivotMode is not set.
        if (shoulder || definition.pivotMode) {
            if (definition.joints.empty())
                continue;
            const std::int32_t pivot = definition.joints.front();
            if (!IsJointOfAll(pivot, *this, samples)) {
                ShowMessage(QStringLiteral("Invalid pivot joint index."));
                continue;
            }
            const float f = shoulder ? 0.0f : LengthFactor(i);
            // Taken by value before the loop, so every joint of this length hangs on the same
            // pivot even if the pivot's index appears again in the list. The loop starts at 1
            // because the pivot itself stays put.
            const Matrix4 pivotMatrix = joints[static_cast<size_t>(pivot)].matrix;
            for (size_t k = 1; k < definition.joints.size(); ++k) {
                const std::int32_t joint = definition.joints[k];
                if (!IsJointOfAll(joint, *this, samples)) {
                    ShowMessage(QStringLiteral("Invalid joint index."));
                    continue;
                }
                Matrix4 relative;
                if (shoulder) {
                    const Matrix4 lowColumn =
                        Matrix4Interpolate(Relative(lowLow, pivot, joint), Relative(highLow, pivot, joint), r);
                    const Matrix4 highColumn =
                        Matrix4Interpolate(Relative(lowHigh, pivot, joint), Relative(highHigh, pivot, joint), r);
                    // r has blended between the rows within each column; c now blends between the
                    // two columns. Only this length uses r, c and the high column's matrices.
                    relative = Matrix4Interpolate(lowColumn, highColumn, c);
                } else {
                    relative = Matrix4Interpolate(Relative(lowLow, pivot, joint), Relative(highLow, pivot, joint), f);
                }
                joints[static_cast<size_t>(joint)].matrix = pivotMatrix * relative;
            }
            continue;
        }
        const float f = LengthFactor(i);
        for (const std::int32_t joint : definition.joints) {
            if (!IsJointOfAll(joint, *this, samples)) {
                ShowMessage(QStringLiteral("Invalid joint index."));
                continue;
            }
            // The result comes from the samples alone, so it overwrites whatever an earlier length
            // did to this joint.
            joints[static_cast<size_t>(joint)].matrix = Matrix4Interpolate(
                lowLow.joints[static_cast<size_t>(joint)].matrix, highLow.joints[static_cast<size_t>(joint)].matrix, f);
        }
    }
}

} // namespace Velira
