#include "engine/cloth/SimulationProperties.h"
#include "engine/core/Services.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Messages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Velira {

namespace detail_simulationproperties {

// A settings record is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaximumRecordSize = 64 * 1024;
// The widest number a record holds: "%f" of the largest float has 46 characters.
constexpr int kMaximumNumberWidth = 64;
constexpr int kMaximumIntegerWidth = 11;

QByteArray Number(float value)
{
    return QByteArray::number(value, 'f', 6);
}

// A cursor over the record's bytes that reads the record's pieces, each within its width.
class RecordReader
{
public:
    explicit RecordReader(const QByteArray& text) : text(text) {}

    void SkipSpace()
    {
        while (position < text.size() && IsSpace(text[position]))
            ++position;
    }
    // The literal, right here (no space skipped).
    bool Expect(const char* literal)
    {
        const QByteArray expected(literal);
        if (text.mid(position, expected.size()) != expected)
            return false;
        position += expected.size();
        return true;
    }
    // Space, then a finite decimal number.
    bool ReadFloat(float& out)
    {
        const QByteArray token = Token("+-.0123456789eE", kMaximumNumberWidth);
        bool ok = false;
        const float value = token.toFloat(&ok);
        if (!ok || !std::isfinite(value))
            return false;
        out = value;
        return true;
    }
    // Space, then an int32 in decimal.
    bool ReadInt(int32_t& out)
    {
        const QByteArray token = Token("+-0123456789", kMaximumIntegerWidth);
        bool ok = false;
        const int value = token.toInt(&ok);
        if (!ok)
            return false;
        out = value;
        return true;
    }
    // The separator between the record's parts: "|^^|" from version 5 on, a line break before.
    bool Separator(int version)
    {
        if (version > 4)
            return Expect("|^^|");
        SkipSpace();
        return true;
    }
    // Only space is left.
    bool AtEnd()
    {
        SkipSpace();
        return position == text.size();
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    // The run of allowed characters after the space; empty when longer than width.
    QByteArray Token(const char* allowed, int width)
    {
        SkipSpace();
        const qsizetype start = position;
        while (position < text.size() && std::strchr(allowed, text[position]) != nullptr && text[position] != '\0') {
            if (position - start >= width)
                return {};
            ++position;
        }
        return text.mid(start, position - start);
    }

    const QByteArray& text;
    qsizetype position = 0;
};

// The block's switches are stored as 0 and 1; any other number reads as 1.
bool ReadSwitch(RecordReader& reader, bool& out)
{
    int32_t value = 0;
    if (!reader.ReadInt(value))
        return false;
    out = value != 0;
    return true;
}

} // namespace detail_simulationproperties

using namespace detail_simulationproperties;

SimulationProperties::SimulationProperties()
{
    name = QStringLiteral("Simulation Property");
    SetThreadCount(static_cast<uint32_t>(std::max(1, omp_get_num_procs() / 2)));
}

SimulationProperties& SimulationProperties::GetActive()
{
    static SimulationProperties defaults;
    SimulationProperties* active = Services::Get<SimulationProperties>();
    return active != nullptr ? *active : defaults;
}

uint32_t SimulationProperties::SetThreadCount(uint32_t count)
{
    const auto processors = static_cast<uint32_t>(std::max(1, omp_get_num_procs()));
    count = std::min(count, processors);
    omp_set_num_threads(count == 0 ? 1 : static_cast<int>(count));
    threadCount = static_cast<uint32_t>(std::max(1, omp_get_max_threads()));
    if (ClothController* cloth = ClothController::Current())
        cloth->SetThreadCount(static_cast<int>(threadCount));
    return threadCount;
}

void SimulationProperties::Validate()
{
    SetTimeStep(timeStep);
    SetNumberOfSimulation(numberOfSimulation);
    SetCGIterationCount(parameters.cgIterationCount);
    SetSelfCollisionIterationCount(parameters.selfCollisionIterationCount);
}

void SimulationProperties::SetTimeStep(float value)
{
    timeStep = std::max(value, kMinimumTimeStep);
}

void SimulationProperties::SetNumberOfSimulation(uint32_t value)
{
    numberOfSimulation = std::clamp<uint32_t>(value, 1, kMaximumSubsteps);
}

void SimulationProperties::SetSelfCollisionIterationCount(int32_t value)
{
    parameters.selfCollisionIterationCount = std::clamp<int32_t>(value, 1, kMaximumSelfCollisionIterations);
}

QByteArray SimulationProperties::ToRecord() const
{
    const DeforTarvicProperty& p = parameters;
    const auto flag = [](bool value) { return QByteArray(value ? "1" : "0"); };
    QByteArrayList block{Number(p.timeStep),
                         Number(p.storedValueA),
                         Number(p.airDamping),
                         Number(p.storedValueB),
                         Number(p.storedVector.x),
                         Number(p.storedVector.y),
                         Number(p.storedVector.z),
                         Number(p.gravity.x),
                         Number(p.gravity.y),
                         Number(p.gravity.z),
                         QByteArray::number(p.cgIterationCount),
                         QByteArray::number(p.selfCollisionIterationCount),
                         QByteArray::number(p.cgFinishCondition),
                         Number(p.cgResidual),
                         flag(p.proximityVertexTriangle),
                         flag(p.proximityEdgeEdge),
                         flag(p.intersectionResolution),
                         flag(p.extraSolvePass),
                         flag(p.selfCollisionTriangleVertex),
                         flag(p.selfCollisionEdgeEdge),
                         flag(p.avatarCollisionTriangleVertex),
                         flag(p.avatarCollisionVertexTriangle),
                         flag(p.layerBasedCollision),
                         flag(p.groundCollision),
                         Number(p.groundHeight),
                         Number(p.avoidanceStiffness)};
    return "Version: " + QByteArray::number(kVersion) + "|^^|" + Number(timeStep) + ' ' +
           QByteArray::number(numberOfSimulation) + "|^^|" + block.join(' ') + '\n';
}

bool SimulationProperties::Save(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray record = ToRecord();
    if (file.write(record) != record.size())
        return false;
    return file.commit();
}

bool SimulationProperties::ParseRecord(const QByteArray& text)
{
    RecordReader in(text);
    int32_t version = 0;
    float step = 0.f;
    int32_t substeps = 0;
    if (!in.Expect("Version:") || !in.ReadInt(version) || version < 0 || !in.Separator(version) ||
        !in.ReadFloat(step) || !in.ReadInt(substeps) || substeps < 0 || !in.Separator(version))
        return false;
    DeforTarvicProperty p = parameters;
    float* const floats[] = {&p.timeStep,       &p.storedValueA,   &p.airDamping, &p.storedValueB, &p.storedVector.x,
                             &p.storedVector.y, &p.storedVector.z, &p.gravity.x,  &p.gravity.y,    &p.gravity.z};
    for (float* value : floats) {
        if (!in.ReadFloat(*value))
            return false;
    }
    if (!in.ReadInt(p.cgIterationCount) || !in.ReadInt(p.selfCollisionIterationCount) ||
        !in.ReadInt(p.cgFinishCondition) || !in.ReadFloat(p.cgResidual))
        return false;
    // The avatar-cloth vertex-triangle switch came with version 2.
    bool* const switches[] = {&p.proximityVertexTriangle,
                              &p.proximityEdgeEdge,
                              &p.intersectionResolution,
                              &p.extraSolvePass,
                              &p.selfCollisionTriangleVertex,
                              &p.selfCollisionEdgeEdge,
                              &p.avatarCollisionTriangleVertex,
                              &p.avatarCollisionVertexTriangle,
                              &p.layerBasedCollision};
    for (bool* value : switches) {
        if (value == &p.avatarCollisionVertexTriangle && version < 2) {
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
    if (!in.AtEnd())
        return false;
    timeStep = step;
    numberOfSimulation = static_cast<uint32_t>(substeps);
    const WindProperty wind = parameters.wind;
    parameters = p;
    parameters.wind = wind;
    return true;
}

bool SimulationProperties::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.read(kMaximumRecordSize + 1);
    if (text.size() > kMaximumRecordSize || !ParseRecord(text)) {
        ShowMessage(QCoreApplication::translate("SimulationProperties", "Failed to load. Corrupted file."));
        return false;
    }
    presetName = QFileInfo(path).fileName();
    presetName.chop(4);
    Validate();
    return true;
}

} // namespace Velira
