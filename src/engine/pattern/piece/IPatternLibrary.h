#pragma once

namespace Velira {

class Fabric;
class FabricShape2D;

// What pattern pieces ask of the element library above them: its fabric list and its list of
// fabric-carrying shapes. The library implements it and registers it; without one, new pieces take no
// fabric and nothing is handed to a library.
class IPatternLibrary
{
public:
    virtual ~IPatternLibrary() = default;

    // The fabric last made current in the library's fabric list; none while the list is empty.
    virtual Fabric* GetCurrentFabric() const = 0;
    // Position of the fabric in the library's fabric list, -1 when it is not there.
    virtual int IndexOfFabric(const Fabric* fabric) const = 0;
    // Gives the shape's meshes the colorway materials of its fabric and keeps the shape in the
    // library's shape list.
    virtual void AddFabricShape(FabricShape2D* shape) = 0;

    static IPatternLibrary* Get() { return registered; }
    static void Register(IPatternLibrary* library) { registered = library; }

private:
    static inline IPatternLibrary* registered = nullptr;
};

} // namespace Velira
