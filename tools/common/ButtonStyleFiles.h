#pragma once

// The button and buttonhole styles the program ships, and their style files: a button with the
// model its head is drawn and simulated with, its size and the look of its fabric; a buttonhole
// with the picture of its stitched slit, its size and length. make_presets writes the default
// styles (the first of each table), make_assets the preset picker's.

#include <QtCore/QString>
#include <QtGui/QColor>

#include <span>

namespace VeliraTools {

// Sizes in millimetres: a button's diameter and the spacing of its holes (none: a shank button with
// a domed top); its colour.
struct ButtonLook
{
    const char* name;
    float size;
    int holes;
    float holeSpacing;
    QColor colour;
};

// A buttonhole's slit length, millimetres.
struct ButtonholeLook
{
    const char* name;
    float length;
};

std::span<const ButtonLook> ShippedButtons();
std::span<const ButtonholeLook> ShippedButtonholes();

// Writes the style file at path with the program's style writer, its model and picture made in a
// scratch folder first; false (with a line on stderr) when something could not be written. A
// buttonhole's picture is loaded as a texture: an OpenGL context must be current.
bool WriteButtonStyleFile(const ButtonLook& look, const QString& path);
bool WriteButtonholeStyleFile(const ButtonholeLook& look, const QString& path);

} // namespace VeliraTools
