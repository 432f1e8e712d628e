/*
 * Puts a fabric layer of its own on a shape, as one of two kinds, and pushes the piece's physical
 * properties to the simulation when it does. Both kinds share the pointer m_Fabric;
 * m_UsesDefaultFabric tells them apart, true for a bond and false for a skive. The Switch
 * functions hand the replaced layer to the caller, who keeps it or frees it with
 * DeleteFabricLayer, while the Set functions free it at once. A skive takes its values from the
 * piece's fabric and the shape's stored percentage.
 */
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"

#include <utility>

namespace Velira {

namespace {

// The shape and its piece, or nothing (and a failed check without a piece).
Pattern* PieceOf(Shape2D*& shape, Element* element)
{
    shape = dynamic_cast<Shape2D*>(element);
    if (shape == nullptr)
        return nullptr;
    Pattern* piece = shape->GetPattern();
    vlAssert(piece != nullptr, __FILE__, __LINE__);
    return piece;
}

// A fabric made and freed by the registered handler, as the shape's destructor frees its layer.
Fabric* MakeLayer(const Fabric& values)
{
    // DeleteFabricLayer makes the same choice between handler and plain delete, so the two have to
    // change together.
    if (IFabricHandler* handler = Services::Get<IFabricHandler>())
        return handler->CopyPhysicalValues(nullptr, values);
    auto* layer = new Fabric;
    layer->physical = values.physical;
    return layer;
}

// The layer taken off the shape, for the caller to keep or free.
Fabric* TakeLayer(Shape2D& shape)
{
    Fabric* layer = shape.m_Fabric;
    // Left in place, the pointer would let the shape's destructor free a layer the caller now
    // owns.
    shape.m_Fabric = nullptr;
    return layer;
}

} // namespace

void DeriveSkiveFabric(Fabric& layer, const PatternPhysicalProperty& source, int percent)
{
    PatternPhysicalProperty& p = layer.physical;
    // The values are taken from the source afresh on each call, so repeated changes of the
    // percentage do not compound.
    p.name = source.name;
    p.density = source.density;
    p.stretchWeft = source.stretchWeft;
    p.stretchWarp = source.stretchWarp;
    p.shear = source.shear;
    p.bendingWeft = source.bendingWeft;
    p.bendingWarp = source.bendingWarp;
    p.bucklingRatioWeft = source.bucklingRatioWeft;
    p.bucklingRatioWarp = source.bucklingRatioWarp;
    p.internalDamping = source.internalDamping;
    p.friction = source.friction;
    p.bucklingStiffnessWeft = source.bucklingStiffnessWeft;
    p.bucklingStiffnessWarp = source.bucklingStiffnessWarp;
    const float factor = static_cast<float>(percent) * 0.01f - 1.f;
    for (float* value : {&p.density, &p.stretchWeft, &p.stretchWarp, &p.shear, &p.bendingWeft, &p.bendingWarp})
        *value *= factor;
}

bool IsBond(Element* element)
{
    const auto* shape = dynamic_cast<const Shape2D*>(element);
    return shape != nullptr && shape->m_Fabric != nullptr && shape->m_UsesDefaultFabric;
}

bool IsSkive(Element* element)
{
    const auto* shape = dynamic_cast<const Shape2D*>(element);
    return shape != nullptr && shape->m_Fabric != nullptr && !shape->m_UsesDefaultFabric;
}

Fabric* SwitchBond(Element* element, bool on)
{
    Shape2D* shape = nullptr;
    Pattern* piece = PieceOf(shape, element);
    if (piece == nullptr)
        return nullptr;
    // Switching off takes away this kind alone: on a skive it returns null and leaves the layer
    // where it is.
    if (!on)
        return IsBond(shape) ? TakeLayer(*shape) : nullptr;
    shape->m_UsesDefaultFabric = true;
    Fabric bonded;
    bonded.physical.SetBondedLayerValues();
    Fabric* previous = TakeLayer(*shape);
    shape->m_Fabric = MakeLayer(bonded);
    piece->PushPhysicalPropertiesToSimulation();
    return previous;
}

void SetBond(Element* element, bool on)
{
    DeleteFabricLayer(SwitchBond(element, on));
}

Fabric* SwitchSkive(Element* element, bool on)
{
    Shape2D* shape = nullptr;
    Pattern* piece = PieceOf(shape, element);
    if (piece == nullptr)
        return nullptr;
    if (!on)
        return IsSkive(shape) ? TakeLayer(*shape) : nullptr;
    shape->m_UsesDefaultFabric = false;
    Fabric* previous = TakeLayer(*shape);
    if (piece->HasFabric())
        shape->m_Fabric = MakeLayer(*piece->GetFabric());
    else
        shape->m_Fabric = MakeLayer(Fabric());
    // This needs the new layer in place, since it returns early without one. It also does the push
    // to the simulation, so none follows here.
    SetSkivePercent(shape, shape->m_FabricPercent);
    return previous;
}

void SetSkive(Element* element, bool on)
{
    DeleteFabricLayer(SwitchSkive(element, on));
}

// The pointer in the result still belongs to the shape; reading it this way transfers nothing.
ShapeFabricLayer GetFabricLayer(const Shape2D& shape)
{
    return {shape.m_Fabric, shape.m_UsesDefaultFabric, shape.m_FabricPercent};
}

// The record leaves with the layer the shape had, so a second call with the same record restores
// the first state. Whoever holds the record then owns that layer.
void ExchangeFabricLayer(Shape2D& shape, ShapeFabricLayer& layer)
{
    std::swap(shape.m_Fabric, layer.fabric);
    std::swap(shape.m_UsesDefaultFabric, layer.usesDefaultFabric);
    std::swap(shape.m_FabricPercent, layer.percent);
    if (Pattern* piece = shape.GetPattern())
        piece->PushPhysicalPropertiesToSimulation();
}

void DeleteFabricLayer(Fabric* layer)
{
    if (layer == nullptr)
        return;
    if (IFabricHandler* handler = Services::Get<IFabricHandler>())
        handler->DeleteFabric(layer);
    else
        delete layer;
}

int GetSkivePercent(Element* element)
{
    const auto* shape = dynamic_cast<const Shape2D*>(element);
    return shape != nullptr ? shape->m_FabricPercent : 0;
}

void SetSkivePercent(Element* element, int percent)
{
    auto* shape = dynamic_cast<Shape2D*>(element);
    if (shape == nullptr || shape->m_Fabric == nullptr)
        return;
    Pattern* piece = shape->GetPattern();
    if (!vlAssert(piece != nullptr, __FILE__, __LINE__))
        return;
    // The percentage is kept even when the piece has no fabric; the layer's values then stay as
    // they are.
    shape->m_FabricPercent = percent;
    if (piece->HasFabric())
        DeriveSkiveFabric(*shape->m_Fabric, piece->GetFabric()->physical, percent);
    piece->PushPhysicalPropertiesToSimulation();
}

} // namespace Velira
