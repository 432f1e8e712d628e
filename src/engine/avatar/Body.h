#pragma once

#include "engine/avatar/BodyLengthDefinition.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QString>

#include <cstdio>
#include <vector>

namespace Velira {

class Transformer3D;

// One joint of a sampled body: the joint node's name and its world transform in that shape
// (column by column, translation in elements 12, 13 and 14).
struct BodyJoint
{
    QString name;
    Matrix4 matrix;
};

// The size model of an avatar in one shape: the joints, the length table, the girth and width table
// and the position of every vertex of the main skin controller's mesh. Lengths, girths and widths
// are millimetres; the heights among the lengths are measured from the floor.
//
// The standard tables hold 11 lengths and 17 girths and widths (the indices below). The accessors
// that name a fixed entry need tables of at least that size; on a shorter table they fail the
// consistency check and read or write nothing rather than reach past the end.
class Body
{
public:
    // Length table.
    static constexpr int kToHip = 0;
    static constexpr int kToWaist = 1;
    static constexpr int kToNeck = 2;
    static constexpr int kToKnee = 3;
    static constexpr int kNeckLength = 4;
    static constexpr int kHeadLength = 5;
    static constexpr int kShoulderWidth = 6;
    static constexpr int kLeftArmLength = 7;
    static constexpr int kRightArmLength = 8;
    static constexpr int kLeftUpperArmLength = 9;
    static constexpr int kRightUpperArmLength = 10;
    static constexpr int kStandardLengthCount = 11;
    // Girth and width table: Head, Neck, Upper Chest, Upper Back, Chest, Waist, Hip, Bicep, Elbow,
    // Forearm, Wrist, Hand, Thigh, Knee, Calf, Ankle, Foot.
    static constexpr int kStandardWidthCount = 17;
    // Entries of the size-parameter vector through which editors, undo records and size requests
    // exchange a body's sizes.
    static constexpr int kSizeParameterCount = 26;

    Body() = default;
    Body(const Body&) = default;
    Body& operator=(const Body&) = default;
    virtual ~Body() = default;

    // The 26 sizes in their exchange order: To Neck, To Waist, To Hip, To Knee, Neck Length,
    // Shoulder Width, arm length, upper arm length, the 17 girths and widths, Head Length. The right
    // arm has no entries of its own: the left values stand for both arms.
    void GetSizeParameters(std::vector<float>& out) const;

    // Both arms.
    void SetArmLength(float millimetres);
    void SetUpperArmLength(float millimetres);

    void SetHeadWidth(float millimetres) { SetWidth(0, millimetres); }
    void SetNeckWidth(float millimetres) { SetWidth(1, millimetres); }
    void SetUpperChestWidth(float millimetres) { SetWidth(2, millimetres); }
    void SetUpperBackWidth(float millimetres) { SetWidth(3, millimetres); }
    void SetChestWidth(float millimetres) { SetWidth(4, millimetres); }
    void SetWaistWidth(float millimetres) { SetWidth(5, millimetres); }
    void SetHipWidth(float millimetres) { SetWidth(6, millimetres); }
    void SetBicepWidth(float millimetres) { SetWidth(7, millimetres); }
    void SetElbowWidth(float millimetres) { SetWidth(8, millimetres); }
    void SetForearmWidth(float millimetres) { SetWidth(9, millimetres); }
    void SetWristWidth(float millimetres) { SetWidth(10, millimetres); }
    void SetHandWidth(float millimetres) { SetWidth(11, millimetres); }
    void SetThighWidth(float millimetres) { SetWidth(12, millimetres); }
    void SetKneeWidth(float millimetres) { SetWidth(13, millimetres); }
    void SetCalfWidth(float millimetres) { SetWidth(14, millimetres); }
    void SetAnkleWidth(float millimetres) { SetWidth(15, millimetres); }
    void SetFootWidth(float millimetres) { SetWidth(16, millimetres); }

    // To Neck + Head Length + Neck Length.
    float GetTotalHeight() const;
    // To Neck - To Waist.
    float GetNeckToWaistLength() const;
    float GetHeadWidth() const { return GetWidth(0); }
    float GetNeckWidth() const { return GetWidth(1); }
    float GetUpperChestWidth() const { return GetWidth(2); }
    float GetUpperBackWidth() const { return GetWidth(3); }
    float GetChestWidth() const { return GetWidth(4); }
    float GetWaistWidth() const { return GetWidth(5); }
    float GetHipWidth() const { return GetWidth(6); }
    float GetBicepWidth() const { return GetWidth(7); }
    float GetElbowWidth() const { return GetWidth(8); }
    float GetForearmWidth() const { return GetWidth(9); }
    float GetWristWidth() const { return GetWidth(10); }
    float GetHandWidth() const { return GetWidth(11); }
    float GetThighWidth() const { return GetWidth(12); }
    float GetKneeWidth() const { return GetWidth(13); }
    float GetCalfWidth() const { return GetWidth(14); }
    float GetAnkleWidth() const { return GetWidth(15); }
    float GetFootWidth() const { return GetWidth(16); }

    // Replaces the joints by the given nodes' names and current world transforms, in that order
    // (the main skin controller's joint order).
    void SetJoints(int count, Transformer3D* const* nodes);
    // Distance between the translations of joints a and b. A negative b stands for a segment
    // without a second joint, measured by the To Neck height. a must be a joint index, and so must
    // b when it is not negative; otherwise the consistency check fails and the result is 0.
    float GetJointDistance(int a, int b) const;

    // The body record: name, joints (name and 16 floats each), lengths, girths and widths, points,
    // each list after its 32-bit count, little-endian. The version does not change the layout.
    void Write(FILE* file) const;
    // Replaces every member by the record read. A record cut short, or a count larger than the bytes
    // left, makes it false and leaves the body as it was.
    bool Read(FILE* file, int version);

    // ---- Body-space blending (BodyBlendJoints.cpp) ------------------------------------------------
    // Moves this body's joints to its lengths, blended from four sample bodies (low row and low
    // column, low row and high column, high row and low column, high row and high column) with
    // row factor r and column factor c. Definitions go with the lengths, one each, in order; a
    // later length sees the joints already placed for the earlier ones. The shoulder width blends
    // across all four samples relative to its pivot joint; every other length blends between the
    // two samples of the low column by a factor of its own that meets its wanted value.
    void BlendJoints(float r, float c, const Body& lowLow, const Body& lowHigh, const Body& highLow,
                     const Body& highHigh, const std::vector<BodyLengthDefinition>& definitions);
    // ---------------------------------------------------------------------------------------------

    // ---- Size fitting ---------------------------------------------------------------------------
    // Name, joints, lengths, widths and points become copies of other's.
    void Assign(const Body& other) { *this = other; }
    // ---------------------------------------------------------------------------------------------

    QString name = QStringLiteral("Unnamed");
    std::vector<BodyJoint> joints;
    std::vector<float> lengths;
    std::vector<float> widths;
    std::vector<vec3> points;

private:
    bool HasStandardTables() const;
    void SetWidth(int index, float millimetres);
    float GetWidth(int index) const;
};

} // namespace Velira
