#include "engine/solver/DeforTarvic.h"

#include "engine/solver/GroundTriangle.h"

namespace Velira {

namespace SolverParameterDetail {

// Writes one field of the listed triangles; indices outside the records are skipped.
template <typename Field>
void SetField(std::vector<DeforTarvicTriangle>& records, uint32_t count, const uint32_t* triangles, Field field,
              float value)
{
    if (triangles == nullptr)
        return;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t t = triangles[i];
        if (t < records.size())
            records[t].*field = value;
    }
}

template <typename Field>
void OffsetField(std::vector<DeforTarvicTriangle>& records, uint32_t count, const uint32_t* triangles, Field field,
                 float delta, float lower, float upper)
{
    if (triangles == nullptr)
        return;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t t = triangles[i];
        if (t >= records.size())
            continue;
        float v = records[t].*field + delta;
        if (v < lower)
            v = lower;
        if (v > upper)
            v = upper;
        records[t].*field = v;
    }
}

// A buckling ratio must stay below 1.
inline float ClampBucklingRatio(float value)
{
    return value >= 1.0f ? 0.999f : value;
}

} // namespace SolverParameterDetail

using SolverParameterDetail::OffsetField;
using SolverParameterDetail::SetField;

void DeforTarvic::CopyParameters(const DeforTarvicProperty& source)
{
    parameters = source;
    // The ground follows the settings' height and switch before every step.
    for (Mesh* collider : colliders) {
        if (auto* ground = dynamic_cast<GroundTriangle*>(collider)) {
            ground->SetHeight(parameters.groundHeight);
            ground->collisionEnabled = parameters.groundCollision;
        }
    }
}

void DeforTarvic::SetTriangleDensity(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::density, value);
    ComputeVertexMasses();
}

void DeforTarvic::SetTriangleStretchWeft(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::stretchWeft, value);
}

void DeforTarvic::SetTriangleStretchWarp(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::stretchWarp, value);
}

void DeforTarvic::SetTriangleShear(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::shear, value);
}

void DeforTarvic::SetTriangleBendingWeft(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::bendingWeft, value);
}

void DeforTarvic::SetTriangleBendingWarp(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::bendingWarp, value);
}

void DeforTarvic::SetTriangleBucklingRatioWeft(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::bucklingRatioWeft,
             SolverParameterDetail::ClampBucklingRatio(value));
}

void DeforTarvic::SetTriangleBucklingRatioWarp(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::bucklingRatioWarp,
             SolverParameterDetail::ClampBucklingRatio(value));
}

void DeforTarvic::SetTriangleInternalDamping(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::internalDamping, value);
}

void DeforTarvic::SetTriangleFriction(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::friction, value);
}

void DeforTarvic::SetTriangleBucklingStiffnessWeft(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::bucklingStiffnessWeft, value);
}

void DeforTarvic::SetTriangleBucklingStiffnessWarp(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::bucklingStiffnessWarp, value);
}

void DeforTarvic::SetTriangleShrinkageWeft(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::shrinkageWeft, value);
}

void DeforTarvic::SetTriangleShrinkageWarp(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::shrinkageWarp, value);
}

void DeforTarvic::SetTrianglePressure(uint32_t count, const uint32_t* triangles, float value)
{
    SetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::pressure, value);
}

void DeforTarvic::OffsetTriangleStretchWeft(uint32_t count, const uint32_t* triangles, float delta, float lower,
                                            float upper)
{
    OffsetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::stretchWeft, delta, lower, upper);
}

void DeforTarvic::OffsetTriangleStretchWarp(uint32_t count, const uint32_t* triangles, float delta, float lower,
                                            float upper)
{
    OffsetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::stretchWarp, delta, lower, upper);
}

void DeforTarvic::OffsetTriangleBendingWeft(uint32_t count, const uint32_t* triangles, float delta, float lower,
                                            float upper)
{
    OffsetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::bendingWeft, delta, lower, upper);
}

void DeforTarvic::OffsetTriangleBendingWarp(uint32_t count, const uint32_t* triangles, float delta, float lower,
                                            float upper)
{
    OffsetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::bendingWarp, delta, lower, upper);
}

void DeforTarvic::OffsetTriangleShear(uint32_t count, const uint32_t* triangles, float delta, float lower, float upper)
{
    OffsetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::shear, delta, lower, upper);
}

void DeforTarvic::OffsetTriangleDensity(uint32_t count, const uint32_t* triangles, float delta, float lower,
                                        float upper)
{
    // Masses are not recomputed here; the caller's density setter does that.
    OffsetField(elements.triangleRecords, count, triangles, &DeforTarvicTriangle::density, delta, lower, upper);
}

} // namespace Velira
