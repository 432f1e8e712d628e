#pragma once

#include "engine/core/ElementVector.h"
#include "engine/material/Image.h"

#include <QtCore/QString>

#include <vector>

namespace Velira {

// All images of the program, plain pictures and their variants, each file once per modification
// time. Indices are positions in the list; images are appended at the end and removed only by the
// purge of unreferenced elements (DeleteUnreferencedElements), so the list does not own them.
class ImageLibrary : public ElementVector<Image*>
{
public:
    // The one library of the program.
    static ImageLibrary& Instance();

    // The plain image of the file with its current modification time, loaded and appended when there is none or
    // forceNew is set; -1 when the file is missing or cannot be loaded.
    int Find(const QString& path, bool forceNew);
    // An existing variant of the file (kind Image::kColorChanged with intensity and grey
    // adjustment, Image::kNormalMap with the intensity: zero and non-zero intensities differ);
    // never loads; -1 when there is none.
    int Find(const QString& path, int kind, int first, int second);
    // Makes the variant (or plain image for other kinds) and appends it when it got a GL texture;
    // -1 otherwise.
    int AddImage(const QString& path, int kind, int first, int second);
    // Appends a blank image showing the BGR frame (bottom row first; the caller keeps it alive as
    // long as the image), its texture made in the current GL context; -1 without one.
    int AddFrameImage(const uchar* frame, int width, int height);
    // Reloads every image whose file changed on disk and appends it to changed.
    void RefreshModified(std::vector<Image*>& changed);

    // ---- Stitch images ----------------------------------------------------------------------------
    // The path of the stitch image generated from the source for a stitch length, space and thread
    // thickness in millimetres: the source's folder + "Generated/" (a new temporary folder when that
    // cannot be made) + the base name with the three values in micrometres + the suffix; equal values
    // give the same path. Empty for an empty source or when no folder can be had.
    QString GenerateNewFileName(const QString& sourcePath, float length, float space, float thickness);
    // Renders one repeat of the stitch as PNG at the target path: a transparent black gap of the
    // stitch space, then the source picture scaled to the stitch length and thread thickness at the
    // source's resolution. Every refusal shows its message and gives false; nothing is written then.
    bool GenerateStitchImage(const QString& sourcePath, const QString& targetPath, float length, float space,
                             float thickness);
    // The generated stitch image for the source and values, rendered when it does not exist yet:
    // its path, or empty when it cannot be had (a refusal of the rendering has shown its message).
    QString ProvideStitchImage(const QString& sourcePath, float length, float space, float thickness);
    // ---------------------------------------------------------------------------------------------

private:
    // Appends a usable image and gives its index; deletes an unusable one and gives -1.
    int Append(Image* image);
};

} // namespace Velira
