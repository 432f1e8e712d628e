#pragma once

#include <QtCore/QtGlobal>

namespace Velira {

// The per-piece simulation parameters of a pattern piece and its activity state. A piece is active
// (Active set), frozen (Frozen set, Active cleared) or deactivated (neither). Copying copies the
// five values and both flags.
class PatternDynamicsProperties
{
public:
    virtual ~PatternDynamicsProperties() = default;

    virtual bool IsActive() const { return Active; }
    virtual bool IsDeactivated() const { return !Active && !Frozen; }
    virtual bool IsFrozen() const { return Frozen; }

    float ShrinkageWeft = 1.f; // factor, 1 = none
    float ShrinkageWarp = 1.f;
    qint32 Layer = 0;                // collision layer of the piece's triangles
    float SimulationThickness = 3.f; // collision thickness, mm
    float Pressure = 0.f;
    bool Active = true;
    bool Frozen = false;
};

} // namespace Velira
