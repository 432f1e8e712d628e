/*
 * Looks pictures up by absolute path and modification time, and lets new ones in through Append,
 * which keeps an image only if it got a GL texture. The plain lookup loads the file on a miss,
 * whereas the variant lookup only answers -1, and a caller then makes the variant with AddImage.
 * Both search the one shared list from the front and skip null entries.
 */
#include "engine/material/ImageLibrary.h"

#include <QtCore/QFileInfo>

#include <cstdio>

namespace Velira {

namespace detail_image_library {

// File names differ by case on this system: "cloth.png" and "Cloth.png" are two pictures, and
// matching them without regard to case would show one in place of the other.
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;

} // namespace detail_image_library

using detail_image_library::kPathCase;

ImageLibrary& ImageLibrary::Instance()
{
    static ImageLibrary library;
    return library;
}

int ImageLibrary::Append(Image* image)
{
    // Ownership of the heap-allocated image passes to this call, so callers must not touch the
    // pointer after a -1.
    if (image->m_TextureId == 0) {
        delete image;
        return -1;
    }
    push_back(image);
    return int(size()) - 1;
}

int ImageLibrary::Find(const QString& path, bool forceNew)
{
    if (path.isEmpty()) {
        std::fputs("Image Load:: error. fileName is NULL-string\n", stderr);
        return -1;
    }
    const QFileInfo file(path);
    if (!file.isFile())
        return -1;
    if (!forceNew) {
        const QString absolute = file.absoluteFilePath();
        const QDateTime modified = file.lastModified();
        for (std::size_t i = 0; i < size(); ++i) {
            const Image* image = (*this)[i];
            if (image != nullptr && image->m_FilePath.compare(absolute, kPathCase) == 0 &&
                image->m_LastModified == modified && !image->m_IsColorChanged && !image->m_IsNormalMap)
                return int(i);
        }
    }
    return Append(new Image(path));
}

int ImageLibrary::Find(const QString& path, int kind, int first, int second)
{
    if (path.isEmpty()) {
        std::fputs("ImageLibrary::Find:: error. fileName is NULL-string\n", stderr);
        return -1;
    }
    const QFileInfo file(path);
    if (!file.isFile())
        return -1;
    const QString absolute = file.absoluteFilePath();
    const QDateTime modified = file.lastModified();
    for (std::size_t i = 0; i < size(); ++i) {
        const Image* image = (*this)[i];
        if (image == nullptr || image->m_FilePath.compare(absolute, kPathCase) != 0 ||
            image->m_LastModified != modified)
            continue;
        if (kind == Image::kColorChanged && image->m_IsColorChanged && image->m_ColorIntensity == first &&
            image->m_GrayAdjust == second)
            return int(i);
        // Normal maps match on zero against non-zero alone: a map made with intensity 5 also
        // answers a request for 20, but not one for 0.
        if (kind == Image::kNormalMap && image->m_IsNormalMap && (image->m_NormalIntensity == 0) == (first == 0))
            return int(i);
    }
    return -1;
}

int ImageLibrary::AddImage(const QString& path, int kind, int first, int second)
{
    return Append(new Image(path, kind, first, second));
}

int ImageLibrary::AddFrameImage(const uchar* frame, int width, int height)
{
    auto* image = new Image(width, height);
    // The frame must be set before Append: the blank image has no texture until then and would be
    // deleted.
    image->SetFrame(frame, width, height);
    return Append(image);
}

void ImageLibrary::RefreshModified(std::vector<Image*>& changed)
{
    for (Image* image : *this) {
        if (image == nullptr || !image->IsModified())
            continue;
        // The same object is reloaded in place, so its index and the pointers to it stay valid.
        image->Release();
        image->Load(image->m_FilePath);
        changed.push_back(image);
    }
}

} // namespace Velira
