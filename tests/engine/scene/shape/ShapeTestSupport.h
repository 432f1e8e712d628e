/*
 * Helpers for shape tests: one builds the first two sources of a shape, two convert between value
 * lists and raw arrays, and FailedChecks counts message boxes while it is installed.
 */
#pragma once

#include "engine/core/MessageBoxService.h"
#include "engine/scene/shape/Shape.h"

#include <initializer_list>
#include <vector>

namespace ShapeTestSupport {

// Records failed consistency checks instead of ending the test program.
class FailedChecks : public Velira::MessageBoxService
{
public:
    // Nested objects must end in reverse order, because each puts back the service it found.
    FailedChecks() { previous = Velira::InstallMessageBoxService(this); }
    ~FailedChecks() override { Velira::InstallMessageBoxService(previous); }
    int Run(const Velira::MessageBoxRequest&) override
    {
        ++boxes;
        return 0;
    }
    void RequestProgramEnd() override { ++endRequests; }

    int boxes = 0;
    int endRequests = 0;

private:
    Velira::MessageBoxService* previous = nullptr;
};

inline float* Floats(std::initializer_list<float> values)
{
    // Allocated with new[] and not freed here.
    auto* data = new float[values.size()];
    std::copy(values.begin(), values.end(), data);
    return data;
}

inline std::vector<unsigned int> List(const unsigned int* list, unsigned int n)
{
    // A null list gives an empty vector, so a comparison fails instead of reading through null.
    return list != nullptr ? std::vector<unsigned int>(list, list + n) : std::vector<unsigned int>();
}

// A shape with the given positions as source 0 (position source) and a normal source 1.
inline void AddPositionAndNormalSources(Velira::Shape& shape, std::initializer_list<float> positions)
{
    const auto count = static_cast<unsigned int>(positions.size() / 3);
    // The roles below use fixed source numbers, so the shape must not have sources yet.
    shape.sources.push_back(new Velira::Source(3, count, Floats(positions)));
    shape.SetPositionSource(0);
    shape.sources.push_back(new Velira::Source(3, count, new float[count * 3]()));
    shape.SetNormalSource(1);
}

} // namespace ShapeTestSupport
