/*
 * Holds the size arithmetic of a body and moves the whole body to and from its binary record. The
 * accessors for fixed table entries go through HasStandardTables first, so a body with short
 * tables answers 0 or stays unchanged. Joints are snapshots taken by SetJoints or read from a
 * record, and GetJointDistance measures between them. Write and Read must keep the same field
 * order, since the record has no tags to resynchronise on.
 */
#include "engine/avatar/Body.h"

#include "engine/core/Assert.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/scene/Transformer3D.h"

#include <cmath>

namespace Velira {

namespace detail_body {

// Least bytes of one joint entry: an empty name's count and the matrix.
constexpr quint64 kLeastJointBytes = 4 + 16 * 4;

} // namespace detail_body

static_assert(sizeof(vec3) == 12, "a body point is written as three floats");

bool Body::HasStandardTables() const
{
    return vlAssert(lengths.size() >= kStandardLengthCount && widths.size() >= kStandardWidthCount, __FILE__, __LINE__);
}

void Body::GetSizeParameters(std::vector<float>& out) const
{
    out.clear();
    // out is already empty here, so a body with short tables gives an empty vector, not 26 zeros;
    // callers must check the size before indexing.
    if (!HasStandardTables())
        return;
    // Eight lengths, 17 widths and the head length make the 26 entries: To Neck lands at 0, the
    // first width at 8 and Head Length at 25.
    for (const int length :
         {kToNeck, kToWaist, kToHip, kToKnee, kNeckLength, kShoulderWidth, kLeftArmLength, kLeftUpperArmLength})
        out.push_back(lengths[length]);
    out.insert(out.end(), widths.begin(), widths.begin() + kStandardWidthCount);
    out.push_back(lengths[kHeadLength]);
}

void Body::SetArmLength(float millimetres)
{
    if (!HasStandardTables())
        return;
    lengths[kLeftArmLength] = lengths[kRightArmLength] = millimetres;
}

void Body::SetUpperArmLength(float millimetres)
{
    if (!HasStandardTables())
        return;
    lengths[kLeftUpperArmLength] = lengths[kRightUpperArmLength] = millimetres;
}

// index itself is not checked; the named setters pass 0 to 16, which the 17-entry minimum covers.
void Body::SetWidth(int index, float millimetres)
{
    if (HasStandardTables())
        widths[index] = millimetres;
}

float Body::GetWidth(int index) const
{
    return HasStandardTables() ? widths[index] : 0.f;
}

float Body::GetTotalHeight() const
{
    return HasStandardTables() ? lengths[kToNeck] + lengths[kHeadLength] + lengths[kNeckLength] : 0.f;
}

float Body::GetNeckToWaistLength() const
{
    // Both are heights from the floor, so their difference is the stretch between: 1400 and 1050
    // give 350.
    return HasStandardTables() ? lengths[kToNeck] - lengths[kToWaist] : 0.f;
}

void Body::SetJoints(int count, Transformer3D* const* nodes)
{
    joints.clear();
    // Each node pointer is dereferenced, so none may be null. The matrix is a copy: moving a node
    // later does not move the joint.
    for (int i = 0; i < count; ++i)
        joints.push_back({nodes[i]->name, nodes[i]->world});
}

float Body::GetJointDistance(int a, int b) const
{
    if (!vlAssert(a >= 0, __FILE__, __LINE__))
        return 0.f;
    // A segment without a second joint is as long as the neck is high.
    if (b < 0)
        return lengths.size() > kToNeck ? lengths[kToNeck] : 0.f;
    const auto count = static_cast<int>(joints.size());
    if (!vlAssert(a < count && b < count, __FILE__, __LINE__))
        return 0.f;
    const Matrix4& from = joints[static_cast<std::size_t>(a)].matrix;
    const Matrix4& to = joints[static_cast<std::size_t>(b)].matrix;
    const float dx = to.m[12] - from.m[12];
    const float dy = to.m[13] - from.m[13];
    const float dz = to.m[14] - from.m[14];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void Body::Write(FILE* file) const
{
    using namespace detail_body;
    WriteString(file, name);
    BinaryRecord::Write(file, static_cast<quint32>(joints.size()));
    for (const BodyJoint& joint : joints) {
        WriteString(file, joint.name);
        std::fwrite(joint.matrix.m, sizeof(float), 16, file);
    }
    BinaryRecord::WriteList(file, lengths);
    BinaryRecord::WriteList(file, widths);
    BinaryRecord::WriteList(file, points);
}

bool Body::Read(FILE* file, int /*version*/)
{
    using namespace detail_body;
    Body read;
    quint32 jointCount = 0;
    // The count is checked against the bytes left before resize, at 68 bytes a joint, so a damaged
    // count cannot force a huge allocation. Ten joints need at least 680 bytes.
    if (!ReadString(file, read.name) || !BinaryRecord::Read(file, jointCount) ||
        !BinaryRecord::Fits(file, jointCount, kLeastJointBytes))
        return false;
    read.joints.resize(jointCount);
    for (BodyJoint& joint : read.joints) {
        if (!ReadString(file, joint.name) || std::fread(joint.matrix.m, sizeof(float), 16, file) != 16)
            return false;
    }
    if (!BinaryRecord::ReadList(file, read.lengths) || !BinaryRecord::ReadList(file, read.widths) ||
        !BinaryRecord::ReadList(file, read.points))
        return false;
    *this = std::move(read);
    return true;
}

} // namespace Velira
