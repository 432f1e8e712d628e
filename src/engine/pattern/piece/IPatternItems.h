#pragma once

#include "engine/core/math/Matrix.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <cstdio>
#include <vector>

namespace Velira {

class FabricLibrary;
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

    // ---- The graphics and button heads of garment files --------------------------------------
    // What a graphic record is read against: the pieces already listed before the file, the folder
    // of the file, the index base of the shape records, the garment's fabric list with the
    // library's fabric count before the file, the buttonhole-style base and whether equal fabrics
    // of old files are shared (0) or not (1).
    struct GraphicRecordBases
    {
        qint32 startPosition = 0;
        QString folder;
        int indexBase = 0;
        FabricLibrary* fabrics = nullptr;
        int fabricBase = 0;
        int buttonHoleStyleBase = 0;
        int redundantFabricAnswer = 0;
    };
    // Writes the record of a graphic (a printed graphic's, or a buttonhole's).
    virtual void WriteGraphic(FILE* /*stream*/, const FabricShape2D& /*graphic*/) {}
    // A new graphic (a buttonhole with buttonHole) on the pattern, read from its record; none when
    // the record is damaged or the graphics cannot be read here. The caller takes it over.
    virtual FabricShape2D* ReadGraphic(FILE* /*stream*/, unsigned int /*fileVersion*/, bool /*buttonHole*/,
                                       Pattern& /*pattern*/, const GraphicRecordBases& /*bases*/)
    {
        return nullptr;
    }
    // A new button head of the pattern block, to read its own record into; none when buttons cannot
    // be made here. The caller takes it over.
    virtual Pattern* CreateButtonHead() { return nullptr; }
    // Once every piece of the block is listed, a buttonhole read with a piece's graphics takes its
    // pieces (pieces as listed, the first at firstIndex of the file); false when its records name
    // none of them (the block is damaged).
    virtual bool ResolveButtonHole(FabricShape2D& /*buttonHole*/, unsigned int /*fileVersion*/,
                                   const std::vector<Pattern*>& /*pieces*/, qint32 /*firstIndex*/)
    {
        return true;
    }
    // ---------------------------------------------------------------------------------------------

    // ---- Buttonholes following their piece -----------------------------------------------------
    // A buttonhole whose local matrix was just carried over to the piece's new matrix places itself
    // again from the piece's matrix before and after the change.
    virtual void PlaceButtonHoleAfterPatternChange(FabricShape2D& /*buttonHole*/, const Matrix3& /*before*/,
                                                   const Matrix3& /*after*/)
    {}
    // ---------------------------------------------------------------------------------------------

    // ---- Graphics taken over from a symmetric twin --------------------------------------------
    // A new printed graphic, the mirror image of source across the line from axisStart to axisEnd
    // (global coordinates), owned by the piece owner; none when graphics cannot be made here.
    virtual FabricShape2D* MirrorGraphic(const FabricShape2D& /*source*/, const vec2& /*axisStart*/,
                                         const vec2& /*axisEnd*/, Pattern& /*owner*/)
    {
        return nullptr;
    }
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
