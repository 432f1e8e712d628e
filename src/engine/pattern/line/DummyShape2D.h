#pragma once

#include "engine/core/ElementType.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

// A reference outline drawn on a pattern piece that takes part in no simulation and no meshing:
// an imported base line (type 1), a marker standing for a point (3) or a chalk outline drawn on the
// garment (4).
class DummyShape2D : public Shape2D
{
public:
    DummyShape2D() { InitializeDummy(1); }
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

    qint32 dummyType = 1;
    qint32 dummyTag = 0;
};

} // namespace Velira
