#include "engine/garment/GarmentSelection.h"

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/PatternVertexSelection.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/SymmetricElement.h"
#include "engine/seam/Basting.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"

namespace Velira {

namespace detail_garment_selection {

bool BitAt(const std::vector<bool>& bits, std::size_t index)
{
    return index < bits.size() && bits[index];
}

// Selects a stored part alone (its mirror twin keeps its own state) or deselects it.
void ApplyPartBit(SymmetricElement* part, bool selectedBit)
{
    if (part == nullptr)
        return;
    if (selectedBit)
        part->SelectSelfOnly();
    else
        part->Deselect();
}

void RestoreShape(const SelectedElement& entry, Shape2D& shape)
{
    for (std::size_t i = 0; i < shape.m_PointList.size(); ++i)
        ApplyPartBit(shape.m_PointList[i], BitAt(entry.pointBits, i));

    std::size_t curved = 0;
    for (std::size_t j = 0; j < shape.m_LineList.size(); ++j) {
        Line* line = shape.m_LineList[j];
        if (line == nullptr)
            continue;
        ApplyPartBit(line, BitAt(entry.lineBits, j));
        if (!line->IsCurved())
            continue;
        static const std::vector<bool> noBits;
        const std::vector<bool>& bits =
            curved < entry.controlPointBits.size() ? entry.controlPointBits[curved] : noBits;
        ++curved;
        for (std::size_t k = 0; k < line->m_ControlPoints.size(); ++k)
            ApplyPartBit(line->m_ControlPoints[k], BitAt(bits, k));
    }
}

} // namespace detail_garment_selection

void RestoreSelection(const SelectedElement& entry)
{
    Element* live = entry.GetElement();
    if (live == nullptr)
        return;

    if (auto* pin = dynamic_cast<Pin*>(live)) {
        pin->SelectWithClothItems();
        return;
    }

    // A seam-line pair's seam lines are entries of their own (one side may be selected alone): the
    // pair takes back its own flag only.
    if (auto* pair = dynamic_cast<SeamLinePair*>(live)) {
        if (pair->userSeam)
            pair->Element::Select();
        return;
    }
    // So are a stitch's lines along the seam.
    if (auto* stitch = dynamic_cast<SeamLineStitchPair*>(live)) {
        stitch->Element::Select();
        return;
    }

    // Buttons and buttonholes: only the placement points; the button's own flag stays.
    if (auto* button = dynamic_cast<ButtonBase*>(live)) {
        for (std::size_t k = 0; k < button->placements.size(); ++k) {
            if (detail_garment_selection::BitAt(entry.placementBits, k))
                button->SelectPlacement(static_cast<int>(k));
            else
                button->DeselectPlacement(static_cast<int>(k));
        }
        return;
    }

    auto* shape = dynamic_cast<Shape2D*>(live);
    const bool isButtonStyle = live->type == ElementType::ButtonHeadStyle || live->type == ElementType::ButtonHoleStyle;
    if (shape == nullptr || isButtonStyle) {
        if (auto* symmetric = dynamic_cast<SymmetricElement*>(live))
            symmetric->SelectSelfOnly();
        else
            live->Select();
        return;
    }

    // A shape's parts are restored; the shape's own flag stays as it is.
    if (auto* pattern = dynamic_cast<PatternVertexSelection*>(live)) {
        pattern->ClearSelectionItems();
        pattern->AddToVertexSelection(entry.vertexIds);
    }
    detail_garment_selection::RestoreShape(entry, *shape);
}

} // namespace Velira
