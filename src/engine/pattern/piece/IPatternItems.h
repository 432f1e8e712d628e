#pragma once

namespace Velira {

class FabricShape2D;
class Pattern;
class Shape2D;

// The items on a pattern piece whose kinds live above the pattern module: graphics and buttonholes
// (element type 24) and texture-editing shapes (type 25). Their modules implement it and register
// it; without one, copies of a piece leave those items out and buttonholes are not drawn.
class IPatternItems
{
public:
    virtual ~IPatternItems() = default;

    // A new graphic (a printed graphic, or a buttonhole when the source is one) equal to source,
    // owned by the piece owner.
    virtual FabricShape2D* CopyGraphic(const FabricShape2D& source, Pattern& owner) = 0;
    // A new texture-editing shape equal to source, for the piece owner.
    virtual Shape2D* CopyTextureShape(const Shape2D& source, Pattern& owner) = 0;
    // Draws a buttonhole in the 2D window.
    virtual void DrawButtonHole2D(FabricShape2D& buttonHole, int drawMode) = 0;

    static IPatternItems* Get() { return registered; }
    static void Register(IPatternItems* items) { registered = items; }

private:
    static inline IPatternItems* registered = nullptr;
};

} // namespace Velira
