#pragma once

#include <QtCore/QString>

namespace VeliraTools {

// The stitch pictures the stitch textures are made from ("Sewing/Topstitch_Image"), one thread of
// each stitch kind, light so that the thread colour tints it.
inline constexpr const char* kNoneStitchImage = "None_0956821e_bre.png";

// Draws every picture of the preset folder into presetFolder (the program folder's "Preset"):
// the swatch and style bases of "DefaultImage", the stitch pictures of "Sewing/Topstitch_Image" and
// the puckering normal maps of "Sewing/Puckering_Image". False when one could not be written.
bool DrawPresetPictures(const QString& presetFolder);

// The stitch picture of each stitch kind the presets use, by file name in the stitch picture folder.
QString StitchPictureOf(const QString& kind);

} // namespace VeliraTools
