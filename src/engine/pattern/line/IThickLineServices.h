#pragma once

#include <QtCore/QtGlobal>

namespace Velira {

class IBandRegion;
class SeamAllowanceProperty;
class ThickParametricLine;
class TopStitchStyleProperty;

// What the thick lines ask of the seam module and the element library above them: band regions
// built from seam-allowance presets, and the shared topstitch styles they hold references on.
// The seam module registers it; without it no band is built and no style is looked up.
class IThickLineServices
{
public:
    virtual ~IThickLineServices() = default;

    // A new band region of the kind for line from the preset, its geometry built; none when it
    // could not be made. The caller owns it.
    virtual IBandRegion* CreatePropertyRegion(ThickParametricLine& line, SeamAllowanceProperty* property,
                                              int regionKind) = 0;
    // The puckering type of the preset's puckering property.
    virtual int GetPuckeringType(const SeamAllowanceProperty& property) const = 0;
    // One more, one less reference of a holder on a style.
    virtual void AddStyleReference(TopStitchStyleProperty* style) = 0;
    virtual void ReleaseStyle(TopStitchStyleProperty* style) = 0;
    // The style new thick lines start with, or none.
    virtual TopStitchStyleProperty* GetDefaultStyle() const = 0;
    // The style's position among the styles a garment file saves (0 when it is not among them),
    // and the style at such a stored position (none when no style is there).
    virtual qint32 GetSavedStyleIndex(const TopStitchStyleProperty* style) const = 0;
    virtual TopStitchStyleProperty* GetStyleBySavedIndex(qint32 index) const = 0;

    static IThickLineServices* Get() { return registered; }
    static void Register(IThickLineServices* services) { registered = services; }

private:
    static inline IThickLineServices* registered = nullptr;
};

} // namespace Velira
