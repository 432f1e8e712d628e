#include "engine/solver/DeforTarvicParameterLine.h"

#include "engine/core/util/TextRecordScanner.h"

namespace Velira {

namespace detail_parameterline {

bool ReadSwitch(TextRecordScanner& in, bool& out)
{
    int value = 0;
    if (!in.ReadInt(value))
        return false;
    out = value != 0;
    return true;
}

} // namespace detail_parameterline

void WriteParameterLine(const DeforTarvicProperty& p, QByteArray& out)
{
    const auto number = [&out](float value) { out += FormatFloatField(value) + ' '; };
    const auto integer = [&out](int value) { out += QByteArray::number(value) + ' '; };
    const auto flag = [&out](bool value) { out += value ? "1 " : "0 "; };
    for (float value : {p.timeStep, p.storedValueA, p.airDamping, p.storedValueB, p.storedVector.x, p.storedVector.y,
                        p.storedVector.z, p.gravity.x, p.gravity.y, p.gravity.z})
        number(value);
    integer(p.cgIterationCount);
    integer(p.selfCollisionIterationCount);
    integer(p.cgFinishCondition);
    number(p.cgResidual);
    for (bool value : {p.proximityVertexTriangle, p.proximityEdgeEdge, p.intersectionResolution, p.extraSolvePass,
                       p.selfCollisionTriangleVertex, p.selfCollisionEdgeEdge, p.avatarCollisionTriangleVertex,
                       p.avatarCollisionVertexTriangle, p.layerBasedCollision, p.groundCollision})
        flag(value);
    number(p.groundHeight);
    out += FormatFloatField(p.avoidanceStiffness) + '\n';
}

bool ReadParameterLine(DeforTarvicProperty& parameters, TextRecordScanner& in, int version)
{
    using namespace detail_parameterline;
    DeforTarvicProperty p = parameters;
    for (float* value : {&p.timeStep, &p.storedValueA, &p.airDamping, &p.storedValueB, &p.storedVector.x,
                         &p.storedVector.y, &p.storedVector.z, &p.gravity.x, &p.gravity.y, &p.gravity.z}) {
        if (!in.ReadFloat(*value))
            return false;
    }
    if (!in.ReadInt(p.cgIterationCount) || !in.ReadInt(p.selfCollisionIterationCount) ||
        !in.ReadInt(p.cgFinishCondition) || !in.ReadFloat(p.cgResidual))
        return false;
    for (bool* value : {&p.proximityVertexTriangle, &p.proximityEdgeEdge, &p.intersectionResolution, &p.extraSolvePass,
                        &p.selfCollisionTriangleVertex, &p.selfCollisionEdgeEdge, &p.avatarCollisionTriangleVertex,
                        &p.avatarCollisionVertexTriangle, &p.layerBasedCollision}) {
        // The avatar-cloth vertex-triangle switch came with version 2.
        if (value == &p.avatarCollisionVertexTriangle && version <= 1) {
            *value = false;
            continue;
        }
        if (!ReadSwitch(in, *value))
            return false;
    }
    if (version >= 3) {
        if (!ReadSwitch(in, p.groundCollision) || !in.ReadFloat(p.groundHeight))
            return false;
        if (version >= 4 && !in.ReadFloat(p.avoidanceStiffness))
            return false;
    } else {
        p.groundCollision = true;
        p.groundHeight = 0.f;
    }
    p.wind = parameters.wind;
    parameters = p;
    return true;
}

} // namespace Velira
