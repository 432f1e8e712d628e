#pragma once

#include <vector>

namespace Velira {

class Element;
class Fabric;
class PatternPhysicalProperty;
class Shape2D;

// The property controls of the pattern and internal-shape pages call these for every element they
// are bound to; elements that are no shape, or not of the kind a control edits, are left alone.

// "Fold Strength", 0 to 100: the fold strength of an internal shape times 5, truncated.
int GetFoldStrengthLevel(Element* element);
void SetFoldStrengthLevel(Element* element, int level);
// "Fold Angle", 0 to 360 degrees, stored as the fold value sin((angle - 180) / 360 pi).
int GetFoldAngle(Element* element);
void SetFoldAngle(Element* element, float degrees);
// "Fold Rendering": the flag, and the simulation data of the shape's piece rebuilt unless the whole
// cloth is rebuilt anyway (modification level 5). The second form is the pattern page's, which
// edits internal shapes only.
void SetRenderFold(Element* element, bool render);
void SetRenderFoldOfInternalShape(Element* element, bool render);
// "Total Length": the outline lines, selected or with a selected twin line, of the shapes the
// pattern editor reports as holding the selection (twins included; of a wholly selected piece the
// outline only), each as drawn times its ratio, in the display unit. Setting it gives every such
// line the one ratio that makes the total; nothing happens when the lines have no length.
double GetSelectedLinesTotalLength(Element* element);
void SetSelectedLinesTotalLength(Element* element, double total);
// What a new total changes: those shapes, whose lines take the one ratio. An undo step of the
// total keeps the ratio of every outline line of these shapes, in line order, and puts each back
// (with the springs of a running simulation), so that lines that had ratios of their own get them
// again.
std::vector<Shape2D*> CollectShapesOfTotalLength();
std::vector<float> GetLineRatios(const Shape2D& shape);
void SetLineRatios(Shape2D& shape, const std::vector<float>& ratios);

// "Bond" and "Skive": the shape's extra fabric layer, a bond layer of the bonded-layer values or a
// skive layer, a copy of the piece fabric scaled to the shape's percent. Switching one kind off
// removes a layer of that kind only, so that an edit over several shapes (and its undo) never
// takes another shape's layer of the other kind. Shapes without a piece are left alone.
bool IsBond(Element* element);
void SetBond(Element* element, bool on);
bool IsSkive(Element* element);
void SetSkive(Element* element, bool on);
// The same switches, handing back the layer they took off the shape (none when the shape kept its
// layer) instead of freeing it: an undo step gives that very fabric back, which the layer's page and
// the steps of its values point at. The caller owns it.
Fabric* SwitchBond(Element* element, bool on);
Fabric* SwitchSkive(Element* element, bool on);
// What the two switches change on a shape: its own fabric, whether that is a bond layer, and the
// skive percent.
struct ShapeFabricLayer
{
    Fabric* fabric = nullptr;
    bool usesDefaultFabric = true;
    int percent = 100;
};
ShapeFabricLayer GetFabricLayer(const Shape2D& shape);
// Puts the layer on the shape and hands back the one the shape had; the piece's simulation takes
// the shape's new values.
void ExchangeFabricLayer(Shape2D& shape, ShapeFabricLayer& layer);
// Frees a layer that no shape holds; null is allowed.
void DeleteFabricLayer(Fabric* layer);
// "Percent" of the skive layer: nothing changes, the percent neither, while the shape has no layer.
int GetSkivePercent(Element* element);
void SetSkivePercent(Element* element, int percent);
// The skive layer's values: the piece fabric's, the density and the five stiffnesses kept as what
// the shape's region adds to the piece's values, so that the region simulates at percent of them.
void DeriveSkiveFabric(Fabric& layer, const PatternPhysicalProperty& source, int percent);

} // namespace Velira
