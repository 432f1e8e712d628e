/*
 * Answers the stitch code's preset questions by passing each one to the static tables and
 * functions of Library. The object holds no data, so every call sees the library's present state.
 * File names and thread presets tolerate an index outside their list, and a thumbnail that could
 * not be made comes back as a null image.
 */
#include "engine/library/LibraryStitchPresets.h"

#include "engine/library/Library.h"

namespace Velira {

int LibraryStitchPresets::GetUnitMode() const
{
    return int(Library::GetState().lengthUnit);
}

int LibraryStitchPresets::GetStitchPresetCount() const
{
    return int(Library::StitchPresetNames().size());
}

StitchProperty* LibraryStitchPresets::GetStitchProperty(int index)
{
    return Library::GetStitchProperty(index);
}

QString LibraryStitchPresets::GetStitchPresetFileName(int index) const
{
    // An index outside the list gives an empty name.
    return Library::StitchPresetNames().value(index);
}

int LibraryStitchPresets::GetMultiStitchPresetCount() const
{
    return int(Library::MultiStitchPresetNames().size());
}

MultiStitchProperty* LibraryStitchPresets::GetMultiStitchProperty(int index)
{
    return Library::GetMultiStitchProperty(index);
}

QString LibraryStitchPresets::GetMultiStitchPresetFileName(int index) const
{
    return Library::MultiStitchPresetNames().value(index);
}

int LibraryStitchPresets::GetThreadPresetCount() const
{
    return int(Library::ThreadPresets().size());
}

const ThreadPreset* LibraryStitchPresets::GetThreadPreset(int index) const
{
    const std::vector<ThreadPreset>& presets = Library::ThreadPresets();
    // The pointer leads into the library's own vector, so it holds only until that vector changes.
    return index >= 0 && std::size_t(index) < presets.size() ? &presets[std::size_t(index)] : nullptr;
}

QImage LibraryStitchPresets::MakeStitchThumbnail(const QString& imagePath, const vec3& colour, bool colourChange) const
{
    const std::unique_ptr<QImage> strip = Library::MakeStitchThumbnail(imagePath, colour, colourChange);
    return strip != nullptr ? *strip : QImage();
}

} // namespace Velira
