#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Velira {

// The set of stitches sewn together along one line, as far as topstitch styles copy and compare
// it: its preset name and preset index. The stitch slots and their puckerings join it with the
// stitch code.
class MultiStitchProperty : public Element
{
public:
    MultiStitchProperty() { type = ElementType::MultiStitchProperty; }
    MultiStitchProperty(const MultiStitchProperty&) = delete;
    MultiStitchProperty& operator=(const MultiStitchProperty&) = delete;
    ~MultiStitchProperty() override = default;

    // Takes over the other's stitch settings; nothing when other is this object.
    void Assign(const MultiStitchProperty& other)
    {
        if (&other == this)
            return;
        presetName = other.presetName;
        presetIndex = other.presetIndex;
    }

    // True when both describe the same stitches.
    static bool IsEqual(const MultiStitchProperty& a, const MultiStitchProperty& b)
    {
        return a.presetName == b.presetName && a.presetIndex == b.presetIndex;
    }

    // Never empty: a property without a preset is "None".
    QString presetName = QStringLiteral("None");
    qint32 presetIndex = 0;
};

} // namespace Velira
