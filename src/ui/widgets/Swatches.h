#pragma once

#include <QtGui/QPixmap>

namespace Velira {
class ButtonStyleBase;
class Fabric;
class Material;
} // namespace Velira

// The small pictures the lists and the choosers of the property pages show for a fabric or a style.

// The material's thumbnail, made when it has none yet (the face materials a new colorway copies
// start without one); empty without a material.
QPixmap MaterialSwatch(Velira::Material* material);

// The thumbnail of the fabric's front material; empty without one.
QPixmap FabricSwatch(Velira::Fabric& fabric);

// The picture the style's file brought, else the current colorway's front material of the style's
// own fabric (a buttonhole style's hole graphic's), else the style's one material; empty without
// any. Every button style wears a fabric of its own, so the fabric's swatch alone would hide every
// preset's picture.
QPixmap ButtonStyleSwatch(Velira::ButtonStyleBase& style);
