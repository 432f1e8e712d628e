#include "engine/core/selection/SelectedElement.h"

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/PatternVertexSelection.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/SymmetricElement.h"
#include "engine/seam/Basting.h"

namespace Velira {

namespace detail_selection {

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

bool SameBits(const std::vector<bool>& first, const std::vector<bool>& second)
{
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i >= second.size() || first[i] != second[i])
            return false;
    }
    return true;
}

bool SameEntry(const SelectedElement& a, const SelectedElement& b)
{
    if (a.GetElement() != b.GetElement())
        return false;
    if (!SameBits(a.pointBits, b.pointBits) || !SameBits(a.lineBits, b.lineBits))
        return false;
    for (std::size_t i = 0; i < a.controlPointBits.size(); ++i) {
        if (i >= b.controlPointBits.size() || !SameBits(a.controlPointBits[i], b.controlPointBits[i]))
            return false;
    }
    if (!SameBits(a.placementBits, b.placementBits))
        return false;
    return a.vertexIds == b.vertexIds;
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

} // namespace detail_selection

SelectedElement::SelectedElement(Element* selectedElement)
    : element(selectedElement), elementId(selectedElement != nullptr ? selectedElement->id : 0)
{}

SelectedElement::~SelectedElement() = default;

Element* SelectedElement::GetElement() const
{
    if (element == nullptr || !ElementIdMap::IsLive(element, elementId))
        return nullptr;
    return element;
}

void SelectedElement::Restore() const
{
    Element* live = GetElement();
    if (live == nullptr)
        return;

    if (auto* pin = dynamic_cast<Pin*>(live)) {
        pin->SelectWithClothItems();
        return;
    }

    // Buttons and buttonholes: only the placement points; the button's own flag stays.
    if (auto* button = dynamic_cast<ButtonBase*>(live)) {
        for (std::size_t k = 0; k < button->placements.size(); ++k) {
            if (detail_selection::BitAt(placementBits, k))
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
        pattern->AddToVertexSelection(vertexIds);
    }
    detail_selection::RestoreShape(*this, *shape);
}

bool IsSameSelection(const SelectionList& first, const SelectionList& second)
{
    if (first.size() != second.size())
        return false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (!detail_selection::SameEntry(first[i], second[i]))
            return false;
    }
    return true;
}

bool SelectionHasClothItems(const SelectionList& selection)
{
    for (const SelectedElement& entry : selection) {
        Element* live = entry.GetElement();
        if (live == nullptr)
            continue;
        if (live->type == ElementType::PatternOutline || live->type == ElementType::SeamLinePair ||
            dynamic_cast<Piping*>(live) != nullptr || dynamic_cast<Basting*>(live) != nullptr)
            return true;
    }
    return false;
}

} // namespace Velira
