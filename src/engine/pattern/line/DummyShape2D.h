#pragma once

#include "engine/core/ElementType.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"

#include <QtCore/QString>
#include <cstdio>
#include <vector>

namespace Velira {

class ParametricPoint;
class Pattern;

// A reference outline drawn on a pattern piece that takes part in no simulation and no meshing:
// an imported base line (type 1), a marker standing for a point (3) or a chalk outline drawn on the
// garment (4).
//
// Every point of a placeholder shape is a ParametricChalkPoint: the shape builder makes them for
// element type 31, and the shape record reads every point of such a shape as a chalk point.
class DummyShape2D : public Shape2D
{
public:
    DummyShape2D() { InitializeDummy(1); }
    // A reference outline (or marker, by kind) on the pattern from coordinates and point kinds, its
    // local origin placed at the pattern's.
    DummyShape2D(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds, Pattern* pattern, qint32 kind,
                 bool closed);
    // A reference outline with the positions of every graded size per point.
    DummyShape2D(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds, Pattern* pattern, bool closed,
                 const std::vector<std::vector<vec2>>& sizePositions);
    // A chalk shape through cloth locations picked on the garment, joined in order by straight lines;
    // closed when the last location repeats the first.
    DummyShape2D(Pattern* pattern, const std::vector<ParametricPoint>& locations);
    ~DummyShape2D() override = default;

    // The settings of every constructor: element type 31, a placeholder that keeps no fold, then the
    // colour of its kind.
    void InitializeDummy(qint32 kind)
    {
        InitializeDefaults(false, ElementType::DummyShape2D);
        m_IsDummy = true;
        m_RenderFold = false;
        m_ModificationLevel = 0;
        dummyType = kind;
        dummyTag = 0;
        ResetColor();
    }
    // The colour of a placeholder; chalk outlines take the chalk colour.
    void ResetColor()
    {
        ResetColorToDefault();
        if (dummyType == 4)
            m_Color = AppearanceRgb(QStringLiteral("ChalkShapeColor"));
    }

    // The shape's drawing; a marker adds a cross 5 wide at the centre of its bounds. Nothing while
    // the shape is hidden in 2D.
    using Shape2D::Draw;
    void Draw(int* displayMode, int flags, const vec3& colour) override;
    // A chalk shape on the 3D cloth: each line whose two ends are attached to the same pattern, while
    // that pattern shows its lines in 3D, under the shape's id as pick name.
    void DrawLines3D(float lineWidth) const;
    // Every chalk point takes its place from its cloth anchor again.
    void UpdateChalkPoints();

    // The shape record followed by the kind and the tag.
    void Write(FILE* stream);
    // The record of the file version on the pattern (binary from 50, text before); false when it is
    // damaged (the file is corrupted).
    bool Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& path, int baseIndex);
    // The older separate chalk-shape record (files 240 to 262): chalk points that name their pattern
    // by index in patterns (from baseIndex), then the lines; the shape hangs under the first point's
    // pattern. False when the record is damaged or holds no point.
    bool ReadChalkShape(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns, int baseIndex);

    qint32 dummyType = 1;
    qint32 dummyTag = 0;

private:
    // The owning lists take the outline's points and lines.
    void AdoptOutline();
    bool ReadText(FILE* stream, unsigned int fileVersion, Pattern* pattern);
};

} // namespace Velira
