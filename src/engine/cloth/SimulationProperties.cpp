/*
 * Keeps one set of simulation settings within its limits and converts it to and from a text
 * record. Loading reads a size-limited file, parses it into temporaries, commits them together and
 * then clamps the result through the setters. ToRecord and ParseRecord must agree on field order
 * and separators. Thread counts take a separate path: they go to OpenMP and the current cloth
 * controller, and are not part of the record.
 */
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/Services.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Messages.h"
#include "engine/core/util/TextRecordScanner.h"
#include "engine/solver/DeforTarvicParameterLine.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <omp.h>

#include <algorithm>
#include <string_view>

namespace Velira {

namespace detail_simulationproperties {

// A settings record is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaximumRecordSize = 64 * 1024;

} // namespace detail_simulationproperties

using namespace detail_simulationproperties;

SimulationProperties::SimulationProperties()
{
    name = QStringLiteral("Simulation Property");
    // On a single processor 1 / 2 gives 0, which the maximum raises to 1. The call also sets the
    // OpenMP and current cloth thread counts.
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
    // Stores what OpenMP reports back rather than the request. With 8 processors, a request for 12
    // is cut to 8 before it is set.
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
    // The version must come first, because ParseRecord picks the separator by it.
    QByteArray record = "Version: " + QByteArray::number(kVersion) + "|^^|" + FormatFloatField(timeStep) + ' ' +
                        QByteArray::number(numberOfSimulation) + "|^^|";
    WriteParameterLine(parameters, record);
    return record;
}

bool SimulationProperties::Save(const QString& path, QString* failure) const
{
    return ReplacingFile::WriteFile(path, ToRecord(), failure);
}

bool SimulationProperties::ParseRecord(const QByteArray& text)
{
    TextRecordScanner in(text);
    int version = 0;
    float step = 0.f;
    int substeps = 0;
    // The record's parts are separated by "|^^|" from version 5 on, by line breaks before.
    const auto separator = [&in, &version]() { return in.Match(version > 4 ? std::string_view("|^^|") : " "); };
    // The separator lambda holds version by reference, so it may run only after ReadInt has filled
    // it. Negative substeps are refused here because the later unsigned cast would turn -1 into
    // 4294967295.
    if (!in.Match("Version:") || !in.ReadInt(version) || version < 0 || !separator() || !in.ReadFloat(step) ||
        !in.ReadInt(substeps) || substeps < 0 || !separator())
        return false;
    // Starting from the current block keeps the present value of any field ReadParameterLine
    // leaves alone.
    DeforTarvicProperty block = parameters;
    if (!ReadParameterLine(block, in, version) || !in.AtEnd())
        return false;
    // Nothing is assigned until the whole text has matched. Ranges are not enforced here: 0
    // substeps parse, and Validate later makes them 1.
    timeStep = step;
    numberOfSimulation = static_cast<uint32_t>(substeps);
    parameters = block;
    return true;
}

bool SimulationProperties::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The extra byte reveals an oversized file without reading all of it.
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
