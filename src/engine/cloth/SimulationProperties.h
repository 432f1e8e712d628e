#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/solver/DeforTarvicProperty.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>

namespace Velira {

// One set of simulation settings: the frame's time step, the number of substeps per frame
// ("Number of Simulation"), the solver threads in use and the solver's parameter block. The
// library keeps one active set, which every simulation step copies into the solver, and the
// presets read from .smp files.
//
// A .smp file is one text record:
//   "Version: 5|^^|" "<time step> <substeps>|^^|" then the 26 values of the parameter block,
// separated by spaces, and a line break. Files before version 5 separate the three parts by line
// breaks, and versions 1 to 3 hold fewer block values (see LoadFromFile). The wind settings of the
// block are not stored.
class SimulationProperties : public SceneObject
{
public:
    // The defaults; the thread count is half the processors, at least 1.
    SimulationProperties();

    // The set every simulation step uses: the one in the service slot (the library's), else a
    // program-wide set of defaults.
    static SimulationProperties& GetActive();

    // Limited to the processors; 0 means 1. The solver threads follow it, and so does the scene's
    // cloth. Returns the count stored.
    uint32_t SetThreadCount(uint32_t count);
    uint32_t GetThreadCount() const { return threadCount; }

    // Clamps the values into their ranges: time step at least 0.001, 1 to 50 substeps, at least
    // one conjugate-gradient iteration, 1 to 5 self-collision iterations.
    void Validate();
    void Apply() override { Validate(); }

    // Writes the version-5 record; false when the file cannot be written (an existing file is then
    // left as it was), with failure (when given) saying why.
    bool Save(const QString& path, QString* failure = nullptr) const;
    // Reads a record of version 1 to 5 (a later version is read as version 5). On success the preset
    // is named after the file (less its last four characters) and the values are validated. A file
    // that cannot be opened changes nothing; a file that is not a well-formed record changes nothing
    // either and is reported with "Failed to load. Corrupted file.". True when read.
    bool LoadFromFile(const QString& path) override;
    // The parsing part of LoadFromFile: the record into this set, all or nothing.
    bool ParseRecord(const QByteArray& text);
    // The bytes Save writes.
    QByteArray ToRecord() const;

    // ---- The settings page's controls -----------------------------------------------------------
    void SetTimeStep(float value);
    void SetNumberOfSimulation(uint32_t value);
    void SetCGFinishCondition(int32_t index) { parameters.cgFinishCondition = index; }
    void SetCGIterationCount(int32_t value) { parameters.cgIterationCount = value == 0 ? 1 : value; }
    void SetCGResidual(float value) { parameters.cgResidual = value; }
    void SetSelfCollisionIterationCount(int32_t value);
    void SetAirDamping(float value) { parameters.airDamping = value; }
    // Gravity points along y: (0, value, 0). The page shows the y component.
    void SetGravity(float value) { parameters.gravity = vec3(0.f, value, 0.f); }
    float GetGravity() const { return parameters.gravity.y; }
    // The solver applies both to its ground before every step.
    void SetGroundCollision(bool value) { parameters.groundCollision = value; }
    void SetGroundHeight(float value) { parameters.groundHeight = value; }
    void SetAvoidanceStiffness(float value) { parameters.avoidanceStiffness = value; }
    // ---------------------------------------------------------------------------------------------

    static constexpr int kVersion = 5;
    static constexpr float kMinimumTimeStep = 0.001f;
    static constexpr uint32_t kMaximumSubsteps = 50;
    static constexpr int32_t kMaximumSelfCollisionIterations = 5;

    QString presetName = QStringLiteral("Normal");
    float timeStep = 0.03333333f;    // seconds per frame
    uint32_t numberOfSimulation = 1; // substeps per frame
    DeforTarvicProperty parameters;

private:
    uint32_t threadCount = 1;
};

} // namespace Velira
